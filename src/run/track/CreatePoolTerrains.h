// CreatePoolTerrains: the terrain-piece pools, filled once behind the loading screen and kept for
// the life of the process. Phase 0 makes the piece templates available (built in, or the terrain
// bundle from the game's server with its version check and a cache in the data folder); phase 1
// makes one switched-off instance per sequence entry of every scene, one per physics step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "run/track/ListCodeTerrain.h"
#include "run/track/ListUseTerrain.h"
#include "run/track/PieceData.h"

class CreatePoolTerrains : public engine::Behaviour<CreatePoolTerrains> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static constexpr const char* kBundleName = "terrainsdata";
    static constexpr const char* kVersionKey = "AssetVersion";
    static constexpr size_t kMaxBundleBytes = size_t{4} << 20;

    std::vector<std::string> listNameTerrain;
    std::vector<ObjectRef> listTypeTerrain;
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<ObjectRef> listTerrainNow;
    int indexLoad = 0;
    float processLoad = 0;
    bool useLocalAsset = true;
    // Hard limit on each request to the server, in seconds.
    float requestTimeLimit = 15;
    // Why the pieces are not the ones asked for (bundle unavailable: built-in pieces are used),
    // or why there are none at all; empty when all went as planned. The loading screen shows it.
    std::string loadError;

    // The loaded terrain bundle, kept for the process (a second load uses it at once).
    static inline std::shared_ptr<const PieceBundle> loadedBundle;

    void Awake() override;
    void FixedUpdate() override;

    // The loading screen's operations.
    void StartLoading();
    int GetIndexLoad() const { return indexLoad; }
    // The progress of the current phase, 0 to 1; exactly 1 once the phase is complete.
    float GetPercent() const;
    void CallStart();

    // End of the version check with the server's version.
    void CallBack(int version);
    void StartLoadOnline();
    void LoadBundle();
    void OnBundleProgress(float progress);

    // The version in a reply of the version script ("version: 12"); false when there is none.
    static bool ReadVersion(std::string_view reply, int& version);
    // The bundle's cache file in the data folder, or empty when there is no data folder.
    static std::string CachePath();
    static void ClearCache();

    static void BindOperations(engine::Operations<CreatePoolTerrains>& ops);

  private:
    engine::Routine CheckVersionAsset();
    void IELoadBundle();
    void KeepBundle(std::shared_ptr<const PieceBundle> bundle);
    void FallBack(const std::string& why);
    bool HasTemplates() const;

    bool builtInFallback_ = false;
};
