// The run's display and the message-box roots of the main page (see RunHud.h).
#include "content/run/RunHud.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/UiBuild.h"
#include "content/art/MenuArt.h"
#include "content/art/PaintedSprite.h"
#include "content/art/Pictures.h"
#include "content/boot/LanguageFonts.h"
#include "content/run/BonusScenes.h"
#include "content/run/RunBuyBoxes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "run/items/GearEffects.h"
#include "run/page/KeyHintMark.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/AutoDisableMe.h"
#include "run/scenery/DestroyParticle.h"
#include "run/scenery/DisableMe.h"
#include "run/scenery/RotatingScript.h"
#include "run/scenery/SetValueDD.h"
#include "state/Modules.h"

using namespace engine;
using UiBuild::MakeRect;

namespace RunHud {

namespace {

// The shared tint for the HUD's plates. Its alpha of 0.62 lets the track show through them.
const Color kPanelDark{0.07f, 0.1f, 0.2f, 0.62f};
const Color kGold{1.0f, 0.84f, 0.22f, 1};
const Color kWhite{1, 1, 1, 1};

// Reads `sizeDelta`, which is the rect's own size only while its two anchors coincide. On a
// stretched rect it is the difference from the parent's size, so a rect meant for a sprite of
// exact size needs a single anchor point.
Vector2 Size(RectTransform* rt) {
    return rt->sizeDelta;
}

// Lays a sliced plate on an existing rect. The sprite is asked for at the rect's size at this
// moment, cut to whole pixels, so the rect needs its final size before the call. Raycasts are off,
// so a plate never takes a tap meant for something else; the buttons here therefore set up their
// own Image instead of calling this.
Image* Panel(RectTransform* rt, Color color) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Pictures::Panel(static_cast<int>(Size(rt).x), static_cast<int>(Size(rt).y));
    image->type = ImageType::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Adds an image that keeps its sprite's proportions inside the rect. An empty sprite is accepted:
// the slot icons and the leader's avatar start that way and get their picture later, and the bars
// of the pause sign use only the size and colour.
Image* Picture(RectTransform* rt, SpritePtr sprite, Color color) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Makes a label on its own rect, with one point serving as both anchors, so `size` is the real
// size. Lines overflow sideways by default, which suits short numbers that may outgrow their rect;
// a caller with long text has to switch the label to Wrap afterwards, as the guide's hint and the
// weekly banner's detail do.
Label* Text(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            TextAlign align, Color color, const std::string& text) {
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, pos, size);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = color;
    label->text = text;
    label->raycastTarget = false;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    return label;
}

// Returns the object it switches off, so a panel can be hidden and stored in the page in one
// statement. The page keeps the reference and can activate the panel later.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A looping state per name and a trigger into each: enough for elements whose look is a
// switch between a few named states ("TriHide"/"TriShow", "TriPlay"/"TriIdle").
AnimatorControllerPtr Switch(const char* name,
                             std::initializer_list<std::pair<const char*, const char*>> states) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    bool first = true;
    for (auto [state, trigger] : states) {
        c->AddState(state, 1.0f, true);
        // The first pair in the list is the state the element starts in, so the order of the list
        // matters: the keycaps begin in "Idle" and the leader's marker in "Shown".
        if (first) c->defaultState = state;
        first = false;
        c->AddParameter(trigger, AnimatorParameterType::Trigger);
    }
    // The second pass links each state to every other one by the target's trigger, so two states
    // give two transitions and three would give six. A state gets no link to itself, so firing
    // "TriPlay" while already in "Play" has no transition to restart it. The names are compared as
    // strings because comparing the bare pointers would not compare their text.
    for (auto [from, unused] : states)
        for (auto [to, trigger] : states)
            if (std::string(from) != to) c->AddTransition(from, to).When(trigger);
    return c;
}

