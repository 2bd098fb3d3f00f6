// The built program's first start: the privacy popup speaks the language of the player's system.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"
#include "texts/AllLanguages.h"

namespace {

// The text of the label at the end of `path` among the dump's labels, or "" when none shows.
std::string LabelText(const nlohmann::json& dump, const std::string& path) {
    for (const auto& label : dump["ui"]["labels"]) {
        const std::string p = label["path"];
        if (p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0)
            return label["text"];
    }
    return {};
}

TEST(PrivacyPopupLanguage, ThePopupSpeaksThePlayersLanguage) {
    const std::pair<const char*, int> languages[] = {{"ru", 1}, {"ja", 7}, {"ar", 6}, {"en", 0}};
    for (auto [code, index] : languages) {
        scenario::Folder folder;
        // The boot page's Next opens the loading scene, where the popup waits for an answer.
        auto r = scenario::Play(folder, "2.5 press NextButtonClick\n", 330, {"--lang", code});
        ASSERT_EQ(r.exitCode, 0) << code << ": " << r.errors;
        ASSERT_FALSE(r.dump.is_discarded()) << code;
        const size_t i = static_cast<size_t>(index);
        EXPECT_EQ(LabelText(r.dump, "Box/Title"), AllLanguages::menuPrivacyPolicy()[i]) << code;
        EXPECT_EQ(LabelText(r.dump, "Box/Text"), AllLanguages::menuPrivacyNote()[i]) << code;
        EXPECT_EQ(LabelText(r.dump, "ButtonStartPlaying/Text"), AllLanguages::menuStartPlaying()[i]) << code;
        EXPECT_EQ(LabelText(r.dump, "ButtonOptOut/Text"), AllLanguages::menuOptOut()[i]) << code;
        EXPECT_EQ(LabelText(r.dump, "ButtonPrivacyPolicy/Text"), AllLanguages::menuPrivacyPolicy()[i])
            << code;
    }
}

}  // namespace
