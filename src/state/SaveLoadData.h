// The tamper-checked side of the settings store: every protected value is stored next to an
// enciphered copy under the same key plus "mh", and reads back only while the two agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SaveLoadData {
  public:
    SaveLoadData() = delete;

    // The built-in cipher key, used until the loader switches to the device's own key (and
    // whenever the device has no identifier). Saves made on one device depend on it, so it
    // only ever changes together with a migration of the store.
    static constexpr std::string_view kDefaultBuiltInKey = "3mqvhx";
    static inline std::string builtInKey{kDefaultBuiltInKey};

    // The key every copy is made with for the rest of the process.
    static inline std::string khoaBiMat{kDefaultBuiltInKey};

    // The store's own alphabet. Its order is part of the save format: a copy written under
    // one order fails the check under any other, so this line must never change.
    static constexpr std::string_view banKyTu =
        "QP5w;,rvDb/SnqMBTg1.RWXueJV708lHI9iLsfFKj64koxActad2Cy-YGNEZphzm3OU";

    // Index of a character in the alphabet, or -1 when it is not in it.
    static int PositionOf(char c);

    // The key is the first five characters of the device identifier; a shorter identifier
    // is used whole and an empty one leaves the built-in key.
    static std::string KeyFromDeviceId(std::string_view deviceId);
    static void UseDeviceKey(std::string_view deviceId);

    // With `check`, also writes the copy; the store is flushed (or the flush is left to an
    // open Batch).
    static void SaveData(std::string_view varName, std::string_view data, bool check = true);
    // With `check`, the value only when its copy deciphers to it, else "". Never writes.
    static std::string LoadData(std::string_view varName, bool check = true);
    static void DeleteVar(std::string_view varName);
    static void DeleteAllVar(std::string_view varName = {});

    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
    // Characters outside the alphabet are left out in both directions: a value holding one
    // is written, but its copy is shorter, so it reads back as empty.
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);

    // Flushes now, or once at the end of the outermost open Batch.
    static void Flush();

    // Values that belong together (a track resume point, the settings box, a build change)
    // are written inside a Batch so they become lasting in one flush, all or nothing.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

  private:
    static inline int batchDepth_ = 0;
    static inline bool flushPending_ = false;
};
