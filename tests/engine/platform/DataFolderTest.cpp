// The data folder, the device identifier file and the system language from the environment.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/platform/DataFolder.h"
#include "engine/platform/TempFolder.h"

using engine::DataFolder;
using engine::SystemLanguage;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
  public:
    // Sets the variable to value, or removes it when value is nullopt. An empty string is still a
    // value, so "set but empty" and "not set" can be tested apart. The change is process-wide and
    // lasts until the guard is destroyed.
    void Set(const char* name, std::optional<std::string> value) {
        // Only the first Set of a name records the old value; a later one would otherwise save
        // this test's own value as the one to restore.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string because the pointer from getenv may not survive the setenv
            // below.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Variables that did not exist before are removed again rather than left behind empty.
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

  private:
    // Value before the first Set, by variable name; nullopt means it was not set.
    std::map<std::string, std::optional<std::string>> saved_;
};

// The argument is used exactly as given, while the two environment variables are base folders that
// get the game's own subfolder appended. An empty or relative XDG_DATA_HOME counts as absent and
// falls through to HOME.
TEST(DataFolderTest, ResolvesArgumentThenXdgThenHome) {
    struct Case {
        std::string arg;
        std::optional<std::string> xdg, home;
        std::string expected;  // empty: no folder
    } cases[] = {
        {"/given/dir", "/xdg", "/home/p", "/given/dir"},
        {"", "/xdg", "/home/p", "/xdg/endless-runner"},
        {"", "", "/home/p", "/home/p/.local/share/endless-runner"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/endless-runner"},
        {"", std::nullopt, "/home/p", "/home/p/.local/share/endless-runner"},
        {"", std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // Made inside the loop so that each case's variables are put back before the next case
        // starts.
        EnvGuard env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        std::string error;
        EXPECT_EQ(DataFolder::Resolve(c.arg, &error), c.expected) << c.arg << " " << c.xdg.value_or("-");
        // An error text must be present exactly when no folder was found.
        EXPECT_EQ(error.empty(), !c.expected.empty()) << error;
    }
}

TEST(DataFolderTest, PrepareMakesParentsAndRefusesWhatIsNotAWritableFolder) {
    TempFolder tmp;
    std::string error;
    // Neither a nor a/b exists yet, so Prepare has to create the whole chain.
    std::string nested = tmp / "a/b/endless-runner";
    EXPECT_TRUE(DataFolder::Prepare(nested, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::Prepare(nested, &error)) << "an existing folder is fine";

    TempFolder::Write(tmp / "file", "x");
    // The second path runs through a regular file, so its parent cannot be made into a folder
    // either.
    for (std::string bad : {tmp / "file", tmp / "file/below"}) {
        error.clear();
        EXPECT_FALSE(DataFolder::Prepare(bad, &error)) << bad;
        EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
        // Open reports the same refusal as an empty path.
        EXPECT_EQ(DataFolder::Open(bad, &error), "");
    }

    if (::geteuid() != 0) {  // root writes anywhere
        std::string locked = tmp / "locked";
        // The folder must exist before its write permission is taken away, so that the refusal
        // below is about writing and not about creating it.
        ASSERT_TRUE(DataFolder::Prepare(locked, &error));
        ::chmod(locked.c_str(), 0500);
        EXPECT_FALSE(DataFolder::Prepare(locked, &error));
        EXPECT_NE(error.find("not writable"), std::string::npos) << error;
        ::chmod(locked.c_str(), 0700);
    }
}

TEST(DataFolderTest, DeviceIdIsMadeOnceKeptAndOverridable) {
    TempFolder tmp;
    std::string error, warning;
    // The empty second argument means no override. With no file in the folder, this call makes an
    // id and writes it.
    std::string id = DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning);
    EXPECT_TRUE(DataFolder::IsValidDeviceId(id)) << id << " " << error;
    EXPECT_GE(id.size(), 16u);
    EXPECT_EQ(TempFolder::Read(tmp / "device-id"), id + "\n");
    EXPECT_TRUE(warning.empty());

    // The second call has to read the file back: a newly made id would differ.
    EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning), id);
    EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "tester-7", &error, &warning), "tester-7");
    EXPECT_EQ(TempFolder::Read(tmp / "device-id"), id + "\n") << "an override leaves the file alone";

    // A second empty folder stands for another device; the same id there would mean that ids are
    // not random.
    TempFolder other;
    EXPECT_NE(DataFolder::LoadOrCreateDeviceId(other.path(), "", &error), id) << "ids are random";
}

