// Filling the terrain pools. Every wait on the server is bounded: each request has a hard time
// limit, and a bundle that cannot be had falls back to the built-in pieces, so the loading bar
// always fills. An unreadable version reply keeps the stored version and the cache.
#include "run/track/CreatePoolTerrains.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "online/ServerRequest.h"
#include "run/track/PieceBuilder.h"
#include "run/track/TerrainInformation.h"
#include "state/LoadController.h"
#include "state/Modules.h"

using namespace engine;
namespace fs = std::filesystem;

// Obtains the terrain templates and builds every scene's pool from them, in two phases told apart
// by indexLoad. StartLoading either goes straight to CallStart or checks the server's version and
// then takes the bundle from memory, the cache or the server, with the built-in templates as the
// fallback. CallStart begins the second phase, in which FixedUpdate handles one sequence entry a
// step. GetPercent reports the progress of the current phase, and loadError carries the reason for
// a fallback or a failure to the loading screen through TerrainPool.
void CreatePoolTerrains::BindOperations(Operations<CreatePoolTerrains>& ops) {
    ops.Bind("StartLoading", &CreatePoolTerrains::StartLoading);
    ops.Bind("CallStart", &CreatePoolTerrains::CallStart);
    ops.Bind("StartLoadOnline", &CreatePoolTerrains::StartLoadOnline);
}

void CreatePoolTerrains::Awake() {
    // The pooled instances are children of this object, so they outlive a scene change together
    // with it.
    DontDestroyOnLoad(gameObject());
    indexLoad = 0;
}

// One usable handle is enough; a list of nothing but empty handles counts as having no templates.
bool CreatePoolTerrains::HasTemplates() const {
    return std::any_of(listTypeTerrain.begin(), listTypeTerrain.end(),
                       [](const ObjectRef& t) { return bool(t); });
}

void CreatePoolTerrains::StartLoading() {
    if (useLocalAsset) {
        CallStart();
        return;
    }
    // Matches the 0.1 that OnBundleProgress takes off, so the phase starts below zero and
    // GetPercent clamps it to 0.
    processLoad = -0.1f;
    StartRoutine(CheckVersionAsset());
}

float CreatePoolTerrains::GetPercent() const {
    // Nothing to build counts as built, never as 0/0.
    float p = indexLoad == 0    ? processLoad
              : totalObject > 0 ? static_cast<float>(runTime) / static_cast<float>(totalObject)
                                : 1.0f;
    return std::clamp(p, 0.0f, 1.0f);
}

// Removes each "version: " label, trims the rest and requires it to be one integer and nothing
// else. "version: 12" with a line break after it gives 12; "version: 12b" fails because parsing
// stops before the end, and "version:12" fails because the label without its space is not removed.
// A number too large for an int also fails. On failure `version` is left unchanged.
bool CreatePoolTerrains::ReadVersion(std::string_view reply, int& version) {
    if (reply.empty() || reply.find("version") == std::string_view::npos) return false;
    std::string rest(reply);
    for (size_t at; (at = rest.find("version: ")) != std::string::npos;) rest.erase(at, 9);
    auto first = rest.find_first_not_of(" \t\r\n");
    auto last = rest.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    std::string_view digits(rest.data() + first, last - first + 1);
    int v = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    version = v;
    return true;
}

// Both outcomes of the request lead on to StartLoadOnline, directly or through CallBack, so a
// failed version check does not stop the loading.
Routine CreatePoolTerrains::CheckVersionAsset() {
    return ServerRequest::Get(
        Modules::linkVersionData,
        [this](const ServerReply& reply) {
            int version = 0;
            if (ReadVersion(reply.text, version)) {
                CallBack(version);
                return;
            }
            // No trustworthy version: the stored one and the cache stay as they are.
            Debug::LogWarning("The terrain-bundle version could not be read (" +
                              (reply.ok() ? std::string("unexpected reply") : reply.error) +
                              "); the stored version is kept");
            StartLoadOnline();
        },
        {.timeLimit = requestTimeLimit});
}

void CreatePoolTerrains::CallBack(int version) {
    // A missing key reads as 0, so a first run clears the cache for any server version other than
    // 0. The cache goes before the new number is stored: if the process stops in between, the old
    // number remains and the next check clears again, instead of pairing the new number with the
    // old bundle.
    if (Settings::GetInt(kVersionKey, 0) != version) {
        ClearCache();
        Settings::SetInt(kVersionKey, version);
        Settings::Save();
    }
    StartLoadOnline();
}

void CreatePoolTerrains::StartLoadOnline() {
    LoadBundle();
}

