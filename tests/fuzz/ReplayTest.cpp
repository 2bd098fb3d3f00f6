// Replays every saved fuzz input (the seeds under corpus/ and the finds under regressions/)
// through its target in the normal test build, so a fault a fuzzer found once cannot return
// unseen. A target aborts on a broken promise; the sanitizers catch the rest.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(std::string_view target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        fs::path dir = fs::path(ER_SOURCE_DIR) / "tests" / "fuzz" / kind / std::string(target);
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

class FuzzReplayTest : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplayTest, SavedInputsRunCleanly) {
    const fuzz::Target& target = GetParam();
    auto files = InputsOf(target.name);
    EXPECT_FALSE(files.empty()) << "no seed inputs for " << target.name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // A find whose fault is not mended yet (see regressions/README.md).
        if (file.filename().string().starts_with("disabled-")) {
            std::printf("skipped, fault not mended yet: %s\n", file.string().c_str());
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, testing::ValuesIn(fuzz::AllTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
