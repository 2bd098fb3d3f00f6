// Fuzz targets for the text readers: input scripts (a file from the command line), piece files
// and bundles (data from the game's server), the piece version reply, label text with colour
// tags (players' names come from outside), pose clips and the gear catalogue.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/run/GearData.h"
#include "engine/anim/PoseClip.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/text/RichText.h"
#include "fuzz/FuzzTargets.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceData.h"

namespace fuzz {

namespace {

std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of a reader: reported and stopped, so libFuzzer keeps the input.
void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace

void InputScriptTarget(const uint8_t* data, size_t size) {
    engine::InputScript script;
    std::string error;
    bool parsed = script.Parse(Text(data, size), &error);
    Require(parsed || !error.empty(), "a refused script gives no reason");
    if (!parsed) return;
    // Played for ten seconds of frames, with presses that find no button.
    engine::InputScript::SetPressHandler([](std::string_view) { return false; });
    engine::Input::Reset();
    for (int frame = 1; frame <= 600 && !script.finished(); ++frame) {
        engine::Input::BeginFrame();
        script.Play(frame / 60.0);
    }
    engine::Input::Reset();
}

void PieceDataTarget(const uint8_t* data, size_t size) {
    PieceBundle bundle;
    std::string error;
    bool parsed = PieceData::Parse(Text(data, size), "fuzz", bundle, error);
    Require(parsed || !error.empty(), "a refused piece file gives no reason");
}

void VersionReplyTarget(const uint8_t* data, size_t size) {
    int version = 0;
    CreatePoolTerrains::ReadVersion(Text(data, size), version);
}

void BundleTarget(const uint8_t* data, size_t size) {
    // A downloaded bundle is parsed and every piece built into a template, as the pools do.
    PieceBundle bundle;
    std::string error;
    if (!PieceData::Parse(Text(data, size), "the downloaded terrain bundle", bundle, error)) return;
    engine::World::Reset();
    for (const PieceRecord& piece : bundle.pieces) PieceBuilder::BuildTemplate(piece);
    engine::World::Get().Step(1.0 / 60);
    engine::World::Reset();
}

void RichTextTarget(const uint8_t* data, size_t size) {
    std::string_view text = Text(data, size);
    engine::RichText rich = engine::RichText::Parse(text);
    for (const auto& run : rich.runs)
        Require(run.begin <= run.end && run.end <= rich.plain.size(), "a colour run outside the text");
    // Outside text, escaped, shows exactly as it was written.
    Require(engine::RichText::Parse(engine::RichText::Escape(text)).plain == text,
            "escaped text does not show as written");
}

void PoseClipTarget(const uint8_t* data, size_t size) {
    engine::PoseClip clip;
    std::string error;
    if (!engine::PoseClip::Parse(Text(data, size), clip, error)) return;
    for (const auto& track : clip.tracks) {
        for (float t : {-1.0f, 0.0f, 0.37f, 1.0f, 2.0f}) {
            engine::Vector3 p;
            engine::Quaternion q;
            engine::PoseClip::Sample(track, t, p, q);
        }
    }
}

void GearCatalogueTarget(const uint8_t* data, size_t size) {
    GearCatalogue catalogue;
    std::string error;
    bool parsed = GearData::Parse(Text(data, size), "fuzz", catalogue, error);
    Require(parsed || !error.empty(), "a refused catalogue gives no reason");
    if (!parsed) return;
    for (const GearEntry& e : catalogue.entries) {
        Require(catalogue.Find(e.kind, e.code) != nullptr, "an entry is not found by its own code");
        catalogue.OfKind(e.kind);
        e.Color("trim");
    }
    for (const GearPlacement& p : catalogue.placements) catalogue.PlacementsOf(p.model);
}

}  // namespace fuzz
