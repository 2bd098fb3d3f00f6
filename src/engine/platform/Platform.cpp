/*
 * Holds the process-wide application, screen and settings state behind static accessors, turns
 * locale names into languages and opens web addresses. Most accessors read or write one AppState
 * built on first use, while settings go through a separate store pointer that Install can swap.
 * OpenURL first puts an address through IsOpenableUrl, then hands it to a custom opener if one is
 * set, does nothing when headless, or starts a child process.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/MemorySettingsStore.h"

// POSIX leaves it to the program to declare this; it is passed on so that the child inherits the
// environment.
extern char** environ;

namespace engine {

namespace {
// These values hold until start-up code sets others. The platform starts as Headless, so without
// SetPlatform no address launches a process.
struct AppState {
    RuntimePlatform platform = RuntimePlatform::Headless;
    std::string dataPath;
    std::string deviceId = "0123456789abcdef";
    SystemLanguage language = SystemLanguage::English;
    int targetFrameRate = 60;
    bool quit = false;
    std::function<bool(const std::string&)> opener;
    int width = 540, height = 960;
    int sleepTimeout = -2;
};
AppState& A() {
    static AppState s;
    return s;
}
// Starts out with a memory store, so Settings::Store() has something to return before Install is
// called; those values are not carried over to the installed store.
std::unique_ptr<SettingsStore>& StorePtr() {
    static std::unique_ptr<SettingsStore> s = std::make_unique<MemorySettingsStore>();
    return s;
}

bool SpawnOpener(const std::string& url) {
    // xdg-open with the address as a single argument: no shell sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    // posix_spawnp returns its error number directly. On failure `pid` names no child, so the
    // function must leave before the waiting thread starts. The cast only fits the C signature. A
    // true result means the process started, not that a page opened.
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) return false;
    // Every child is waited for, however long it takes, so none is left a zombie; the frame
    // never waits for it.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
}  // namespace

// Destroys the previous store, so references obtained from Store() earlier must not be used
// afterwards. The new pointer must not be null, because Store() dereferences it.
void Settings::Install(std::unique_ptr<SettingsStore> store) { StorePtr() = std::move(store); }
SettingsStore& Settings::Store() { return *StorePtr(); }

int Screen::width() { return A().width; }
int Screen::height() { return A().height; }
void Screen::SetSize(int w, int h) {
    // Both sides are kept at 1 or more, so a ratio of them never divides by zero: SetSize(0, -5)
    // stores 1 by 1.
    A().width = std::max(1, w);
    A().height = std::max(1, h);
}
int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int t) { A().sleepTimeout = t; }

// Drops the encoding and modifier, lowers the case, then splits at the first '_' or '-'.
// "zh_TW.UTF-8" becomes "zh_tw", with language "zh" and region "tw", which gives
// ChineseTraditional.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string l;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        // tolower is undefined for negative values other than EOF, and plain char may be signed,
        // hence the cast.
        l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string lang = l.substr(0, l.find_first_of("_-"));
    // The size test means a separator follows the language, so the start position is at most the
    // string's length and substr cannot throw.
    std::string region = l.size() > lang.size() ? l.substr(lang.size() + 1) : "";
    if (lang == "en" || lang == "c" || lang == "posix") return SystemLanguage::English;
    if (lang == "ru") return SystemLanguage::Russian;
    if (lang == "fr") return SystemLanguage::French;
    if (lang == "de") return SystemLanguage::German;
    if (lang == "es") return SystemLanguage::Spanish;
    if (lang == "pt") return SystemLanguage::Portuguese;
    if (lang == "ar") return SystemLanguage::Arabic;
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    if (lang == "vi") return SystemLanguage::Vietnamese;
    if (lang == "it") return SystemLanguage::Italian;
    if (lang == "nl") return SystemLanguage::Dutch;
    if (lang == "pl") return SystemLanguage::Polish;
    if (lang == "tr") return SystemLanguage::Turkish;
    if (lang == "th") return SystemLanguage::Thai;
    if (lang == "id") return SystemLanguage::Indonesian;
    if (lang == "uk") return SystemLanguage::Ukrainian;
    if (lang == "af") return SystemLanguage::Afrikaans;
    if (lang == "eu") return SystemLanguage::Basque;
    if (lang == "be") return SystemLanguage::Belarusian;
    if (lang == "bg") return SystemLanguage::Bulgarian;
    if (lang == "ca") return SystemLanguage::Catalan;
    if (lang == "cs") return SystemLanguage::Czech;
    if (lang == "da") return SystemLanguage::Danish;
    if (lang == "et") return SystemLanguage::Estonian;
    if (lang == "fo") return SystemLanguage::Faroese;
    if (lang == "fi") return SystemLanguage::Finnish;
    if (lang == "el") return SystemLanguage::Greek;
    // "iw" is the older code for Hebrew.
    if (lang == "he" || lang == "iw") return SystemLanguage::Hebrew;
    if (lang == "hu") return SystemLanguage::Hungarian;
    if (lang == "is") return SystemLanguage::Icelandic;
    if (lang == "lv") return SystemLanguage::Latvian;
    if (lang == "lt") return SystemLanguage::Lithuanian;
    if (lang == "nb" || lang == "nn" || lang == "no") return SystemLanguage::Norwegian;
    if (lang == "ro") return SystemLanguage::Romanian;
    if (lang == "sr" || lang == "hr" || lang == "bs" || lang == "sh") return SystemLanguage::SerboCroatian;
    if (lang == "sk") return SystemLanguage::Slovak;
    if (lang == "sl") return SystemLanguage::Slovenian;
    if (lang == "sv") return SystemLanguage::Swedish;
    // Nothing before the encoding, as in "" or ".UTF-8", is Unknown; a language that is named but
    // not listed is Other.
    if (lang.empty()) return SystemLanguage::Unknown;
    return SystemLanguage::Other;
}

RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform p) { A().platform = p; }
const std::string& Application::dataPath() { return A().dataPath; }
void Application::SetDataPath(std::string path) { A().dataPath = std::move(path); }
const std::string& Application::deviceUniqueIdentifier() { return A().deviceId; }
void Application::SetDeviceUniqueIdentifier(std::string id) { A().deviceId = std::move(id); }
SystemLanguage Application::systemLanguage() { return A().language; }
void Application::SetSystemLanguage(SystemLanguage lang) { A().language = lang; }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

bool Application::IsOpenableUrl(std::string_view url) {
    constexpr size_t kMaxUrl = 2048;
    // The prefix alone is 8 characters, so at least one more must follow it.
    if (url.size() > kMaxUrl || url.size() <= 8) return false;
    if (url.substr(0, 8) != "https://") return false;
    // As unsigned char, bytes from 0x80 up are not negative and so do not fall under the `<= 0x20`
    // test; UTF-8 text beyond ASCII passes.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`')
            return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) return false;
    std::string u(url);
    // A custom opener goes before the headless case, so it also receives addresses there, and its
    // answer becomes the result.
    if (A().opener) return A().opener(u);
    if (A().platform == RuntimePlatform::Headless) return true;  // nothing to open in
    return SpawnOpener(u);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { A().opener = std::move(opener); }
// Only raises a flag, which stays up until ClearQuit; whoever runs the loop has to poll
// quitRequested().
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
void Application::ClearQuit() { A().quit = false; }

}  // namespace engine
