// The obstacle hook of the piece builder.
#include "run/hero/RunBarriers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/hero/BarrierController.h"
#include "run/hero/BarrierInformation.h"
#include "run/track/PieceBuilder.h"

using namespace engine;

// Registers one callback that the piece builder runs for an obstacle it builds. The callback adds
// a BarrierController to the obstacle's object, copies the file's values and extra objects into
// it, then walks the shapes in step with the object's children to mark liveries and add a
// BarrierInformation to solid shapes. The horn is captured by value, so the hook keeps its own
// handle after Install returns.
void RunBarriers::Install(AudioClipPtr horn) {
    PieceBuilder::SetObstacleHook(
        [horn](GameObject* go, const PieceObstacle& o, const PieceBuilder::ObstacleExtras& extras) {
            auto* barrier = go->AddComponent<BarrierController>();
            for (GameObject* other : extras.other) barrier->objectOther.emplace_back(other);
            for (GameObject* more : extras.more) barrier->objectMore.emplace_back(more);
            barrier->lengthBarrier = o.length;
            barrier->percentShow = o.percentShow;
            barrier->speedMove = o.speedMove;
            barrier->farMoreHide = o.farMoreHide;
            barrier->percentPlay = o.percentPlay;
            if (o.kind == "MonoTrain" || o.kind == "GroundTrain") barrier->audioHorn = horn;
            Transform* t = go->transform();
            if (Transform* lights = t->Find("Lights")) barrier->listLights = lights->gameObject();

            // The obstacle's children are its shapes that are not lights, in file order.
            int child = 0;
            for (const PieceShape& s : o.shapes) {
                if (s.light) continue;
                if (child >= t->childCount()) break;
                // The child index moves on for each shape that is not a light, before the solid
                // test. Shapes solid, light, trigger, solid therefore pair with children 0, none,
                // 1 and 2.
                GameObject* shape = t->GetChild(child++)->gameObject();
                if (s.livery) barrier->listMaterials.emplace_back(shape);
                // A livery shape is listed above even when it is not solid.
                if (!s.solid || s.trigger) continue;
                auto* info = shape->AddComponent<BarrierInformation>();
                info->supportSkis = s.supportSkis;
                info->typeBarrier = static_cast<TypeBarrier>(s.typeBarrier);
                info->typeFalling = static_cast<TypeFalling>(s.typeFalling);
                info->isWallLeft = s.isWallLeft;
                info->isWallRight = s.isWallRight;
                info->neverDestroy = s.neverDestroy;
                // Leads from the touched shape back to the whole obstacle.
                info->parentBarrier = go;
            }
        });
}