// The score, the multiplier and the coins, top right; the pause button top left.
void BuildCounters(PageMainGame* page, GameObject* camera, Transform* play) {
    RectTransform* score = MakeRect("PanelScore", play, {1, 1}, {1, 1}, {-118, -44}, {204, 56});
    Panel(score, kPanelDark);
    // Right alignment holds the last digit in place, so a growing score extends to the left and
    // does not push towards the screen's edge. The coin count below works the same way.
    page->textScorePlay = Text("TextScorePlay", score->transform(), {1, 0.5f}, {-104, 0}, {190, 52}, 34,
                               TextAlign::MiddleRight, kWhite, "0");

    RectTransform* badge = MakeRect("PanelXPoint", play, {1, 1}, {1, 1}, {-256, -44}, {64, 48});
    Panel(badge, Color{0.95f, 0.45f, 0.1f, 0.95f});
    page->textXPointPlay = Text("TextXPointPlay", badge->transform(), {0.5f, 0.5f}, {0, 0}, {64, 48}, 26,
                                TextAlign::MiddleCenter, kWhite, "x1");
    // Where the "+N" of a multiplier boost rises from.
    page->containEffectAddPoint =
        MakeRect("ContainEffectAddPoint", play, {1, 1}, {1, 1}, {-256, -96}, {80, 40})->gameObject();

    RectTransform* coins = MakeRect("PanelCoin", play, {1, 1}, {1, 1}, {-118, -104}, {204, 46});
    Panel(coins, kPanelDark);
    Picture(MakeRect("IconCoin", coins->transform(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {38, 38}),
            Pictures::Coin(), kWhite);
    page->textCoinPlay = Text("TextCoinPlay", coins->transform(), {1, 0.5f}, {-104, 0}, {190, 44}, 28,
                              TextAlign::MiddleRight, kGold, "0");

    RectTransform* pause = MakeRect("ButtonPause", play, {0, 1}, {0, 1}, {44, -44}, {64, 64});
    // This image keeps its raycast setting, unlike one made by Panel, because it is the surface a
    // tap on the pause button has to land on.
    auto* pauseImage = pause->gameObject()->AddComponent<Image>();
    pauseImage->sprite = Pictures::Button(64, 64);
    pauseImage->type = ImageType::Sliced;
    pauseImage->color = kPanelDark;
    // Two bars, each 9 wide with their centres 18 apart, leave a gap of 9 between them, which
    // makes an even pause sign. They take no raycasts, so a tap on a bar still reaches the button
    // under it.
    for (float x : {-9.0f, 9.0f})
        Picture(MakeRect("Bar", pause->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {9, 28}), SpritePtr{},
                kWhite);
    // The pause box answers this once it is on the page.
    pause->gameObject()->AddComponent<Button>()->onClick.AddCall(camera, "ButtonPauseGameClick");
}

// The weekly leader's marker (avatar, flag and the score still to beat) and the competitor
// marker below it, on the left.
void BuildMarkers(PageMainGame* page, Transform* play) {
    RectTransform* world = MakeRect("PanelWorldScore", play, {0, 1}, {0, 1}, {112, -112}, {176, 52});
    Panel(world, kPanelDark);
    RectTransform* avatar =
        MakeRect("AvatarTop", world->transform(), {0, 0.5f}, {0, 0.5f}, {28, 0}, {42, 42});
    // The leader's picture comes from the server (or the player's own once none is known):
    // until it is in, a turning ring over a dark tile says it is on its way.
    page->avatarTop = Picture(avatar, SpritePtr{}, kWhite);
    // A child of the avatar with the avatar's own 42 by 42 size, so the tile covers exactly the
    // place where the picture will appear and follows it if the marker moves.
    RectTransform* loading =
        MakeRect("Loading", avatar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {42, 42});
    Panel(loading, Color{0.12f, 0.16f, 0.3f, 1});
    // Static, so the ring is painted on the first build only and later builds reuse the same
    // sprite.
    static const SpritePtr ring = painted::Paint("LoadingRing", 48, 48, [](float x, float y) {
        const float d = std::hypot(x - 24, y - 24);
        const float turn = std::atan2(y - 24, x - 24) / 6.2831853f + 0.5f;  // 0 to 1 round the ring
        // The band is centred on radius 16 and reaches 3.5 to each side, so it covers distances
        // from 12.5 to 19.5 from the centre. At distance 16 the argument is 3.5, at 19.5 it is 0,
        // and further out it turns negative.
        const float cover = painted::Edge(3.5f - std::fabs(d - 16));
        // The opacity grows round the ring, which makes the turning visible; an even ring would
        // look still. With the factor 1.2, a point halfway round (turn 0.5) has alpha 0.6, and
        // from turn 0.83 on the clamp holds it at 1, so about the last sixth is solid.
        return painted::Rgba{1, 1, 1, cover * std::clamp(turn * 1.2f, 0.0f, 1.0f)};
    });
    RectTransform* spinner =
        MakeRect("Ring", loading->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    Picture(spinner, ring, kWhite);
    auto* turn = spinner->gameObject()->AddComponent<RotatingScript>();
    turn->zRotation = -1;
    turn->SpeedRotation = 360;
    // Takes the raw pointer from `page->avatarTop`, so the avatar's image must already be stored
    // in the page. Moved above that assignment, this would not hand over the new image to watch.
    loading->gameObject()->AddComponent<AutoDisableMe>()->imageCheck = page->avatarTop.get();
    RectTransform* flag = MakeRect("FlagTop", world->transform(), {0, 0.5f}, {0, 0.5f}, {46, -15}, {22, 15});
    page->flagTop = Picture(flag, Pictures::FlagNull(), kWhite);
    Text("TextTitle", world->transform(), {0, 1}, {122, -12}, {104, 20}, 14, TextAlign::MiddleLeft,
         Color{0.75f, 0.85f, 1, 1}, "TOP");
    page->textWorldScore = Text("TextWorldScore", world->transform(), {0, 0}, {122, 16}, {104, 28}, 22,
                                TextAlign::MiddleLeft, kWhite, "0");

    RectTransform* rival = MakeRect("PanelHighScoreNow", play, {0, 1}, {0, 1}, {112, -172}, {176, 52});
    Panel(rival, Color{0.35f, 0.08f, 0.12f, 0.62f});
    Picture(MakeRect("Avatar", rival->transform(), {0, 0.5f}, {0, 0.5f}, {28, 0}, {44, 44}),
            Pictures::AvatarNull(), kWhite);
    Text("TextHighScore", rival->transform(), {0, 1}, {122, -12}, {104, 20}, 14, TextAlign::MiddleLeft,
         Color{1, 0.8f, 0.8f, 1}, "");
    page->textHighScore = Text("TextScore", rival->transform(), {0, 0}, {122, 16}, {104, 28}, 22,
                               TextAlign::MiddleLeft, kWhite, "0");
    // The competitor marker starts inactive as an object. The leader's marker stays active and
    // goes through the "Shown" and "Hidden" states of its animator instead, so the two are shown
    // and hidden by different means.
    page->panelHighScoreNow = Hidden(rival->gameObject());
    // The markers step aside while a praise text shows.
    world->gameObject()->AddComponent<Animator>()->SetController(
        Switch("ShowHide", {{"Shown", "TriShow"}, {"Hidden", "TriHide"}}));
    page->parentShowHide = world->gameObject();
}

// The guide, the mission and challenge panels, the reward popup and the cracked screen.
void BuildPanels(PageMainGame* page, Transform* play) {
    RectTransform* guide = MakeRect("PanelGameGuide", play, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {400, 220});
    // Tall enough for the hints that take two lines.
    Panel(MakeRect("Back", guide->transform(), {0.5f, 1}, {0.5f, 1}, {0, -50}, {380, 100}), kPanelDark);
    // The hints wrap inside the panel, and a long translation shrinks rather than run off it.
    Label* hint = Text("TextGuide", guide->transform(), {0.5f, 1}, {0, -50}, {360, 96}, 36,
                       TextAlign::MiddleCenter, kWhite, "");
    // Overrides the Overflow that Text sets. Without wrapping, a long hint would run past the 360
    // wide rect on one line. The size starts at 36 and may shrink to 18 at the least.
    hint->horizontalOverflow = HorizontalWrapMode::Wrap;
    hint->gameObject()->AddComponent<LabelBestFit>()->minSize = 18;
    RectTransform* arrow =
        MakeRect("ArrowGuide", guide->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {160, 60});
    Panel(MakeRect("Arrow", arrow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 22}), kGold);
    struct KeyHint {
        const char* name;
        Vector2 at;
        const char* text;
    };
    // The keycaps sit clear below the hint; the key the hint asks for beats in gold.
    auto keyLooks = [] {
        // Copies the machine that Switch returns, so the longer beat and the scale curve belong to
        // the keycaps alone. The lambda runs once per key, and each key gets its own controller.
        auto c = std::make_shared<AnimatorController>(
            *Switch("KeyHint", {{"Idle", "TriIdle"}, {"Play", "TriPlay"}}));
        // FindState gives an index, negative when no state has that name, so the check keeps a
        // renamed state from indexing outside `states`.
        if (int play = c->FindState("Play"); play >= 0) {
            c->states[play].length = 0.8f;
            // The curve's keys run from 0 to 1 over the state's length. With a length of 0.8
            // seconds the cap is largest, 1.22 times its size, at 0.4 seconds, and it is back at 1
            // at the end, so the loop repeats without a jump.
            c->states[play].scaleCurve = AnimationCurve{{0, 1}, {0.5f, 1.22f}, {1, 1}};
        }
        return AnimatorControllerPtr(c);
    };
    // The caps are laid out as on a keyboard: A, S and D in one row at -80 and W above S at -22.
    // With caps of 52, the steps of 60 across and 58 up leave gaps of 8 and 6.
    for (KeyHint k : {KeyHint{"KeyUp", {0, -22}, "W"}, KeyHint{"KeyDown", {0, -80}, "S"},
                      KeyHint{"KeyLeft", {-60, -80}, "A"}, KeyHint{"KeyRight", {60, -80}, "D"}}) {
        RectTransform* key = MakeRect(k.name, guide->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, k.at, {52, 52});
        Panel(key, Color{1, 1, 1, 0.85f});
        Text("Text", key->transform(), {0.5f, 0.5f}, {0, 0}, {52, 52}, 26, TextAlign::MiddleCenter,
             Color{0.1f, 0.15f, 0.3f, 1}, k.text);
        key->gameObject()->AddComponent<Animator>()->SetController(keyLooks());
        key->gameObject()->AddComponent<KeyHintMark>()->gold = kGold;
        // Each key starts switched off on its own, so activating the guide panel shows the hint
        // text without any key until one is asked for.
        key->gameObject()->SetActive(false);
    }
    // The space bar and the head-start picture share the spot {0, -140}, so showing both at once
    // would overlap them. They are also hidden differently: the space bar by its object's active
    // flag, the picture by its Image alone. Code that shows one has to use the matching switch.
    RectTransform* space =
        MakeRect("KeySpace", guide->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -140}, {200, 44});
    Panel(space, Color{1, 1, 1, 0.85f});
    Text("Text", space->transform(), {0.5f, 0.5f}, {0, 0}, {200, 44}, 24, TextAlign::MiddleCenter,
         Color{0.1f, 0.15f, 0.3f, 1}, "SPACE");
    Hidden(space->gameObject());
    // The head-start hint's picture; the guide switches the image on when it asks for a head start.
    Picture(MakeRect("IconItemBuy", guide->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -140}, {56, 56}),
            MenuArt::IconOf(MenuArt::Icon::HeadStart), kWhite)
        ->SetEnabled(false);
    page->panelGameGuide = Hidden(guide->gameObject());

    RectTransform* missions = MakeRect("PanelMissions", play, {0, 1}, {0, 1}, {84, -236}, {120, 48});
    Panel(missions, kPanelDark);
    Picture(MakeRect("IconMissions", missions->transform(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {36, 36}),
            SpritePtr{}, kWhite);
    // Stretched over the panel but 44 narrower, so its width is 120 - 44 = 76, the same as the
    // label inside it. The shift of 22 to the right leaves the freed strip to the icon. A change
    // of the panel's width therefore needs a matching change of the label.
    RectTransform* missionText =
        MakeRect("TextMissions", missions->transform(), {0, 0}, {1, 1}, {22, 0}, {-44, 0});
    Text("TextMissions", missionText->transform(), {0.5f, 0.5f}, {0, 0}, {76, 44}, 22,
         TextAlign::MiddleCenter, kWhite, "0/0");
    page->panelMissions = Hidden(missions->gameObject());

    RectTransform* challenge = MakeRect("PanelChallenge", play, {0.5f, 1}, {0.5f, 1}, {0, -180}, {300, 56});
    Panel(challenge, kPanelDark);
    RectTransform* content =
        MakeRect("Content", challenge->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, 50});
    Text("Text", content->transform(), {0.5f, 0.5f}, {0, 0}, {280, 50}, 32, TextAlign::MiddleCenter, kWhite,
         "");
    // The word's letters stand side by side, one label each.
    auto* letters = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    letters->childAlignment = TextAlign::MiddleCenter;
    letters->spacing = 10;
    // Keeps the letters at their own width, 10 apart and centred as a group. With forced expansion
    // they would be spread over the whole 280 of the content rect, and a short word would fall
    // apart.
    letters->childForceExpandWidth = false;
    page->panelChallenge = Hidden(challenge->gameObject());

    // Reward popup: child 0 the glow, child 1 the title, the reward's icon and its amount.
    RectTransform* bonus = MakeRect("PanelBonus", play, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {320, 170});
    // The glow has to be created before Content, because the popup's children are told apart by
    // index: the glow is child 0 and Content is child 1, with the title, icon and amount inside
    // it.
    Panel(MakeRect("Glow", bonus->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
          Color{0.1f, 0.2f, 0.45f, 0.85f});
    RectTransform* bonusContent = UiBuild::Fill("Content", bonus->transform());
    Text("TextTitle", bonusContent->transform(), {0.5f, 1}, {0, -26}, {300, 36}, 24, TextAlign::MiddleCenter,
         kGold, "");
    Picture(MakeRect("Icon", bonusContent->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -12}, {72, 72}),
            Pictures::Coin(), kWhite);
    Text("TextAmount", bonusContent->transform(), {0.5f, 0.5f}, {50, -12}, {120, 60}, 38,
         TextAlign::MiddleLeft, kWhite, "");
    {
        auto c = std::make_shared<AnimatorController>();
        c->name = "PanelBonus";
        c->defaultState = "PanelBonusShow";
        // The state does not loop, and its event sits at the end of its time, so the popup stays
        // for the full 2.5 seconds before "DisableObjects" is sent. Changing the length changes
        // how long the reward can be read.
        c->AddState("PanelBonusShow", 2.5f).Event(1.0f, "DisableObjects");
        bonus->gameObject()->AddComponent<Animator>()->SetController(c);
        bonus->gameObject()->AddComponent<DisableMe>();
    }
    page->panelBonus = Hidden(bonus->gameObject());

    RectTransform* crack = UiBuild::Fill("PanelCrackGlass", play);
    // A faint white film over the whole play area. Since Panel turns raycasts off, the film does
    // not block the pause button or the item buttons while the cracks show.
    Panel(crack, Color{1, 1, 1, 0.08f});
    struct Crack {
        Vector2 at, size;
        float angle;
    };
    // Five thin bars of different length and tilt form the cracks. All share the anchor at half
    // the width and 0.6 of the height, so they cross around a point a little above the centre on
    // any screen size.
    for (Crack c :
         {Crack{{-40, 60}, {260, 4}, 35}, Crack{{30, 20}, {220, 3}, -50}, Crack{{-10, -40}, {300, 3}, 75},
          Crack{{60, 90}, {160, 3}, 10}, Crack{{-80, -10}, {180, 3}, -20}}) {
        RectTransform* line = MakeRect("Crack", crack->transform(), {0.5f, 0.6f}, {0.5f, 0.6f}, c.at, c.size);
        line->transform()->SetLocalEulerAngles({0, 0, c.angle});
        Panel(line, Color{1, 1, 1, 0.7f});
    }
    page->panelCrackGlass = Hidden(crack->gameObject());

    // Stored just as BonusScenes returns it, without Hidden, so its starting visibility is decided
    // there and not here.
    page->panelBGEffectBonus = BonusScenes::BuildBackdrop(play);
    page->panelTextEffectBonus = Hidden(Text("PanelTextEffectBonus", play, {0.5f, 0.5f}, {0, 200}, {440, 70},
                                             44, TextAlign::MiddleCenter, kGold, "")
                                            ->gameObject());
    page->panelTextEffectWinLose = Hidden(Text("PanelTextEffectWinLose", play, {0.5f, 0.5f}, {0, 140},
                                               {440, 70}, 44, TextAlign::MiddleCenter, kWhite, "")
                                              ->gameObject());
    page->parentResultOnline = Hidden(UiBuild::Fill("ParentResultOnline", play)->gameObject());
    // Stays active, unlike its neighbours. It carries no image or text of its own, so it draws
    // nothing while empty.
    page->parentTextEffect =
        MakeRect("ParentTextEffect", play, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {440, 90})->gameObject();
}

