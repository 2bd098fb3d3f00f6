// The start-up registries: what they publish, the default avatar address, the wait label, the
// store-link fetch (empty, late, refused and unanswered replies) and the avatar picture.
#include "BootTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "state/ListCharacterUse.h"
#include "state/ListResourcesGame.h"
#include "texts/AllLanguages.h"

using namespace engine;

class RegistryTest : public BootTest {
  protected:
    ListResourcesGame* MakeRegistry() {
        GameObject* go = GameObject::Create("ListResourcesGame");
        auto* res = go->AddComponent<ListResourcesGame>();
        res->textWaitAMoment = GameObject::Create("Wait")->AddComponent<Label>();
        return res;
    }
    void ReplyStoreLink(FakeReply reply) { http->Script(Modules::linkChange, std::move(reply)); }
};

TEST_F(RegistryTest, PublishesItsFieldsAndTheDefaultAvatarAddress) {
    Modules::codeHeroUse = "003";
    Modules::indexLanguage = 1;
    ListResourcesGame* res = MakeRegistry();
    auto fontA = std::make_shared<Font>(), fontB0 = std::make_shared<Font>(),
         fontB1 = std::make_shared<Font>();
    res->listFontLangA = {fontA};
    res->listFontLangB = {fontB0, fontB1};
    res->coindDropAudio = std::make_shared<AudioClip>();
    res->audioButton = std::make_shared<AudioClip>();
    res->audioBrazoStart = {std::make_shared<AudioClip>()};
    res->audioSource.emplace_back(GameObject::Create("S")->AddComponent<AudioSource>());
    res->skyTemple = std::make_shared<Material>();
    Run(1);
    EXPECT_EQ(Modules::coindDrop, res->coindDropAudio);
    EXPECT_EQ(Modules::audioButton, res->audioButton);
    EXPECT_EQ(Modules::audioBrazoStart, res->audioBrazoStart);
    EXPECT_EQ(Modules::audioSource.size(), 1u);
    EXPECT_EQ(Modules::skyTemple, res->skyTemple);
    EXPECT_EQ(AllLanguages::listFontLangB().size(), 2u);
    EXPECT_EQ(Modules::fbLinkAvatar, Modules::serverPageLink + "/Tolvenka/Tolvenka/Avatars/003.jpg");
    EXPECT_EQ(res->textWaitAMoment->font, fontB1);
    EXPECT_EQ(res->textWaitAMoment->text, AllLanguages::menuWaitMoment()[1]);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // The store-link request went out at once, with the store index.
    ASSERT_FALSE(http->requests().empty());
    EXPECT_EQ(http->requests()[0].url, Modules::linkChange);
    EXPECT_EQ(http->requests()[0].fields, (HttpFields{{"index", "0"}}));
}

TEST_F(RegistryTest, AnAvatarAddressAlreadySetIsKept) {
    Modules::fbLinkAvatar = "https://pics.example.com/me.jpg";
    MakeRegistry();
    Run(1);
    EXPECT_EQ(Modules::fbLinkAvatar, "https://pics.example.com/me.jpg");
}

TEST_F(RegistryTest, StoreLinkTable) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::string expected;
    };
    const Case cases[] = {
        {"an https address",
         {.text = "https://store.example.com/app?id=1"},
         "https://store.example.com/app?id=1"},
        {"with a line end", {.text = "https://store.example.com/app\n"}, "https://store.example.com/app"},
        {"empty reply", {.text = ""}, ""},
        {"late but within the time limit",
         {.text = "https://store.example.com/late", .delaySeconds = 12},
         "https://store.example.com/late"},
        {"plain http refused", {.text = "http://store.example.com/app"}, ""},
        {"another scheme refused", {.text = "javascript:alert(1)"}, ""},
        {"a command refused", {.text = "https://x.example.com/a; rm -rf ~"}, ""},
        {"overlong refused", {.text = "https://store.example.com/" + std::string(5000, 'a')}, ""},
        {"server error", {.status = 500, .text = "https://store.example.com/app"}, ""},
        {"no answer", {.neverAnswers = true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Http::CancelAll();
        SetUp();
        ReplyStoreLink(c.reply);
        MakeRegistry();
        RunFor(30);
        EXPECT_EQ(Modules::linkStoreNow, c.expected);
        // The routine has ended in every case: no wait on the network is unbounded.
        EXPECT_EQ(World::Get().routineCount(), 0u);
        EXPECT_EQ(Http::pendingCount(), 0u);
    }
}

TEST_F(RegistryTest, AvatarPictureIsCutToItsLowerLeft128) {
    struct Case {
        int w, h;
        Rect rect;
    };
    for (const Case& c : {Case{300, 200, {0, 72, 128, 128}}, Case{64, 64, {0, 0, 64, 64}}}) {
        SCOPED_TRACE(c.w);
        auto pic = std::make_shared<Texture>();
        pic->width = c.w;
        pic->height = c.h;
        pic->rgba.assign(static_cast<size_t>(c.w) * c.h * 4, 255);
        const std::string url = "https://pics.example.com/" + std::to_string(c.w) + ".jpg";
        http->Script(url, FakeReply{.picture = pic});
        Modules::fbLinkAvatar = "Null";
        ListResourcesGame* res = MakeRegistry();
        Run(1);
        Modules::fbLinkAvatar = "Null";
        res->LoadImage(url);
        RunFor(0.5);
        ASSERT_TRUE(Modules::iconAvatarNull);
        EXPECT_EQ(Modules::iconAvatarNull->texture, pic);
        EXPECT_EQ(Modules::iconAvatarNull->rect, c.rect);
        EXPECT_EQ(Modules::iconAvatarNull->pivot, (Vector2{0, 0}));
        EXPECT_EQ(Modules::fbLinkAvatar, url);
    }
}

TEST_F(RegistryTest, NoAvatarFetchForNoAddressAndNoChangeOnFailure) {
    ListResourcesGame* res = MakeRegistry();
    Run(1);
    const size_t before = http->requests().size();
    auto placeholder = std::make_shared<Sprite>();
    Modules::iconAvatarNull = placeholder;
    res->LoadImage("Null");
    res->LoadImage("");
    RunFor(0.5);
    EXPECT_EQ(http->requests().size(), before);
    http->Script("https://pics.example.com/broken.jpg", FakeReply{.text = "not a picture"});
    res->LoadImage("https://pics.example.com/broken.jpg");
    RunFor(1);
    EXPECT_EQ(Modules::iconAvatarNull, placeholder);
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

TEST_F(RegistryTest, GearRegistryKeepsItselfAndPublishes) {
    GameObject* go = GameObject::Create("ListCharacterUse");
    auto* reg = go->AddComponent<ListCharacterUse>();
    GameObject* hero = GameObject::Create("Hero001");
    reg->listHeroUse.emplace_back(hero);
    reg->listIcon.push_back(IconHoverBuy{"009", nullptr});
    Run(1);
    ASSERT_EQ(Modules::listHeroUse.size(), 1u);
    EXPECT_EQ(Modules::listHeroUse[0].get(), hero);
    EXPECT_EQ(Modules::listIcon.size(), 1u);
    EXPECT_EQ(go->sceneHandle(), 0u);  // kept across scene loads
}