void CreatePoolTerrains::OnBundleProgress(float progress) {
    // A finished download at 1.0 shows only 0.9; the last tenth comes when KeepBundle passes 1.1
    // after the bundle has been parsed. The loading screen therefore does not see a complete phase
    // while the text is still unchecked.
    processLoad = progress - 0.1f;
}

void CreatePoolTerrains::LoadBundle() {
    if (loadedBundle) {
        OnBundleProgress(1.1f);
        return;
    }
    IELoadBundle();
}

std::string CreatePoolTerrains::CachePath() {
    const std::string& data = Application::dataPath();
    // An empty path means no caching: ReadCacheFile, WriteCacheFile and ClearCache each return at
    // once on it.
    if (data.empty()) return {};
    return (fs::path(data) / "bundles" / kBundleName).string();
}

void CreatePoolTerrains::ClearCache() {
    std::string path = CachePath();
    if (path.empty()) return;
    std::error_code ec;
    // Removing a file that does not exist is not an error here, so an empty cache gives no
    // warning.
    fs::remove(path, ec);
    if (ec) Debug::LogWarning("The terrain-bundle cache could not be cleared: " + ec.message());
}

namespace {

// The terrain-piece pool as the screen sees it.
class TerrainPool final : public LoadController::Pool {
  public:
    Ref<CreatePoolTerrains> pool;
    void StartLoading() override { pool->StartLoading(); }
    float GetPercent() override { return pool->GetPercent(); }
    int GetIndexLoad() override { return pool->GetIndexLoad(); }
    void CallStart() override { pool->CallStart(); }
    // The pool names the case where it has no pieces at all; any other note is a fallback.
    bool HasFailed() override { return pool->loadError.rfind("No terrain pieces", 0) == 0; }
    std::string Problem() override { return pool->loadError; }
};

LoadController::Pool* FindTerrainPool(GameObject* carrier) {
    // One adapter serves every call: the returned pointer stays valid, but it refers to the
    // carrier asked for last.
    static TerrainPool access;
    access.pool = carrier->GetComponent<CreatePoolTerrains>();
    return access.pool ? &access : nullptr;
}

// The loading screen finds this pool through the finder it owns, not by naming this class.
[[maybe_unused]] const bool kPoolFinderSet = (LoadController::SetDefaultPoolFinder(FindTerrainPool), true);

}  // namespace

namespace {

bool ReadCacheFile(const std::string& path, std::string& text) {
    if (path.empty()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    auto size = fs::file_size(path, ec);
    // The size is checked before anything is read, so an oversized file never reaches memory. The
    // limit, 4 << 20 or 4194304 bytes, is the same one the download is given.
    if (ec || size > CreatePoolTerrains::kMaxBundleBytes) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!in.good() && !in.eof()) return false;
    text = buffer.str();
    return true;
}

// Written aside and renamed into place, so a crash never leaves half a bundle in the cache.
void WriteCacheFile(const std::string& path, const std::string& text) {
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string temp = path + ".part";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered data is pushed out first, so that a write error such as a full disk shows in
        // the check below. A failed write costs only the cache; the bundle in memory is still
        // used.
        out.flush();
        if (!out) {
            Debug::LogWarning("The terrain bundle could not be cached in " + path);
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        Debug::LogWarning("The terrain bundle could not be cached: " + ec.message());
        fs::remove(temp, ec);
    }
}

std::shared_ptr<const PieceBundle> ParseBundle(const std::string& text, const char* source,
                                               std::string& error) {
    auto bundle = std::make_shared<PieceBundle>();
    if (!PieceData::Parse(text, source, *bundle, error)) return nullptr;
    // A bundle that parses but holds nothing counts as a failure, so the caller refetches or falls
    // back instead of keeping it.
    if (bundle->pieces.empty()) {
        error = std::string(source) + " holds no pieces";
        return nullptr;
    }
    return bundle;
}

}  // namespace

// Tries the cache first and asks the server only when that gives no usable bundle. A cached file
// that does not parse is deleted and replaced in the same pass, so it cannot block later starts.
void CreatePoolTerrains::IELoadBundle() {
    std::string text, error;
    const std::string cachePath = CachePath();
    if (ReadCacheFile(cachePath, text)) {
        if (auto bundle = ParseBundle(text, "the cached terrain bundle", error)) {
            KeepBundle(std::move(bundle));
            return;
        }
        Debug::LogWarning(error + "; it is fetched again");
        ClearCache();
    }
    StartRoutine(ServerRequest::Get(
        Modules::linkLoadData + "Android/" + kBundleName,
        [this, cachePath](const ServerReply& reply) {
            if (!reply.ok()) {
                FallBack("the terrain bundle could not be downloaded (" + reply.error + ")");
                return;
            }
            std::string why;
            auto bundle = ParseBundle(reply.text, "the downloaded terrain bundle", why);
            if (!bundle) {
                FallBack(why);
                return;
            }
            // The text has been parsed by now, so a reply that is no bundle does not reach the
            // cache.
            WriteCacheFile(cachePath, reply.text);
            KeepBundle(std::move(bundle));
        },
        {.timeLimit = requestTimeLimit, .maxBytes = kMaxBundleBytes},
        [this](float progress) { OnBundleProgress(progress); }));
}