// Power-up slots and in-run buy buttons sit along the bottom; the slot templates and the "+N"
// and message templates hang under the hidden holder so their copies show.
void BuildItemRows(PageMainGame* page, GameObject* camera, Transform* play, Transform* holder) {
    // This rect and the next two are bare containers without graphics, each tied to its own part
    // of the screen, so they can stay active from the start.
    page->containMesItems =
        MakeRect("ContainMesItems", play, {0.5f, 0}, {0.5f, 0}, {0, 130}, {480, 200})->gameObject();
    page->containButtonBuy =
        MakeRect("ContainButtonBuy", play, {0, 0}, {0, 0}, {70, 150}, {120, 200})->gameObject();
    page->containMesBoom =
        MakeRect("ContainMesBoom", play, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {400, 120})->gameObject();

    // Builds one complete slot template per call. The left and right slots share the layout but no
    // objects, so changing one does not touch the other.
    auto slot = [&](const char* name) {
        RectTransform* rt = MakeRect(name, holder, {0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 64});
        Panel(rt, kPanelDark);
        Picture(MakeRect("Icon", rt->transform(), {0, 0.5f}, {0, 0.5f}, {32, 0}, {48, 48}), SpritePtr{},
                kWhite);
        RectTransform* bar =
            MakeRect("RunTime", rt->transform(), {0, 0.5f}, {0, 0.5f}, {124, -14}, {120, 12});
        auto* fill = bar->gameObject()->AddComponent<Image>();
        fill->sprite = Pictures::Bar(120, 12);
        // A filled image shows only part of its sprite, from one side, according to its fill
        // amount. That lets the bar run down without resizing the rect, which would squeeze the
        // bar's ends.
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Horizontal;
        fill->color = kGold;
        fill->raycastTarget = false;
        Text("Number", rt->transform(), {0, 0.5f}, {124, 10}, {120, 30}, 22, TextAlign::MiddleLeft, kWhite,
             "");
        // Works on a copy of the box controller, because the lines below add a state and strip an
        // event. Done on a controller that message boxes also use, the same edits would stop those
        // boxes from being deactivated when they close.
        auto machine = std::make_shared<AnimatorController>(*Tweens::MakeBoxController());
        machine->AddState("PanelItemShow", 0.25f);
        // A slot is part of the HUD, not a message box: it shrinks away and its panel destroys
        // it, so its close tween deactivates nothing and it carries no box closer.
        if (int close = machine->FindState("Close"); close >= 0) machine->states[close].events.clear();
        rt->gameObject()->AddComponent<Animator>()->SetController(machine);
        return rt->gameObject();
    };
    page->panelShowEatItemsLeft = slot("PanelShowEatItemsLeft");
    page->panelShowEatItemsRight = slot("PanelShowEatItemsRight");

    RectTransform* buy = MakeRect("PanelShowBuyItems", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    // Must come before BuildItemButton, which reads this Image and copies its sprite and type so
    // that the lock's veil has the shape of the button.
    auto* buyImage = buy->gameObject()->AddComponent<Image>();
    buyImage->sprite = Pictures::Button(96, 96);
    buyImage->type = ImageType::Sliced;
    buyImage->color = Color{0.2f, 0.6f, 0.95f, 0.92f};
    Picture(MakeRect("Icon", buy->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {60, 60}), SpritePtr{},
            kWhite);
    Text("Number", buy->transform(), {1, 0}, {-30, 16}, {52, 26}, 22, TextAlign::LowerRight, kWhite, "");
    // Called after the icon and the number exist, so the lock it adds becomes the last child and
    // its veil lies over both. It also adds the button, the animator and the item scripts, so
    // nothing of that kind belongs here.
    RunBuyBoxes::BuildItemButton(buy->gameObject());
    page->panelShowBuyItems = buy->gameObject();

    RectTransform* add =
        MakeRect("PanelEffectAddPoint", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40});
    Text("TextXPoint", add->transform(), {0.5f, 0.5f}, {0, 0}, {80, 40}, 28, TextAlign::MiddleCenter, kGold,
         "+1");
    page->panelEffectAddPoint = add->gameObject();

    // The hoverboard button shows with the short-of-boards warning.
    RectTransform* board = MakeRect("ButtonHoverboard", play, {1, 0}, {1, 0}, {-64, 140}, {92, 92});
    auto* boardImage = board->gameObject()->AddComponent<Image>();
    boardImage->sprite = Pictures::Button(92, 92);
    boardImage->type = ImageType::Sliced;
    boardImage->color = Color{0.95f, 0.35f, 0.6f, 0.92f};
    Picture(MakeRect("Icon", board->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {60, 60}),
            Pictures::Board(), kWhite);
    page->textSkis = Text("TextSkis", board->transform(), {0.5f, 0}, {0, 14}, {90, 24}, 20,
                          TextAlign::MiddleCenter, kWhite, "0");
    // The handler is given by name and looked up on the camera object, so renaming that method
    // causes no compile error here; the string has to be changed with it.
    board->gameObject()->AddComponent<Button>()->onClick.AddCall(camera, "UseHoverboard");
    // Shows the boards left for a moment, then hides the button again.
    auto* warning = board->gameObject()->AddComponent<WarningHoverboard>();
    // Uses the same label as the page, so the warning and the page work on one number. The label
    // must therefore be stored in `page->textSkis` first.
    warning->textNumber = page->textSkis;
    warning->timeShow = 3;
    page->buttonHoverboard = Hidden(board->gameObject());
}

