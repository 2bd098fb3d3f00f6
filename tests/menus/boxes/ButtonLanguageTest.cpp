// A picker row's button hands its language, as an integer, to whatever box it was given.
#include "PickerTest.h"
#include "menus/boxes/ButtonLanguage.h"

using namespace engine;

namespace {

class ChoiceLog : public Behaviour<ChoiceLog> {
  public:
    std::vector<int> chosen;
    void ChangeLanguage(int i) { chosen.push_back(i); }
    static void BindOperations(Operations<ChoiceLog>& ops) {
        ops.Bind("ChangeLanguage", &ChoiceLog::ChangeLanguage);
    }
};

}  // namespace

TEST_F(PickerTest, ClickButtonSendsChangeLanguageWithTheRowsIndex) {
    auto* log = GameObject::Create("Receiver")->AddComponent<ChoiceLog>();
    auto* row = GameObject::Create("Row")->AddComponent<ButtonLanguage>();
    row->indexLang = 9;
    row->listLanguageBox = Ref<GameObject>(log->gameObject());
    EXPECT_TRUE(row->gameObject()->SendMessage("ClickButton"));
    EXPECT_EQ(log->chosen, std::vector<int>{9});

    // A row whose box is gone does nothing.
    Destroy(log->gameObject());
    Frames(1);
    row->ClickButton();
    EXPECT_EQ(Modules::indexLanguage, 0);
}
