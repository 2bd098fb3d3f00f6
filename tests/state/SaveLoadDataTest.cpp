// The tamper copy: the cipher's vectors and round trips, the check on reading, the device key,
// and the store operations with their flushes.
#include <gtest/gtest.h>

#include <set>

#include "StateTest.h"
#include "engine/platform/Settings.h"
#include "state/SaveLoadData.h"

using engine::Settings;

namespace {

struct CipherCase {
    const char* value;
    const char* key;
    const char* copy;  // the copy the store format fixes for this value and key
};

// These copies pin the alphabet and its order: saves on players' devices depend on them.
const CipherCase kVectors[] = {
    {"1250", "01234", "A5yJ"},
    {"001;002", "3mqvhx", "JeHSXrt"},
    {"YES", "01234", "Tbz"},
    {"1;1;2000", "3mqvhx", "BQHSxrJe"},
    {"EN", "01234", ".D"},
    {"U", "U", "O"},              // last entry shifted by itself wraps round to the front
    {"OU", "UUU", "3O"},          // key longer than the value: only its first characters count
    {"Q", "Q", "Q"},              // position 0 shifts nothing
    {"0;0;0", "ab:cd", "/qD-0"},  // a key character outside the alphabet is skipped
    {"", "01234", ""},
};

}  // namespace

TEST(SaveLoadDataCipher, AlphabetHoldsEachStoreCharacterOnce) {
    std::string expected = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,-./;";
    std::multiset<char> have(SaveLoadData::banKyTu.begin(), SaveLoadData::banKyTu.end());
    EXPECT_EQ(have, std::multiset<char>(expected.begin(), expected.end()));
    for (char c : expected) EXPECT_EQ(SaveLoadData::banKyTu[SaveLoadData::PositionOf(c)], c);
    EXPECT_EQ(SaveLoadData::PositionOf(' '), -1);
    EXPECT_EQ(SaveLoadData::PositionOf(':'), -1);
}

TEST(SaveLoadDataCipher, ReferenceVectorsEncipherAndDecipher) {
    for (const auto& c : kVectors) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.key);
        EXPECT_EQ(SaveLoadData::MaHoaVigenere(c.value, c.key), c.copy);
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(c.copy, c.key), c.value);
    }
}

TEST(SaveLoadDataCipher, CharactersOutsideTheAlphabetAreLeftOutOfTheCopy) {
    struct Case {
        const char* value;
        const char* key;
        size_t copyLength;  // the value's alphabet characters only
    };
    const Case cases[] = {{"a b", "01234", 2},
                          {"12:30", "3mqvhx", 4},
                          {"Zo\xc3\xab + Ana", "0a1b2", 5},
                          {"\xd0\x9f\xd1\x80", "ffff0", 0},
                          {" ", "01234", 0},
                          {"5000:::", "01234", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string copy = SaveLoadData::MaHoaVigenere(c.value, c.key);
        EXPECT_EQ(copy.size(), c.copyLength);
        EXPECT_NE(SaveLoadData::GiaiMaVigenere(copy, c.key), c.value);
    }
    // Deciphering leaves foreign characters out too, so a mark added to both halves is lost.
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere("A5yJ:::", "01234"), "1250");
}

TEST(SaveLoadDataCipher, KeyPositionsSkipForeignKeyCharactersAndSurviveEmptyKeys) {
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", ""), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("", "key"), std::vector<int>{});
    int q = SaveLoadData::PositionOf('Q'), p = SaveLoadData::PositionOf('P');
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", "P:Q"), (std::vector<int>{p, q, p, 0}));
}

TEST(SaveLoadDataKey, FirstFiveCharactersOfTheDeviceId) {
    struct Case {
        const char* id;
        const char* key;
    };
    const Case cases[] = {{"0123456789abcdef", "01234"},
                          {"abc", "abc"},
                          {"a", "a"},
                          {"", SaveLoadData::kDefaultBuiltInKey.data()}};
    for (const auto& c : cases) EXPECT_EQ(SaveLoadData::KeyFromDeviceId(c.id), c.key) << c.id;

    SaveLoadData::builtInKey = "7abcde";  // the built-in key is a setting
    EXPECT_EQ(SaveLoadData::KeyFromDeviceId(""), "7abcde");
}

class SaveLoadDataStore : public StateTest {};

TEST_F(SaveLoadDataStore, ValueAndCopyAreWrittenThenFlushed) {
    SaveLoadData::khoaBiMat = "01234";
    SaveLoadData::SaveData("SaveCoin", "1250");
    EXPECT_EQ(Settings::GetString("SaveCoin"), "1250");
    EXPECT_EQ(Settings::GetString("SaveCoinmh"), "A5yJ");
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"SaveCoin", "SaveCoinmh"}));
    EXPECT_EQ(Flushes(), 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "1250");
}