// The messages a crate, a drone or a secret box pops up over the run: the coins lost or won
// beside a coin, and the multiplier a secret box gives. Each shows for a moment and goes.
void BuildCoinMessages(Transform* holder) {
    // Returns both the root and its label, because the callers go on to change them: the coin
    // messages add a picture and hand the label on, and the multiplier messages move the label.
    auto message = [&](const char* name, Color color, const std::string& text) {
        RectTransform* rt = MakeRect(name, holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 80});
        Label* label = Text("TextValue", rt->transform(), {0.5f, 0.5f}, {24, 0}, {180, 70}, 52,
                            TextAlign::MiddleLeft, color, text);
        rt->gameObject()->AddComponent<DestroyParticle>()->timeMore = 1.4f;
        return std::pair{rt, label};
    };
    // `field` is a plain pointer to a static reference in Modules, so each pass stores its
    // template there for the code that pops the message up. A further coin message needs only
    // another tuple.
    for (auto [name, color, field] :
         {std::tuple{"MesDiamondDeduction", Color{1, 0.35f, 0.3f, 1}, &Modules::mesDiamondDeduction},
          std::tuple{"MesDiamondIncrease", Color{0.5f, 1, 0.45f, 1}, &Modules::mesDiamondIncrease}}) {
        auto [rt, label] = message(name, color, "");
        Picture(MakeRect("IconCoin", rt->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {52, 52}),
                Pictures::Coin(), kWhite);
        // The coin messages are built with empty text. The label is handed to SetValueDD because
        // the amount is known only when the message appears, whereas the multiplier messages carry
        // fixed text and need no such part.
        rt->gameObject()->AddComponent<SetValueDD>()->textValue = label;
        *field = rt->gameObject();
    }
    for (auto [name, text, field] : {std::tuple{"MesMultiplyX12", "x12", &Modules::mesMultiplyX12},
                                     std::tuple{"MesMultiplyX18", "x18", &Modules::mesMultiplyX18},
                                     std::tuple{"MesMultiplyX30", "x30", &Modules::mesMultiplyX30},
                                     std::tuple{"MesMultiplyX50", "x50", &Modules::mesMultiplyX50},
                                     std::tuple{"MesMultiplyX80", "x80", &Modules::mesMultiplyX80}}) {
        auto [rt, label] = message(name, kGold, text);
        label->alignment = TextAlign::MiddleCenter;
        // The shared layout moves the label 24 to the right to make room for a coin. These
        // messages have no coin, so the label goes back to the middle and is centred.
        label->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
        *field = rt->gameObject();
    }
}

}  // namespace