TEST(DataFolderTest, InvalidDeviceIdFileIsReplacedWithAWarning) {
    // Each entry breaks the format in its own way: nothing at all, too short and not hex, 15
    // digits, capital letters, a trailing "-x" after 16 good digits, and hex digits far beyond the
    // accepted length.
    for (const std::string& content :
         std::vector<std::string>{"", "hello", "0123456789abcde", "0123456789ABCDEF", "0123456789abcdef-x",
                                  std::string(500, 'a')}) {
        TempFolder tmp;
        TempFolder::Write(tmp / "device-id", content);
        std::string error, warning;
        std::string id = DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning);
        EXPECT_TRUE(DataFolder::IsValidDeviceId(id)) << content;
        // The bad content must not be handed back as the id, even though it was read.
        EXPECT_NE(id, content);
        EXPECT_NE(warning.find("not valid"), std::string::npos) << content;
        EXPECT_EQ(TempFolder::Read(tmp / "device-id"), id + "\n");
    }
    TempFolder tmp;
    // A line ending after the id, here CR LF, is not damage: the id is accepted without it and no
    // warning is given.
    TempFolder::Write(tmp / "device-id", "00112233445566778899aabbccddeeff\r\n");
    std::string error, warning;
    EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning),
              "00112233445566778899aabbccddeeff");
    EXPECT_TRUE(warning.empty());
}

// The last argument is the copy of the id kept in the settings. When it is valid it wins over the
// file, even over a file holding another valid id, and the file is rewritten to match. A warning
// is due only if the file had to change.
TEST(DataFolderTest, TheSettingsIdRestoresALostOrDamagedFile) {
    const std::string stored = "00112233445566778899aabbccddeeff";
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no file at all
        const char* warning;              // empty: none expected
    } cases[] = {
        {"missing", std::nullopt, "restored"},
        {"damaged", "not an id\n", "restored"},
        {"another id", "ffeeddccbbaa99887766554433221100\n", "restored"},
        {"the same", stored + "\n", ""},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        if (c.file) TempFolder::Write(tmp / "device-id", *c.file);
        std::string error, warning;
        EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning, stored), stored)
            << c.name;
        EXPECT_EQ(TempFolder::Read(tmp / "device-id"), stored + "\n") << c.name;
        // Tests the first character, so an empty string selects the branch that expects no
        // warning.
        if (*c.warning)
            EXPECT_NE(warning.find(c.warning), std::string::npos) << c.name << ": " << warning;
        else
            EXPECT_TRUE(warning.empty()) << c.name << ": " << warning;
    }
    // An id given for the run wins for that run and changes no file.
    TempFolder tmp;
    std::string error, warning;
    EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "tester-7", &error, &warning, stored), "tester-7");
    EXPECT_FALSE(std::filesystem::exists(tmp / "device-id"));
    // A stored id that is itself not valid restores nothing.
    std::string id = DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error, &warning, "short");
    // The folder still has no id file here, so with the stored id rejected a new one has to be
    // made.
    EXPECT_TRUE(DataFolder::IsValidDeviceId(id));
    EXPECT_NE(id, "short");
}

// A directory in the file's place can be neither read as an id nor replaced by one. The call must
// then return an empty id and an error, rather than an id that would be different on the next
// start.
TEST(DataFolderTest, DeviceIdThatCannotBeKeptIsAnError) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "device-id");  // a folder where the file belongs
    std::string error;
    EXPECT_EQ(DataFolder::LoadOrCreateDeviceId(tmp.path(), "", &error), "");
    EXPECT_NE(error.find("device id"), std::string::npos) << error;
}

// The first source that is set and not empty decides: the argument, then LC_ALL, LC_MESSAGES and
// LANG. The empty LC_ALL in the third case is passed over in favour of LC_MESSAGES. Country and
// encoding suffixes do not affect the result, and English is the fallback.
TEST(DataFolderTest, SystemLanguageFromArgumentThenLocaleVariables) {
    struct Case {
        std::string arg;
        std::optional<std::string> lcAll, lcMessages, lang;
        SystemLanguage expected;
    } cases[] = {
        {"ru", "fr_FR.UTF-8", "de_DE", "es_ES", SystemLanguage::Russian},
        {"", "fr_FR.UTF-8", "de_DE", "es_ES", SystemLanguage::French},
        {"", "", "ja_JP.UTF-8", "es_ES", SystemLanguage::Japanese},
        {"", std::nullopt, std::nullopt, "pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"", std::nullopt, std::nullopt, std::nullopt, SystemLanguage::English},
    };
    for (const auto& c : cases) {
        // Restores the locale variables after each case, so the machine's own locale is back when
        // the test ends.
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(c.arg), c.expected) << c.arg << c.lang.value_or("-");
    }
}

}  // namespace