void CreatePoolTerrains::KeepBundle(std::shared_ptr<const PieceBundle> bundle) {
    loadedBundle = std::move(bundle);
    OnBundleProgress(1.1f);
}

void CreatePoolTerrains::FallBack(const std::string& why) {
    // Makes CallStart leave listTypeTerrain as it is, even if a bundle is held in memory.
    builtInFallback_ = true;
    if (HasTemplates()) {
        loadError = "The terrain pieces could not be updated: " + why + ". The built-in pieces are used.";
        Debug::LogWarning(loadError);
        // Completes the phase so that the loading can go on with the built-in templates. Without
        // templates the progress stays where it was, and HasFailed reports the failure.
        processLoad = 1.0f;
    } else {
        loadError = "No terrain pieces are available: " + why + ".";
        Debug::LogError(loadError);
    }
}

void CreatePoolTerrains::CallStart() {
    // From here on GetPercent measures built entries instead of the bundle's progress.
    indexLoad = 1;
    if (!useLocalAsset && loadedBundle && !builtInFallback_) {
        // A name the bundle lacks keeps its built-in template rather than leaving a hole in a pool.
        std::vector<ObjectRef> builtIn = std::move(listTypeTerrain);
        listTypeTerrain.clear();
        // The new list follows listNameTerrain, one entry per name, and an entry stays empty when
        // neither the bundle nor the built-in list has that name.
        for (const std::string& name : listNameTerrain) {
            if (const PieceRecord* record = loadedBundle->LoadAsset(PieceData::AssetPath(name))) {
                listTypeTerrain.emplace_back(PieceBuilder::BuildTemplate(*record));
                continue;
            }
            ObjectRef fallback;
            for (const ObjectRef& t : builtIn)
                if (t && t->name() == name) fallback = t;
            if (!fallback) Debug::LogWarning("The terrain bundle has no piece '" + name + "'");
            listTypeTerrain.push_back(fallback);
        }
    }
    indexI = indexJ = totalObject = runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    // A total of 0 is not an error: there is nothing to build, and GetPercent reports 1.
    if (!HasTemplates() && totalObject > 0) {
        loadError = "No terrain pieces are available to build.";
        Debug::LogError(loadError);
    }
    mesStart = true;
}

void CreatePoolTerrains::FixedUpdate() {
    if (!mesStart || runTime >= totalObject || !HasTemplates()) return;
    // Scenes with empty sequences add an empty pool and take no step.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[indexI].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        ++indexI;
    }
    // The index is valid because runTime < totalObject means an entry is still to come, so the
    // loop above has stopped at a scene that is not empty.
    const auto& sequence = listSceneTerrain[indexI].listTerrain;
    const std::string& code = sequence[indexJ];
    ObjectRef copy;
    for (const ObjectRef& t : listTypeTerrain) {
        auto* info = t ? t->GetComponent<TerrainInformation>() : nullptr;
        if (!info || info->codeTerrain != code) continue;
        GameObject* instance = Instantiate(t.get(), transform());
        instance->GetComponent<TerrainInformation>()->GetStart();
        instance->SetActive(false);
        copy = instance;
        break;
    }
    // An entry whose code matches no template is stored as an empty handle, which keeps the pool's
    // positions in line with the sequence. It also counts in runTime, or the progress would never
    // reach 1.
    listTerrainNow.push_back(copy);
    ++runTime;
    ++indexJ;
    // With scenes of 3, 0 and 2 codes the total is 5: step 3 closes the first pool, step 4 adds
    // the empty second one before it builds, and step 5 closes the third.
    if (indexJ >= static_cast<int>(sequence.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow.clear();
        ++indexI;
        indexJ = 0;
    }
    if (runTime >= totalObject) {
        // Trailing scenes with empty sequences still get their (empty) pool.
        while (static_cast<int>(listUseTerrain.size()) < static_cast<int>(listSceneTerrain.size()))
            listUseTerrain.emplace_back();
    }
}
