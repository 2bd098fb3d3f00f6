// TerrainController: the track. The hero stays near the origin and the world comes to it: each
// frame this component works out the run speed, moves every laid-out piece toward negative z,
// hands the rearmost piece back to its pool once it is far enough behind and lays a fresh one
// at the front, turns the world at crossroads and counts the score. It also switches between
// normal, bonus-road and temple scenes, lays the track out for a run from the stored resume
// point and tells where the next run should start. It lives on the main camera's object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/Crossroads.h"
#include "run/track/TerrainInformation.h"
#include "state/TrackProgressSource.h"

class TerrainController : public engine::Behaviour<TerrainController>, public TrackProgressSource {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using PieceRef = engine::Ref<TerrainInformation>;

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    std::vector<int> listIndexScenesTemple;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    // With runFront 1, entry 0 is the rearmost piece and the last entry the frontmost.
    std::vector<PieceRef> listShowTerrain;
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15;
    ObjectRef effectAvatar;
    ObjectRef containEffectAvatar;
    engine::Ref<CreatePoolTerrains> poolTerrains;
    ObjectRef fakeFogWater;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    int indexMarkPoint = 0;
    bool changeScoreTop = false;
    float oldTimeEffect = 0;
    float oldTimeLoad = -0.2f;
    bool checkFakeWaterBefore = false;

    // A short rival-passed effect with the rival's picture and text (at most one per 0.2 s).
    void CreateEffectAvatar(const engine::SpritePtr& sprite, const std::string& text);
    // Fetches a competitor's picture into the competitor marker (at most one per 0.2 s).
    engine::Routine LoadImage(std::string url);

    void Awake() override;
    void LateUpdate() override;

    // Scene switches.
    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void SetTempleScene();

    // Chooses, places and arms the next piece; handleSafe spreads the arming over later frames.
    void AddNewTerrain(bool handleSafe);

    // Where the next run should start: scene, sequence position, z of the first piece, ground
    // height under the hero (the codes are left in listCodeTerrain).
    TrackProgress GetPointRunTerrain();
    void GetListCodeTerrainNow();
    TrackProgress GetTrackProgress() override;

    void SetSkyBox(const engine::MaterialPtr& material);

    // The hero's sideways swipe at a crossroads: a ray from `origin` (the hero's ray point) along
    // `direction`, with no length limit; a crossroads trigger hit starts the world's turn (left
    // when the direction is exactly the left unit vector). Whether a turn now runs.
    static bool CheckCrossroads(engine::Vector3 origin, engine::Vector3 direction);
    static void SetRunCrossroads(const Crossroads& crossroads, bool left);

    // Delayed calls by name that schedule themselves again.
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    static void BindOperations(engine::Operations<TerrainController>& ops);

  private:
    struct SceneLook {
        bool fakeCity = false;
        bool fakeTemple = false;
        engine::MaterialPtr sky;
        engine::Color fogColor;
        float fogTempleX = 0;
        float fogTempleY = 0;
        bool resetColorTemple = false;
        int extraShow = 0;
    };

    const std::vector<engine::Ref<engine::GameObject>>* ScenePool(int scene) const;
    int SequenceLength(int scene) const;
    void HideAllPieces();
    void ApplyLook(const SceneLook& look);
    void LayOut(int count);
    int RandomEntry(const std::vector<int>& list, const char* kind) const;
    TerrainInformation* ChooseSubstitute(TerrainInformation* fallback);
    void PlaceFogLayer(const TerrainInformation* piece);
    void TurnBonusRoadRound(bool handleSafe);
    void GameOverSlide();
    void CrossroadsStep(float dt);
    // The score's task events, praise texts, score label and rival markers, with this frame's
    // increment (TerrainControllerScore.cpp).
    void ScoreEvents(float s);
    void ShowPraise(const std::vector<engine::Ref<engine::GameObject>>& templates, bool& shown,
                    const engine::AudioClipPtr& voice);
    void UpdateCompetitor();
};
