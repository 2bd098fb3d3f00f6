// The tamper copy: a keyed shift over the store's alphabet, and the store operations around it.
#include "state/SaveLoadData.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

constexpr std::array<int, 256> BuildPositions() {
    std::array<int, 256> table{};
    for (auto& p : table) p = -1;
    for (size_t i = 0; i < SaveLoadData::banKyTu.size(); ++i)
        table[static_cast<unsigned char>(SaveLoadData::banKyTu[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kPositions = BuildPositions();
constexpr int kAlphabetSize = static_cast<int>(SaveLoadData::banKyTu.size());
static_assert(kAlphabetSize == 67);

std::string CopyKey(std::string_view varName) {
    std::string k(varName);
    k += "mh";
    return k;
}

}  // namespace

int SaveLoadData::PositionOf(char c) {
    return kPositions[static_cast<unsigned char>(c)];
}

std::string SaveLoadData::KeyFromDeviceId(std::string_view deviceId) {
    if (deviceId.empty()) return builtInKey;
    return std::string(deviceId.substr(0, 5));
}

void SaveLoadData::UseDeviceKey(std::string_view deviceId) {
    khoaBiMat = KeyFromDeviceId(deviceId);
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    std::vector<int> positions(chuoi.size(), 0);
    // An empty key shifts nothing rather than dividing by its length.
    if (khoa.empty()) return positions;
    size_t fill = 0;
    for (size_t i = 0; i < chuoi.size(); ++i) {
        // The stretched key's character i is the key's character i mod K; key characters
        // outside the alphabet are skipped, so later positions move forward.
        int p = PositionOf(khoa[i % khoa.size()]);
        if (p >= 0) positions[fill++] = p;
    }
    return positions;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    std::vector<int> shift = ViTriPhanTuKhoa(banro, khoa);
    std::string out;
    out.reserve(banro.size());
    for (size_t i = 0; i < banro.size(); ++i) {
        // A character outside the alphabet has no place in the copy, so a value holding one
        // never matches its copy and reads as empty.
        int p = PositionOf(banro[i]);
        if (p >= 0) out += banKyTu[(shift[i] + p) % kAlphabetSize];
    }
    return out;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    std::vector<int> shift = ViTriPhanTuKhoa(banma, khoa);
    std::string out;
    out.reserve(banma.size());
    for (size_t i = 0; i < banma.size(); ++i) {
        int p = PositionOf(banma[i]);
        if (p < 0) continue;
        int d = p - shift[i];
        out += banKyTu[d >= 0 ? d : d + kAlphabetSize];
    }
    return out;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool check) {
    Settings::SetString(varName, data);
    if (check) Settings::SetString(CopyKey(varName), MaHoaVigenere(data, khoaBiMat));
    Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool check) {
    std::string value = Settings::GetString(varName, "");
    if (!check) return value;
    std::string copy = Settings::GetString(CopyKey(varName), "");
    if (value.empty() || copy.empty() || copy.size() != value.size()) return {};
    return GiaiMaVigenere(copy, khoaBiMat) == value ? value : std::string{};
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    Settings::DeleteKey(varName);
    Settings::DeleteKey(CopyKey(varName));
    Flush();
}

void SaveLoadData::DeleteAllVar(std::string_view) {
    Settings::DeleteAll();
    Flush();
}

void SaveLoadData::Flush() {
    if (batchDepth_ > 0) {
        flushPending_ = true;
        return;
    }
    if (!Settings::Save())
        Debug::LogWarning("settings: the store could not be written; changes are kept in memory");
}

SaveLoadData::Batch::Batch() {
    ++batchDepth_;
}

SaveLoadData::Batch::~Batch() {
    if (--batchDepth_ > 0 || !flushPending_) return;
    flushPending_ = false;
    Flush();
}
