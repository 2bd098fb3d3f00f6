// The fuzz targets: each one feeds arbitrary bytes through one of the readers the game points at
// outside data (input scripts, piece files and bundles, server replies, stored values, label
// text) or hold the game's data (poses, the gear catalogue). libFuzzer drives them in the fuzz build
// (tools/fuzz); the replay test runs the saved inputs through the same functions in the normal test build, so
// what a fuzzer once found stays found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using TargetFn = void (*)(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;  // also the folder of its inputs under tests/fuzz/corpus and regressions
    TargetFn run;
};

void InputScriptTarget(const uint8_t* data, size_t size);
void PieceDataTarget(const uint8_t* data, size_t size);
void VersionReplyTarget(const uint8_t* data, size_t size);
void BundleTarget(const uint8_t* data, size_t size);
void StoredValuesTarget(const uint8_t* data, size_t size);
void TamperCheckTarget(const uint8_t* data, size_t size);
void RichTextTarget(const uint8_t* data, size_t size);
void PoseClipTarget(const uint8_t* data, size_t size);
void GearCatalogueTarget(const uint8_t* data, size_t size);
void BoardReplyTarget(const uint8_t* data, size_t size);
void PictureTarget(const uint8_t* data, size_t size);

const std::vector<Target>& AllTargets();

}  // namespace fuzz
