// The country table and the first-step store of the player's country code.
#include "state/GetCountryPlayer.h"

#include "state/Modules.h"
#include "state/SaveLoadData.h"

using engine::SystemLanguage;
using L = GetCountryPlayer::DeviceLanguage;

// The table is built on the first call and then shared, so callers get a reference that stays
// valid until the program ends. Codes are not unique: Catalan and Spanish both give "ES", English
// and Basque both give "US", and the three Chinese entries give "CN", so a code cannot be turned
// back into one language. The Unknown row must stay, because ToCountryCode falls back on it.
const std::map<L, std::string>& GetCountryPlayer::COUTRY_CODES() {
    // The server's rows and the flag list use these codes as they stand, including the ones
    // that differ from the usual country codes.
    static const std::map<L, std::string> table = {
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
    return table;
}

// Maps by name and not by casting the number, because the two enums are separate lists whose
// values need not line up. There is no default label, so a compiler that checks enum switches can
// point out an engine language added later without a case here.
GetCountryPlayer::DeviceLanguage GetCountryPlayer::FromSystemLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return L::English;
        case SystemLanguage::Russian:
            return L::Russian;
        case SystemLanguage::French:
            return L::French;
        case SystemLanguage::German:
            return L::German;
        case SystemLanguage::Spanish:
            return L::Spanish;
        case SystemLanguage::Portuguese:
            return L::Portuguese;
        case SystemLanguage::Arabic:
            return L::Arabic;
        case SystemLanguage::Japanese:
            return L::Japanese;
        case SystemLanguage::Korean:
            return L::Korean;
        case SystemLanguage::Chinese:
            return L::Chinese;
        case SystemLanguage::ChineseSimplified:
            return L::ChineseSimplified;
        case SystemLanguage::ChineseTraditional:
            return L::ChineseTraditional;
        case SystemLanguage::Vietnamese:
            return L::Vietnamese;
        case SystemLanguage::Italian:
            return L::Italian;
        case SystemLanguage::Dutch:
            return L::Dutch;
        case SystemLanguage::Polish:
            return L::Polish;
        case SystemLanguage::Turkish:
            return L::Turkish;
        case SystemLanguage::Thai:
            return L::Thai;
        case SystemLanguage::Indonesian:
            return L::Indonesian;
        case SystemLanguage::Ukrainian:
            return L::Ukrainian;
        case SystemLanguage::Afrikaans:
            return L::Afrikaans;
        case SystemLanguage::Basque:
            return L::Basque;
        case SystemLanguage::Belarusian:
            return L::Belarusian;
        case SystemLanguage::Bulgarian:
            return L::Bulgarian;
        case SystemLanguage::Catalan:
            return L::Catalan;
        case SystemLanguage::Czech:
            return L::Czech;
        case SystemLanguage::Danish:
            return L::Danish;
        case SystemLanguage::Estonian:
            return L::Estonian;
        case SystemLanguage::Faroese:
            return L::Faroese;
        case SystemLanguage::Finnish:
            return L::Finnish;
        case SystemLanguage::Greek:
            return L::Greek;
        case SystemLanguage::Hebrew:
            return L::Hebrew;
        case SystemLanguage::Hungarian:
            return L::Hungarian;
        case SystemLanguage::Icelandic:
            return L::Icelandic;
        case SystemLanguage::Latvian:
            return L::Latvian;
        case SystemLanguage::Lithuanian:
            return L::Lithuanian;
        case SystemLanguage::Norwegian:
            return L::Norwegian;
        case SystemLanguage::Romanian:
            return L::Romanian;
        case SystemLanguage::SerboCroatian:
            return L::SerboCroatian;
        case SystemLanguage::Slovak:
            return L::Slovak;
        case SystemLanguage::Slovenian:
            return L::Slovenian;
        case SystemLanguage::Swedish:
            return L::Swedish;
        // Both values leave the switch and share the return below, which leads to the code "Null".
        case SystemLanguage::Unknown:
        case SystemLanguage::Other:
            break;
    }
    // Also reached by a number outside the engine's enum, so the function returns a usable key for
    // whatever it is given.
    return L::Unknown;
}

// Uses find because the shared table is const and a lookup must not add rows. Thai gives "TH"; a
// language without a row gives the Unknown row's text, "Null". The caller gets its own copy of the
// text.
std::string GetCountryPlayer::ToCountryCode(DeviceLanguage language) {
    const auto& table = COUTRY_CODES();
    auto it = table.find(language);
    // at() throws when its key is absent, so this fallback relies on the table keeping its Unknown
    // row.
    return it != table.end() ? it->second : table.at(L::Unknown);
}

// Two steps: the engine's value becomes a DeviceLanguage, then a code. Korean gives L::Korean and
// then "KR"; Other gives L::Unknown and then "Null".
std::string GetCountryPlayer::ToCountryCode(SystemLanguage language) {
    return ToCountryCode(FromSystemLanguage(language));
}

// On a French device with nothing stored, this saves "FR". If the device is later switched to
// German, the stored "FR" is neither empty nor "Null", so it is kept. A device reporting Other
// saves "Null", and a later start with a known language replaces it.
void GetCountryPlayer::Start() {
    Modules::listSpriteFlags = listSpriteFlags;
    // The same member names the entry for the load here and the save below. Giving it another
    // value makes the code already stored under the old name look absent.
    std::string stored = SaveLoadData::LoadData(nameVarCodeCountry);
    // A stored real code stays for good; a stored "Null" is tried again at every start.
    if (stored.empty() || stored == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(engine::Application::systemLanguage()));
}
