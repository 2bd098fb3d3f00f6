// The coin value and count, the pooled pick-up effects and the item hook of the piece builder.
#include "run/items/RunItems.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "run/items/CheckUsingDouble.h"
#include "run/items/HighItemsController.h"
#include "run/items/ItemInformation.h"
#include "run/scenery/SetValueDD.h"
#include "run/track/PieceBuilder.h"
#include "run/scenery/PlayParticle.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;

namespace {

HighItemsController* Pools() {
    // Gives null when the pool object or its controller is missing, and the effect methods then
    // show nothing.
    return Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
}

// Picks the first effect that is not playing. Empty references are skipped, and null means that
// every usable effect is busy.
PlayParticle* FreeEffect(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& o : pool) {
        if (!o) continue;
        auto* effect = o->GetComponent<PlayParticle>();
        if (effect && !effect->IsPlay()) return effect;
    }
    return nullptr;
}

void PlayAt(const std::vector<Ref<GameObject>>& pool, Vector3 point, bool isCoins, bool playAudio) {
    PlayParticle* effect = FreeEffect(pool);
    // The pool does not grow: with all effects busy, this one is dropped.
    if (!effect) return;
    // The object is switched on and placed before Play, so the effect starts at the new point.
    effect->gameObject()->SetActive(true);
    effect->transform()->SetPosition(point);
    effect->Play(isCoins, playAudio);
}

}  // namespace

void RunItems::Install() {
    // The hook copies the piece's item settings onto each object it is given, so the item
    // components can read them without the piece data.
    PieceBuilder::SetItemHook([](GameObject* go, const PieceItem& item) {
        auto* info = go->AddComponent<ItemInformation>();
        info->typeItem = static_cast<TypeItems>(item.typeItem);
        info->percentShow = item.percentShow;
        info->speedMove = item.speedMove;
        info->speedRotate = item.speedRotate;
        info->heightItem = item.heightItem;
        Transform* mesh = go->transform()->Find("Mesh");
        // The mesh is optional; without it meshShow stays unset and no double-coin look is added.
        if (mesh) info->meshShow = mesh->gameObject();
        // Every coin wears the double-coin look while double coins run.
        if (mesh && info->typeItem == TypeItems::coin) mesh->gameObject()->AddComponent<CheckUsingDouble>();
        // A gate marker dips the camera as the hero passes through it.
        if (info->typeItem == TypeItems::nextGate) info->pointFllow = go;
    });
}

int RunItems::CoinValue() {
    // With double coins running and a multiplier of 3, a coin is worth 2 * 2 * 3 = 12.
    return 2 * (Modules::useDouble ? 2 : 1) * Modules::xDiamondSecretBox;
}

void RunItems::CollectCoin(bool fromMagnet) {
    // The value is read once, so the total and all task reports of this coin use the same amount.
    const int v = CoinValue();
    // A run's coins cannot pass what an int holds, however long the run.
    const long long sum = static_cast<long long>(Modules::coinPlayer) + v;
    Modules::coinPlayer = sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
    if (Modules::textCoinPlay) Modules::textCoinPlay->text = std::to_string(Modules::coinPlayer);
    const float f = static_cast<float>(v);
    TaskData::Report(fromMagnet ? TaskEvent::magnetCoin : TaskEvent::coinPickup, f);
    // These come on top of the pickup report, so one coin taken during a jetpack flight counts for
    // two task events.
    if (Modules::useRocket) TaskData::Report(TaskEvent::jetpackCoin, f);
    if (Modules::useBoat) TaskData::Report(TaskEvent::boatCoin, f);
    // Each collected coin sets this counter back to zero.
    TaskData::countScoreNoDiamond = 0;
}

void RunItems::LoseCoinTasks(int loss) {
    // Losses are reported as negative amounts, so a jetpackCoin task gives back progress that
    // CollectCoin added.
    const float l = -static_cast<float>(loss);
    TaskData::Report(TaskEvent::coinLoss, l);
    if (Modules::useRocket) TaskData::Report(TaskEvent::jetpackCoin, l);
}

