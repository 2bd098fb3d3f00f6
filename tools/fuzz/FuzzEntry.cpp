// libFuzzer's entry for one target of tests/fuzz, chosen by name when the program is built.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {

fuzz::TargetFn target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const fuzz::Target& t : fuzz::AllTargets())
        if (t.name == ER_FUZZ_TARGET) target = t.run;
    if (!target) {
        std::fprintf(stderr, "fuzz: no target named %s\n", ER_FUZZ_TARGET);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target(data, size);
    return 0;
}
