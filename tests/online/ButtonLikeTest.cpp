// The like button: one post per tap with the player's id, the count from the server's value,
// un-liking at zero does nothing, and the list keeps the last hundred rows.
#include "OnlineTest.h"
#include "engine/platform/Application.h"
#include "online/ButtonLike.h"

using namespace engine;

class ButtonLikeTest : public OnlineTest {
  protected:
    ButtonLike* Make(const std::string& id, const std::string& count) {
        GameObject* go = GameObject::Create("BGLike");
        auto* like = go->AddComponent<ButtonLike>();
        like->textLike = GameObject::Create("Count", go->transform())->AddComponent<Label>();
        like->idLike = id;
        like->SetValue(count);
        return like;
    }
};

TEST_F(ButtonLikeTest, LikeAndTakeBackPostWithThePlayersId) {
    Application::SetDeviceUniqueIdentifier("dev123");
    ButtonLike* like = Make("7", "4");
    like->textLike->text = "999";  // the count is not read back from the label
    like->ClickLike();
    EXPECT_EQ(like->textLike->text, "5");
    like->ClickLike();
    EXPECT_EQ(like->textLike->text, "4");
    RunFor(0.5);
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests()[0].fields,
              (HttpFields{{"table", "usetramvora"}, {"id", "7"}, {"like", "add"}, {"idUser", "dev123"}}));
    EXPECT_EQ(http->requests()[1].fields[2], (std::pair<std::string, std::string>{"like", "rem"}));
    EXPECT_TRUE(Modules::listIDLike.empty());
}

TEST_F(ButtonLikeTest, NothingForNoRowOrAZeroCountAndTheListKeepsTheLastHundred) {
    Make("", "3")->ClickLike();
    Modules::listIDLike = {"9"};
    ButtonLike* zero = Make("9", "garbage");
    zero->ClickLike();
    EXPECT_EQ(zero->textLike->text, "0");
    EXPECT_EQ(Modules::listIDLike, (Modules::TextList{"9"}));
    RunFor(0.5);
    EXPECT_TRUE(http->requests().empty());

    Modules::listIDLike.clear();
    for (int i = 0; i < 101; ++i) Make(std::to_string(i), "0")->ClickLike();
    ASSERT_EQ(Modules::listIDLike.size(), 100u);
    EXPECT_EQ(Modules::listIDLike.front(), "1");
    EXPECT_EQ(Modules::listIDLike.back(), "100");
}