// Losing 8 with 5 coins in hand leaves 0, while the tasks and the message still get the full 8.
void RunItems::LoseCoins(int loss) {
    Modules::coinPlayer -= loss;
    LoseCoinTasks(loss);
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
    if (Modules::textCoinPlay) Modules::textCoinPlay->text = std::to_string(Modules::coinPlayer);
    if (GameObject* message = ShowMessage(Modules::mesDiamondDeduction.get()))
        if (auto* amount = message->GetComponent<SetValueDD>()) amount->SetValue(loss, true);
}

// The first free effect is hung on the parent at its origin, so it moves along with it, unlike the
// other effects, which are placed at a point.
void RunItems::PlayEffectCoin(GameObject* parent) {
    HighItemsController* pools = Pools();
    if (!pools || !parent) return;
    for (const Ref<GameObject>& o : pools->listParCoins) {
        if (!o) continue;
        auto* ps = o->GetComponent<ParticleSystem>();
        // An entry without a ParticleSystem counts as free and is only moved and switched on.
        if (ps && ps->isPlaying()) continue;
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->localPosition = {0, 0, 0};
        o->SetActive(true);
        if (ps) ps->Play();
        return;
    }
}

void RunItems::PlayEffectEatCoins(Vector3 point) {
    if (HighItemsController* pools = Pools()) PlayAt(pools->listParEatCoins, point, true, true);
}

void RunItems::PlayEffectEatItems(Vector3 point, bool playAudio) {
    if (HighItemsController* pools = Pools()) PlayAt(pools->listParEatItems, point, false, playAudio);
}

void RunItems::PlayEffectBoom(Vector3 point) {
    if (HighItemsController* pools = Pools()) PlayAt(pools->listParBoom, point, false, true);
}

// GetXScoreNow parses this text, so the single character before the number has to stay.
void RunItems::UpdateXPointText() {
    if (Modules::textXPointPlay) Modules::textXPointPlay->text = "x" + std::to_string(Modules::xPointPlayer);
}

int RunItems::GetXScoreNow() {
    if (!Modules::textXPointPlay) return 0;
    const std::string& shown = Modules::textXPointPlay->text;
    // substr(1) drops the leading "x", so "x12" gives 12. The empty check must come first, since
    // substr(1) on an empty view throws.
    return shown.empty() ? 0 : Modules::IntParseFast(std::string_view(shown).substr(1));
}

// Each call makes a new panel that is destroyed after timeDestroy, so nothing has to be returned
// to a pool. A panel without the TextXPoint label still shows, just without the number.
void RunItems::ShowPanelEffectAddPoint(int pointAdd, Vector3 location, GameObject* parent,
                                       float timeDestroy) {
    if (!Modules::panelEffectAddPoint) return;
    GameObject* panel = Instantiate(Modules::panelEffectAddPoint.get(), location, Quaternion::identity());
    if (parent) panel->transform()->SetParent(parent->transform(), false);
    if (Transform* t = panel->transform()->Find("TextXPoint"))
        if (auto* label = t->gameObject()->GetComponent<Label>())
            label->text = "+" + std::to_string(pointAdd);
    World::Get().Destroy(panel, timeDestroy);
}

// The copy is returned so the caller can fill it in, as LoseCoins does with the amount; it is null
// when there is no template. The caller of this method also decides when the copy goes away.
GameObject* RunItems::ShowMessage(const GameObject* message) {
    if (!message) return nullptr;
    Transform* parent = Modules::containMesBoom ? Modules::containMesBoom->transform() : nullptr;
    GameObject* copy = Instantiate(message, parent, false);
    if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
    return copy;
}

void RunItems::UpdateSpeedScoreBooster() {
    static constexpr float kFloors[] = {0.8f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f};
    // The floors start at the second booster: a count of 2 gives 0.8 and 8 gives 1.15. Counts
    // outside 2 to 8 change nothing.
    const int n = Modules::countScoreUse - 2;
    if (n < 0 || n >= static_cast<int>(std::size(kFloors))) return;
    // The speed is only ever raised here, so a run already faster than the floor keeps its pace.
    if (Modules::speedGame < kFloors[n]) Modules::speedGame = kFloors[n];
}
