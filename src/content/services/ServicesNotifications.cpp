// The game's local notifications (see ServicesNotifications.h).
#include "content/services/ServicesNotifications.h"

#include "engine/core/GameObject.h"
#include "services/LocalNotificationManager.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese,
// Vietnamese: the order of the interface languages.
const std::vector<std::vector<std::string>> kMessages = {
    {"Your free lollipop is ready! Come and grab it",
     "The chaser is waiting. Can you beat your best score today?",
     "New run, new record? Your board is charged and ready",
     "Free hoverboards are waiting for you on the main page"},
    {"Твой бесплатный леденец готов! Забери его", "Преследователь ждёт. Побьёшь сегодня свой рекорд?",
     "Новый забег — новый рекорд? Доска заряжена и готова",
     "Бесплатные ховерборды ждут тебя на главной странице"},
    {"Ta sucette gratuite est prête ! Viens la chercher",
     "Le poursuivant t'attend. Battras-tu ton record aujourd'hui ?",
     "Nouvelle course, nouveau record ? Ta planche est prête",
     "Des hoverboards gratuits t'attendent sur la page principale"},
    {"Dein Gratis-Lutscher ist bereit! Hol ihn dir", "Der Verfolger wartet. Knackst du heute deinen Rekord?",
     "Neuer Lauf, neuer Rekord? Dein Board ist startklar",
     "Gratis-Hoverboards warten auf der Hauptseite auf dich"},
    {"¡Tu piruleta gratis está lista! Ven a por ella", "El perseguidor te espera. ¿Superarás hoy tu récord?",
     "¿Nueva carrera, nuevo récord? Tu tabla está lista",
     "Hoverboards gratis te esperan en la página principal"},
    {"Seu pirulito grátis está pronto! Venha buscar",
     "O perseguidor está esperando. Vai bater seu recorde hoje?",
     "Nova corrida, novo recorde? Sua prancha está pronta",
     "Hoverboards grátis esperam por você na página principal"},
    {"مصاصتك المجانية جاهزة! تعال وخذها", "المطارد ينتظرك. هل ستحطم رقمك القياسي اليوم؟",
     "جولة جديدة، رقم قياسي جديد؟ لوحك جاهز", "ألواح طائرة مجانية بانتظارك في الصفحة الرئيسية"},
    {"無料のキャンディが届いたよ！受け取りに来てね", "追っ手が待っているよ。今日はベストスコアを更新できる？",
     "新しいラン、新記録？ボードの準備はできてるよ", "無料のホバーボードがメインページで待っているよ"},
    {"무료 막대사탕이 준비됐어요! 지금 받으러 오세요",
     "추격자가 기다리고 있어요. 오늘 최고 기록을 깰 수 있을까요?",
     "새로운 달리기, 새로운 기록? 보드가 준비됐어요", "무료 호버보드가 메인 화면에서 기다리고 있어요"},
    {"你的免费棒棒糖已经准备好了！快来领取吧", "追赶者正在等你。今天能打破你的最高纪录吗？",
     "新的奔跑，新的纪录？你的滑板已经准备就绪", "免费的悬浮滑板正在主页等着你"},
    {"Kẹo mút miễn phí của bạn đã sẵn sàng! Hãy đến nhận nhé",
     "Kẻ đuổi theo đang chờ. Hôm nay bạn có phá được kỷ lục không?",
     "Lượt chạy mới, kỷ lục mới? Ván trượt đã sẵn sàng", "Ván bay miễn phí đang chờ bạn ở trang chính"},
};

// One line for each language, in the same order as the rows of kMessages, since one language index
// reads both tables. A new language has to go in at the same position in both: index 3, for
// instance, must be German here and there. If only one table grows, the other answers the new
// index in English.
const std::vector<std::string> kSpecial = {
    "Weekend rush! Run today and fill your pockets with coins",
    "Выходные! Беги сегодня и набей карманы монетами",
    "C'est le week-end ! Cours aujourd'hui et remplis tes poches de pièces",
    "Wochenend-Rausch! Lauf heute und füll deine Taschen mit Münzen",
    "¡Fiebre de fin de semana! Corre hoy y llena tus bolsillos de monedas",
    "Corrida de fim de semana! Corra hoje e encha os bolsos de moedas",
    "حماس نهاية الأسبوع! اركض اليوم واملأ جيوبك بالعملات",
    "週末ラッシュ！今日走ってコインをたくさん集めよう",
    "주말 러시! 오늘 달리고 코인을 가득 모으세요",
    "周末冲刺！今天就跑起来，把金币装满口袋",
    "Cuối tuần sôi động! Chạy ngay hôm nay và gom thật nhiều xu",
};

}  // namespace

// Hands out a reference into the static table, so nothing is copied and it stays valid while the
// program runs.
const std::vector<std::string>& ServicesNotifications::Messages(int language) {
    // The table has rows 0 to 10, so -1 and 11 both fall back to row 0. The size is cast to int to
    // keep the comparison signed, and the test for a negative index comes before the row is read.
    return language >= 0 && language < static_cast<int>(kMessages.size()) ? kMessages[language]
                                                                          : kMessages[0];
}

// The same fallback, but measured against this table's own length.
const std::string& ServicesNotifications::SpecialMessage(int language) {
    return language >= 0 && language < static_cast<int>(kSpecial.size()) ? kSpecial[language] : kSpecial[0];
}

// The language is read once, here, so this function does not follow a later change of it. Each
// call makes another scheduler object. ServicesScene::Build calls this before it looks for the
// main page, so the reminders are set up even when that page is not found.
void ServicesNotifications::Build() {
    // The component is added first and filled afterwards, so anything it runs while being added
    // sees none of the settings below.
    auto* manager = GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
    // A language has four messages while there are five reminder times, so the two lists do not
    // match one to one. The times read as days ahead, hour and minute: {2, 12, 30} is half past
    // twelve, two days on.
    for (const std::string& m : Messages(Modules::indexLanguage)) manager->notifications.push_back({m});
    // This evening, tomorrow, the day after, then after three days and a week.
    manager->notificationAfterDays = {{0, 19, 0}, {1, 18, 0}, {2, 12, 30}, {3, 18, 0}, {7, 17, 0}};
    manager->specialNotification = {SpecialMessage(Modules::indexLanguage)};
    manager->specialNotificationDay = WeekDay::Saturday;
    // Hour and minute only, unlike the reminder times, because the day is the weekday set above.
    manager->specialNotificationTime = {10, 0};
}