void Build(PageMainGame* page, GameObject* camera, GameObject* play) {
    // Made first, since the later steps hang their templates under it. Only this parent is
    // switched off, while the templates themselves stay active: they are invisible here, yet a
    // copy placed under a visible parent shows at once. Hiding each template instead would produce
    // hidden copies.
    Transform* holder = Hidden(GameObject::Create("HudTemplates", play->transform()))->transform();
    holder->gameObject()->AddComponent<RectTransform>();
    BuildCounters(page, camera, play->transform());
    BuildMarkers(page, play->transform());
    BuildItemRows(page, camera, play->transform(), holder);
    BuildPanels(page, play->transform());
    BuildTextEffects(page, holder);
    BuildCoinMessages(holder);
}

// Creates an empty root for each message box and stores it in the page; apart from the weekly
// banner, their contents are filled in elsewhere. It has to run before such builders:
// RunBuyBoxes::Build, for one, skips a box whose root is still null.
void BuildBoxRoots(PageMainGame* page) {
    GameObject* canvas = GameObject::Create("CanvasBoxes");
    canvas->AddComponent<RectTransform>();
    // The boxes have a canvas of their own, and the sorting order of 20 puts it above canvases
    // with a lower order, so an open box covers them.
    canvas->AddComponent<Canvas>()->sortingOrder = 20;
    struct Root {
        const char* name;
        // A pointer to member ties each object name to the page field that receives it. A new box
        // needs one row in the table below and no further code in the loop.
        PageMainGame::ObjectRef PageMainGame::*field;
    };
    static const Root roots[] = {
        {"MesSaveMeBox", &PageMainGame::mesSaveMeBox},
        {"MesSaveMeFullBox", &PageMainGame::mesSaveMeFullBox},
        {"MesPauseGame", &PageMainGame::mesPauseGame},
        {"MesCountTime", &PageMainGame::mesCountTime},
        {"MesNotEnoughKey", &PageMainGame::mesNotEnoughKey},
        {"MesSetting", &PageMainGame::mesSetting},
        {"GetSkisBox", &PageMainGame::getSkisBox},
        {"GetKeysBox", &PageMainGame::getKeysBox},
        {"MissionsBox", &PageMainGame::missionsBox},
        {"ChallengeBox", &PageMainGame::challengeBox},
        {"ListLanguageBox", &PageMainGame::listLanguageBox},
        {"RateBox", &PageMainGame::rateBox},
        {"ShareFBBox", &PageMainGame::shareFBBox},
        {"InviteFBBox", &PageMainGame::inviteFBBox},
        {"BonusFirstBox", &PageMainGame::bonusFirstBox},
        {"ResultOnlineBox", &PageMainGame::resultOnlineBox},
        {"ListTaskBox", &PageMainGame::listTaskBox},
        {"MesBuyHoverMore", &PageMainGame::mesBuyHoverMore},
        {"MesBuyScoreMore", &PageMainGame::mesBuyScoreMore},
        {"MesWeekReward", &PageMainGame::mesWeekReward},
    };
    for (const Root& r : roots) {
        GameObject* box = UiBuild::Fill(r.name, canvas->transform())->gameObject();
        // Every root gets the common open and close animation, including those whose contents come
        // later, so a builder that fills a root need not add an Animator of its own.
        Tweens::MakeBoxAnimator(box);
        box->SetActive(false);
        // The member access binds tighter than `->*`, so this reads as `page->*(r.field)` and
        // assigns the field named in the row.
        page->*r.field = box;
    }
    // The weekly top-three banner: child 1 the place, child 2 the title, child 3 the detail.
    Transform* week = page->mesWeekReward->transform();
    // Back has to be made first so that it takes child index 0. The place, title and detail then
    // get 1, 2 and 3, the indexes by which the banner's parts are found; a new element belongs
    // after the detail.
    Panel(MakeRect("Back", week, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {440, 170}),
          Color{0.12f, 0.1f, 0.35f, 0.92f});
    Text("TextPlace", week, {0.5f, 0.5f}, {-160, 200}, {90, 90}, 64, TextAlign::MiddleCenter, kGold, "1");
    Text("TextTitle", week, {0.5f, 0.5f}, {40, 236}, {300, 44}, 28, TextAlign::MiddleCenter, kGold, "");
    Label* detail =
        Text("TextDetail", week, {0.5f, 0.5f}, {40, 176}, {300, 70}, 20, TextAlign::MiddleCenter, kWhite, "");
    detail->horizontalOverflow = HorizontalWrapMode::Wrap;
}

