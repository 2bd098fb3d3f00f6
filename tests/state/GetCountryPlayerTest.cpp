// The language-to-country table and the country component's first step.
#include <gtest/gtest.h>

#include "StateTest.h"
#include "state/GetCountryPlayer.h"

using L = GetCountryPlayer::DeviceLanguage;
using S = engine::SystemLanguage;

// Pins the country code of each language, first for the component's own DeviceLanguage values,
// then for the engine's SystemLanguage values, which go through another overload of ToCountryCode.
// The last test runs the component itself and reads back the code it stored. "Null" is an ordinary
// string here, standing for no known country.
TEST(GetCountryPlayerTable, EveryPlatformLanguageHasItsCode) {
    const std::pair<L, const char*> table[] = {
        {L::Afrikaans, "ZA"},
        {L::Arabic, "SA"},
        {L::Basque, "US"},
        {L::Belarusian, "BY"},
        {L::Bulgarian, "BJ"},
        {L::Catalan, "ES"},
        {L::Chinese, "CN"},
        {L::Czech, "HK"},
        {L::Danish, "DK"},
        {L::Dutch, "BE"},
        {L::English, "US"},
        {L::Estonian, "EE"},
        {L::Faroese, "FU"},
        {L::Finnish, "FI"},
        {L::French, "FR"},
        {L::German, "DE"},
        {L::Greek, "JR"},
        {L::Hebrew, "IL"},
        {L::Hungarian, "HU"},
        {L::Icelandic, "IS"},
        {L::Indonesian, "ID"},
        {L::Italian, "IT"},
        {L::Japanese, "JP"},
        {L::Korean, "KR"},
        {L::Latvian, "LV"},
        {L::Lithuanian, "LT"},
        {L::Norwegian, "NO"},
        {L::Polish, "PL"},
        {L::Portuguese, "PT"},
        {L::Romanian, "RO"},
        {L::Russian, "RU"},
        {L::SerboCroatian, "SP"},
        {L::Slovak, "SK"},
        {L::Slovenian, "SI"},
        {L::Spanish, "ES"},
        {L::Swedish, "SE"},
        {L::Thai, "TH"},
        {L::Turkish, "TR"},
        {L::Ukrainian, "UA"},
        {L::Vietnamese, "VN"},
        {L::ChineseSimplified, "CN"},
        {L::ChineseTraditional, "CN"},
        {L::Unknown, "Null"},
    };
    // The table above has 43 rows, Unknown included, so an entry added to the codes without a row
    // here fails this check.
    EXPECT_EQ(GetCountryPlayer::COUTRY_CODES().size(), 43u);
    for (const auto& [lang, code] : table) EXPECT_EQ(GetCountryPlayer::ToCountryCode(lang), code);
    // A number outside the listed languages must also give "Null".
    EXPECT_EQ(GetCountryPlayer::ToCountryCode(static_cast<L>(999)), "Null");
}

TEST(GetCountryPlayerTable, EngineLanguagesMapOntoTheTable) {
    // Two rows start from a locale name and so test both steps: "nb_NO" is first turned into an
    // engine language, then into "NO". The raw value 250 checks that an unlisted number ends at
    // "Null".
    const std::pair<S, const char*> cases[] = {
        {S::English, "US"},
        {S::Russian, "RU"},
        {S::French, "FR"},
        {S::German, "DE"},
        {S::Spanish, "ES"},
        {S::Portuguese, "PT"},
        {S::Arabic, "SA"},
        {S::Japanese, "JP"},
        {S::Korean, "KR"},
        {S::Chinese, "CN"},
        {S::ChineseSimplified, "CN"},
        {S::ChineseTraditional, "CN"},
        {S::Vietnamese, "VN"},
        {S::Italian, "IT"},
        {S::Dutch, "BE"},
        {S::Polish, "PL"},
        {S::Turkish, "TR"},
        {S::Thai, "TH"},
        {S::Indonesian, "ID"},
        {S::Ukrainian, "UA"},
        {S::Swedish, "SE"},
        {S::Greek, "JR"},
        {S::SerboCroatian, "SP"},
        {engine::SystemLanguageFromLocale("cs_CZ.UTF-8"), "HK"},
        {engine::SystemLanguageFromLocale("nb_NO"), "NO"},
        {S::Unknown, "Null"},
        {S::Other, "Null"},
        {static_cast<S>(250), "Null"},
    };
    for (const auto& [lang, code] : cases) EXPECT_EQ(GetCountryPlayer::ToCountryCode(lang), code);
}

class GetCountryPlayerStart : public StateTest {
  protected:
    // Acts as one launch on a device with this language. The store is not cleared between calls,
    // so later calls in a test see the code that earlier ones saved.
    std::string StartOnDevice(S language) {
        engine::Application::SetSystemLanguage(language);
        auto* c = engine::GameObject::Create("Country")->AddComponent<GetCountryPlayer>();
        // The sprites can be null because the test only checks how many entries reach Modules.
        c->listSpriteFlags = {{"US", nullptr}, {"FR", nullptr}};
        // Called directly, so the stored code can be read at once without running a frame.
        c->Start();
        return SaveLoadData::LoadData("CodeCountry");
    }
};

// The order of the three launches matters: Other stores "Null", French replaces it with "FR", and
// German then finds a real code and leaves it.
TEST_F(GetCountryPlayerStart, StoresTheDeviceCountryOnceAndRetriesNull) {
    EXPECT_EQ(StartOnDevice(S::Other), "Null");
    EXPECT_EQ(Modules::listSpriteFlags.size(), 2u);
    EXPECT_EQ(StartOnDevice(S::French), "FR");  // a stored "Null" is tried again
    EXPECT_EQ(StartOnDevice(S::German), "FR");  // a real code stays
}
