// Data folder resolution and creation, the stored device identifier and the system language.
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "endless-runner";
constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdBytes = 16;  // 32 hex digits
constexpr size_t kMaxDeviceIdLength = 128;
// Enough to tell a long file from an id; a file longer than this is refused unread.
constexpr size_t kMaxDeviceIdReadBytes = 4096;

// An unset variable and one set to nothing both come back as an empty string, so callers only have
// to test for empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// stat follows symbolic links, so a link to a directory counts as a directory. A failing stat, for
// a missing path or otherwise, gives false.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: each missing level in turn; a level that exists must be a directory.
bool MakeDirectories(const std::string& path, std::string* error) {
    // Starts at 1 so that the leading slash of an absolute path does not yield an empty first
    // level. For "/a/b" the levels are "/a" at pos 2 and "/a/b" at pos 4, where the end of the
    // string counts as a separator.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        std::string part = path.substr(0, pos);
        // New levels are made for the owner alone; existing ones keep their mode. EEXIST also
        // comes back when a plain file has the name, hence the directory check.
        if (::mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) {
            if (!IsDirectory(part)) {
                *error = "the data folder " + path + " cannot be made: " + part + " is not a directory";
                return false;
            }
            continue;
        }
        *error = "the data folder " + path + " cannot be made: " + part + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ReadUrandom(unsigned char* out, size_t size) {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t got = 0;
    while (got < size) {
        // read may return fewer bytes than asked for, so each call continues at `got`. An
        // interrupted call is repeated; end of file or another error ends the loop, and the short
        // count then makes the result false.
        ssize_t n = ::read(fd, out + got, size - got);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return got == size;
}

std::string TrimLine(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

}  // namespace

std::string DataFolder::Resolve(std::string_view dataDirArg, std::string* error) {
    // An explicit folder is taken as it stands, relative or not, and without the kAppFolder suffix
    // that the two environment sources get.
    if (!dataDirArg.empty()) return std::string(dataDirArg);
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/" + kAppFolder;
    std::string home = Env("HOME");
    if (!home.empty()) return home + "/.local/share/" + kAppFolder;
    if (error) *error = "no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir DIR)";
    return {};
}

bool DataFolder::Prepare(const std::string& folder, std::string* error) {
    std::string why;
    if (folder.empty()) {
        why = "the data folder name is empty";
    } else if (MakeDirectories(folder, &why)) {
        // A folder that was already there can have any mode; making files in it takes both write
        // and search permission.
        if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
        why = "the data folder " + folder + " is not writable: " + std::strerror(errno);
    }
    if (error) *error = why;
    return false;
}

std::string DataFolder::Open(std::string_view dataDirArg, std::string* error) {
    std::string folder = Resolve(dataDirArg, error);
    // When Resolve fails, Prepare is not called, so the reason Resolve gave is not overwritten by
    // the one for an empty name.
    if (folder.empty() || !Prepare(folder, error)) return {};
    return folder;
}

bool DataFolder::IsValidDeviceId(std::string_view id) {
    // The range is wider than the 32 digits NewDeviceId makes, so shorter or longer ids from
    // elsewhere pass. Capital hex digits are refused below.
    if (id.size() < 16 || id.size() > kMaxDeviceIdLength) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DataFolder::NewDeviceId() {
    unsigned char bytes[kDeviceIdBytes];
    // A failed read may have filled part of the buffer; the fallback overwrites every byte.
    if (!ReadUrandom(bytes, sizeof bytes)) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: 0xa7 gives digits 10 and 7, so "a7".
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

std::string DataFolder::LoadOrCreateDeviceId(const std::string& folder, std::string_view overrideId,
                                             std::string* error, std::string* warning,
                                             std::string_view storedId) {
    // The override is returned before any file access and without a validity check.
    if (!overrideId.empty()) return std::string(overrideId);
    std::string path = folder + "/" + kDeviceIdFile;
    // A stored id that fails the check is treated as if none had been given.
    bool stored = IsValidDeviceId(storedId);
    std::string note;
    std::string content, why;
    switch (SafeFile::ReadRegular(path, kMaxDeviceIdReadBytes, &content, &why)) {
        case SafeFile::ReadResult::Ok: {
            std::string id = TrimLine(content);
            if (IsValidDeviceId(id) && (!stored || id == storedId)) return id;
            if (IsValidDeviceId(id))
                note = "the device id in " + path + " is not the one the settings were saved with";
            else
                note = "the device id in " + path + " is not valid";
            break;
        }
        case SafeFile::ReadResult::Refused:
            note = "the device id is not read: " + why;
            break;
        case SafeFile::ReadResult::Missing:
            // With no stored id, a missing file is simply the first start: `note` stays empty and
            // no warning is raised.
            if (stored) note = "the device id file " + path + " is missing";
            break;
    }
    // The protected values can only be read with the id they were written with: it comes back.
    std::string id = stored ? std::string(storedId) : NewDeviceId();
    if (!note.empty()) {
        note += stored ? "; restored from the settings" : "; a new one replaces it";
        Debug::LogWarning(note);
        if (warning) *warning = note;
    }
    why.clear();
    // Reached for each case that did not return the file's id, including a refused read. If the
    // write fails, the result is empty even though an id was at hand, because the next start could
    // not find it again. The added newline is what TrimLine removes on reading.
    if (!SafeFile::Replace(path, id + "\n", &why)) {
        if (error) *error = "cannot keep the device id: " + why;
        return {};
    }
    return id;
}

SystemLanguage SystemLanguageFromEnvironment(std::string_view langArg) {
    if (!langArg.empty()) return SystemLanguageFromLocale(langArg);
    // Checked from the strongest override to the weakest; a variable set to nothing is passed over
    // like an unset one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) return SystemLanguageFromLocale(v);
    }
    // No locale set at all means the POSIX "C" locale.
    return SystemLanguageFromLocale("C");
}

}  // namespace engine