TEST_F(SaveLoadDataStore, AlphabetValuesRoundTripAndOthersReadEmpty) {
    for (const char* v : {"0", "001;002", "YES", "xxx;007;008", "Null", "-12346", "1;1;2000"}) {
        SaveLoadData::SaveData("K", v);
        EXPECT_EQ(SaveLoadData::LoadData("K"), v);
    }
    for (const char* v : {"a b", "M:1;2;3", "\xc3\xbc", "+5", "5\t"}) {
        SaveLoadData::SaveData("K", v);
        EXPECT_EQ(SaveLoadData::LoadData("K"), "") << v;
    }
}

TEST_F(SaveLoadDataStore, TamperedMissingOrForeignPairsReadEmpty) {
    SaveLoadData::khoaBiMat = "01234";
    SaveLoadData::SaveData("SaveCoin", "1250");
    EXPECT_EQ(SaveLoadData::LoadData("Never"), "");

    Settings::SetString("SaveCoin", "9250");  // value edited by hand
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "");
    Settings::SetString("SaveCoin", "1250");  // put back: good again
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "1250");

    Settings::SetString("SaveCoinmh", "A5yK");  // copy edited
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "");
    Settings::DeleteKey("SaveCoinmh");  // copy gone
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "");

    SaveLoadData::SaveData("SaveCoin", "");  // empty reads like missing
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "");

    // Edits made to both halves at once, as a hand with a database tool would.
    struct Edit {
        const char* value;
        const char* copy;
    };
    const std::string good = SaveLoadData::MaHoaVigenere("1250", "01234");
    const Edit edits[] = {
        {"1250:::", "A5yJ:::"},  // the same foreign suffix on value and copy
        {"1250~", "A5yJ~"},
        {"1250 ", "A5yJ "},
        {"1250\xc3\xa9", "A5yJ\xc3\xa9"},  // a multi-byte letter on both
        {"12500", "A5yJ"},                 // value longer than its copy
        {"1250", "A5yJA"},                 // copy longer than its value
        {"125", "A5yJ"},
        {":1250", ":A5yJ"},
    };
    ASSERT_EQ(good, "A5yJ");
    for (const auto& e : edits) {
        Settings::SetString("SaveCoin", e.value);
        Settings::SetString("SaveCoinmh", e.copy);
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin"), "") << e.value << " / " << e.copy;
    }
}

TEST_F(SaveLoadDataStore, OtherDeviceKeyKeepsOnlyTheSharedLeadingRun) {
    SaveLoadData::khoaBiMat = "01234";
    SaveLoadData::SaveData("One", "7");
    SaveLoadData::SaveData("Two", "77");
    SaveLoadData::SaveData("Three", "777");
    SaveLoadData::khoaBiMat = "01x34";  // shares its first two characters
    EXPECT_EQ(SaveLoadData::LoadData("One"), "7");
    EXPECT_EQ(SaveLoadData::LoadData("Two"), "77");
    EXPECT_EQ(SaveLoadData::LoadData("Three"), "");
    SaveLoadData::khoaBiMat = "x1234";
    EXPECT_EQ(SaveLoadData::LoadData("One"), "");
}

TEST_F(SaveLoadDataStore, PlainValuesSkipTheCopy) {
    SaveLoadData::SaveData("NextWheelRewardTime", "123456789", false);
    EXPECT_FALSE(Settings::HasKey("NextWheelRewardTimemh"));
    EXPECT_EQ(SaveLoadData::LoadData("NextWheelRewardTime", false), "123456789");
    EXPECT_EQ(SaveLoadData::LoadData("NextWheelRewardTime"), "");
}

TEST_F(SaveLoadDataStore, DeleteVarAndDeleteAllVar) {
    SaveLoadData::SaveData("SaveCoin", "5");
    SaveLoadData::SaveData("SaveKey", "1");
    Settings::SetInt("ShowDownBoat", 1);
    SaveLoadData::DeleteVar("SaveCoin");
    EXPECT_FALSE(Settings::HasKey("SaveCoin"));
    EXPECT_FALSE(Settings::HasKey("SaveCoinmh"));
    EXPECT_TRUE(Settings::HasKey("SaveKey"));
    SaveLoadData::DeleteAllVar("anything");
    EXPECT_TRUE(Settings::Store().Keys().empty());
    EXPECT_TRUE(memoryStore->FlushedKeys().empty());
}

TEST_F(SaveLoadDataStore, BatchFlushesOnceAtTheOutermostEnd) {
    {
        SaveLoadData::Batch outer;
        SaveLoadData::SaveData("A", "1");
        {
            SaveLoadData::Batch inner;
            SaveLoadData::SaveData("B", "2");
        }
        EXPECT_EQ(Flushes(), 0);
        EXPECT_TRUE(memoryStore->FlushedKeys().empty());
    }
    EXPECT_EQ(Flushes(), 1);
    EXPECT_EQ(memoryStore->FlushedKeys(), (std::vector<std::string>{"A", "Amh", "B", "Bmh"}));
    { SaveLoadData::Batch nothingWritten; }
    EXPECT_EQ(Flushes(), 1);
}
