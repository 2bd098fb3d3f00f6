// GetCountryPlayer: the player's country code, fixed once from the device's system language and
// stored under "CodeCountry"; also publishes the scene's flag list. The same language-to-code
// table serves the language detection at start.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Application.h"
#include "state/ListSpriteFlags.h"

class GetCountryPlayer : public engine::Behaviour<GetCountryPlayer> {
  public:
    // Every language a phone platform reports. The engine's own list is shorter, so the table
    // is keyed by this one and the engine's languages are mapped onto it.
    enum class DeviceLanguage {
        Afrikaans,
        Arabic,
        Basque,
        Belarusian,
        Bulgarian,
        Catalan,
        Chinese,
        Czech,
        Danish,
        Dutch,
        English,
        Estonian,
        Faroese,
        Finnish,
        French,
        German,
        Greek,
        Hebrew,
        Hungarian,
        Icelandic,
        Indonesian,
        Italian,
        Japanese,
        Korean,
        Latvian,
        Lithuanian,
        Norwegian,
        Polish,
        Portuguese,
        Romanian,
        Russian,
        SerboCroatian,
        Slovak,
        Slovenian,
        Spanish,
        Swedish,
        Thai,
        Turkish,
        Ukrainian,
        Vietnamese,
        ChineseSimplified,
        ChineseTraditional,
        Unknown
    };

    std::string nameVarCodeCountry = "CodeCountry";
    std::vector<ListSpriteFlags> listSpriteFlags;

    // A two-letter code, or "Null" for a language without a country. Pure; never fails.
    static std::string ToCountryCode(engine::SystemLanguage language);
    static std::string ToCountryCode(DeviceLanguage language);
    static DeviceLanguage FromSystemLanguage(engine::SystemLanguage language);
    static const std::map<DeviceLanguage, std::string>& COUTRY_CODES();

    void Start() override;
};
