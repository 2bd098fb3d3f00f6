// Fuzz target for the tamper check and the stored-integer reader: a value and its copy are
// written, then edited together the way a hand with a database tool would (the same text
// added, inserted or swapped in on both sides), and read back. Whatever the edit, a value
// that reads back is made of the store's alphabet and enciphers to its copy, and a number read
// from it is exactly the digits it holds.
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzTargets.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"

namespace fuzz {

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

// The same edit on value and copy: what to do, where, and the text it adds.
std::string Edited(std::string text, int kind, size_t at, std::string_view extra) {
    at = text.empty() ? 0 : at % (text.size() + 1);
    switch (kind) {
        case 0:
            return text + std::string(extra);
        case 1:
            return std::string(extra) + text;
        case 2:
            return text.insert(at, extra);
        case 3:
            return at < text.size() ? text.replace(at, 1, extra) : text;
        default:
            return text.substr(0, at);
    }
}

}  // namespace

// Input: a kind byte, a position byte, a key byte, then the value and the added text split
// at the first newline.
void TamperCheckTarget(const uint8_t* data, size_t size) {
    if (size < 3) return;
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    const int kind = data[0] % 5;
    const size_t at = data[1];
    SaveLoadData::khoaBiMat = std::string("0a") + static_cast<char>('0' + data[2] % 10) + "bc";
    std::string_view in(reinterpret_cast<const char*>(data) + 3, size - 3);
    size_t split = in.find('\n');
    std::string_view base = in.substr(0, split);
    std::string_view extra = split == std::string_view::npos ? std::string_view() : in.substr(split + 1);

    SaveLoadData::SaveData("SaveCoin", base);
    const std::string copy = engine::Settings::GetString("SaveCoinmh");
    const std::string value = Edited(std::string(base), kind, at, extra);
    engine::Settings::SetString("SaveCoin", value);
    engine::Settings::SetString("SaveCoinmh", Edited(copy, kind, at, extra));

    const std::string read = SaveLoadData::LoadData("SaveCoin");
    if (!read.empty()) {
        Require(read == value);
        for (char c : read) Require(SaveLoadData::PositionOf(c) >= 0);
        Require(SaveLoadData::MaHoaVigenere(read, SaveLoadData::khoaBiMat) ==
                engine::Settings::GetString("SaveCoinmh"));
    }
    if (auto n = StoredText::ReadInteger(read)) {
        std::string digits = read;
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.erase(0, 1);
        Require(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        Require(std::to_string(*n) == (negative && digits != "0" ? "-" : "") + digits);
    }
}

}  // namespace fuzz