// Makes one finished label per effect and language, 8 effects with 11 texts each, so 88 templates.
// Showing an effect then means picking an entry by language index: entry 5 of `textGood` is the
// Portuguese "BOM!".
void BuildTextEffects(PageMainGame* page, Transform* holder) {
    // One line per effect, its text in language order: en ru fr de es pt ar ja ko zh vi.
    struct Effect {
        const char* name;
        PageMainGame::ObjectList PageMainGame::*field;
        Color color;
        // The position in this list is the language index, and it must match the order of the
        // fonts as well. A text left out would shift all the languages after it by one.
        std::vector<std::string> texts;
    };
    const Color gold = kGold, pink{1, 0.55f, 0.8f, 1}, green{0.5f, 1, 0.45f, 1}, blue{0.55f, 0.85f, 1, 1};
    const Effect effects[] = {
        {"TextGood",
         &PageMainGame::textGood,
         green,
         {"GOOD!", "ХОРОШО!", "BIEN !", "GUT!", "¡BIEN!", "BOM!", "جيد!", "いいね！", "좋아요!", "不错！",
          "TỐT!"}},
        {"TextAwesome",
         &PageMainGame::textAwesome,
         blue,
         {"AWESOME!", "ПОТРЯСАЮЩЕ!", "GÉNIAL !", "KLASSE!", "¡GENIAL!", "INCRÍVEL!", "رائع!", "すごい！",
          "굉장해요!", "太棒了！", "TUYỆT VỜI!"}},
        {"TextPerfect",
         &PageMainGame::textPerfect,
         pink,
         {"PERFECT!", "ИДЕАЛЬНО!", "PARFAIT !", "PERFEKT!", "¡PERFECTO!", "PERFEITO!", "مثالي!",
          "パーフェクト！", "완벽해요!", "完美！", "HOÀN HẢO!"}},
        {"TextExcellent",
         &PageMainGame::textExcellent,
         gold,
         {"EXCELLENT!", "ПРЕВОСХОДНО!", "EXCELLENT !", "HERVORRAGEND!", "¡EXCELENTE!", "EXCELENTE!", "ممتاز!",
          "エクセレント！", "훌륭해요!", "优秀！", "XUẤT SẮC!"}},
        {"TextDiamond",
         &PageMainGame::textDiamond,
         gold,
         {"DOUBLE COINS!", "ДВОЙНЫЕ МОНЕТЫ!", "PIÈCES DOUBLÉES !", "DOPPELTE MÜNZEN!", "¡MONEDAS DOBLES!",
          "MOEDAS EM DOBRO!", "عملات مضاعفة!", "コイン2倍！", "코인 2배!", "双倍金币！", "NHÂN ĐÔI XU!"}},
        {"TextStartMove",
         &PageMainGame::textStartMove,
         kWhite,
         {"RUN!", "БЕГИ!", "COURS !", "LAUF!", "¡CORRE!", "CORRA!", "اركض!", "走れ！", "달려!", "快跑！",
          "CHẠY!"}},
        {"TextRoadBonus",
         &PageMainGame::textRoadBonus,
         gold,
         {"BONUS ROAD!", "БОНУСНАЯ ДОРОГА!", "ROUTE BONUS !", "BONUSSTRASSE!", "¡CAMINO BONUS!",
          "ESTRADA BÔNUS!", "طريق المكافأة!", "ボーナスロード！", "보너스 로드!", "奖励之路！",
          "ĐƯỜNG THƯỞNG!"}},
        {"TextDelivery",
         &PageMainGame::textDelivery,
         green,
         {"DELIVERY!", "ДОСТАВКА!", "LIVRAISON !", "LIEFERUNG!", "¡ENTREGA!", "ENTREGA!", "توصيل!", "配達！",
          "배달!", "送货！", "GIAO HÀNG!"}},
    };
    const std::vector<FontPtr> fonts = LanguageFonts::FontsA();
    for (const Effect& e : effects) {
        PageMainGame::ObjectList& list = page->*e.field;
        // The list is emptied before it is filled, so calling this again still leaves one entry
        // per language instead of a second set behind the first, which would go unused by index.
        list.clear();
        for (size_t i = 0; i < e.texts.size(); ++i) {
            Label* label = Text(e.name, holder, {0.5f, 0.5f}, {0, 0}, {440, 80}, 48, TextAlign::MiddleCenter,
                                e.color, e.texts[i]);
            // Fonts are matched to texts by index. If there are fewer fonts than languages, the
            // remaining labels keep their default font and nothing is read past the end of the
            // list.
            if (i < fonts.size()) label->font = fonts[i];
            // Shows for a moment, then removes itself and gives the markers their place back.
            label->gameObject()->AddComponent<DestroyParticle>()->timeMore = 1.6f;
            // Appended in the order of the texts, one for each, which is what keeps the list's
            // index equal to the language index.
            list.emplace_back(label->gameObject());
        }
    }
}

}  // namespace RunHud
