// The application and device: identifier, system language, data folder, target frame rate,
// opening an address, quitting and the pause notice when the window is minimised.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown, English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean,
    Chinese, ChineseSimplified, ChineseTraditional, Vietnamese, Italian, Dutch, Polish, Turkish,
    Thai, Indonesian, Ukrainian, Afrikaans, Basque, Belarusian, Bulgarian, Catalan, Czech, Danish,
    Estonian, Faroese, Finnish, Greek, Hebrew, Hungarian, Icelandic, Latvian, Lithuanian, Norwegian,
    Romanian, SerboCroatian, Slovak, Slovenian, Swedish, Other
};

// Maps a POSIX locale or language code ("ru_RU.UTF-8", "pt", "zh_CN") to a system language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

enum class RuntimePlatform { Desktop, Android, Headless };

class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static bool isHeadless() { return platform() == RuntimePlatform::Headless; }

    static const std::string& dataPath();  // the data folder
    static void SetDataPath(std::string path);

    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage lang);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Opens an https address in the user's browser (never through a shell). Anything that is not
    // a bounded https address is refused and nothing opens. Returns whether it was handed over.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Tests and the headless program record instead of opening.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();
};

}  // namespace engine
