#pragma once

// One fuzz target: a function fed arbitrary bytes that must neither crash, hang nor break a promise
// of the code it drives (it aborts when one is broken).
//
//   REEF_FUZZ_TARGET(SaveDocument) { ...data, size...; return 0; }
//
// Built by scripts/fuzz with clang as a libFuzzer program (REEF_LIBFUZZER: the target alone,
// behind LLVMFuzzerTestOneInput); built into tests_fuzz, every target registers itself by name and
// FuzzCorpusTests feeds it each file of tests/fuzz/corpus/<name>/ and tests/fuzz/regressions/<name>/.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string name;
    Entry entry;
};

std::vector<Target>& Targets();

struct Registration {
    Registration(const char* name, Entry entry) { Targets().push_back({name, entry}); }
};

// A broken promise: say which, and stop so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

}  // namespace Fuzz

#ifdef REEF_LIBFUZZER
#define REEF_FUZZ_TARGET(name)                                                                        \
    static int Fuzz##name(const uint8_t* data, size_t size);                                          \
    std::vector<Fuzz::Target>& Fuzz::Targets() {                                                      \
        static std::vector<Fuzz::Target> targets;                                                     \
        return targets;                                                                               \
    }                                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return Fuzz##name(data, size); } \
    static int Fuzz##name(const uint8_t* data, size_t size)
#else
#define REEF_FUZZ_TARGET(name)                                                                        \
    static int Fuzz##name(const uint8_t* data, size_t size);                                          \
    static const Fuzz::Registration fuzzRegistration##name(#name, &Fuzz##name);                       \
    static int Fuzz##name(const uint8_t* data, size_t size)
#endif
