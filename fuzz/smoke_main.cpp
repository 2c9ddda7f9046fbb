// The fuzz smoke run: a fuzz target built without libFuzzer, in the sanitised test build, that feeds it every
// file of its committed corpus and then, for the seconds given, random mutations of them (bytes flipped, set to
// edge values, inserted, removed, repeated, and pieces of two inputs spliced). It finds what breaks on the
// corpus and near it within a test run; the coverage-guided search is `make fuzz`.
// Usage: fuzz_NAME_smoke SECONDS CORPUS_DIR [SEED]
// An input that kills the target is written to ./fuzz-smoke-crash-NAME first, for replay with the real fuzzer.
#include <csignal>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input being run, and where it goes if the run dies.
const Bytes* g_current = nullptr;
char g_crash_path[512] = "fuzz-smoke-crash";

void SaveCurrent() {
    if (!g_current) return;
    if (std::FILE* f = std::fopen(g_crash_path, "wb")) {
        std::fwrite(g_current->data(), 1, g_current->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz smoke: the input that failed is in %s (%zu bytes)\n", g_crash_path,
                     g_current->size());
    }
    g_current = nullptr;
}

extern "C" void OnAbort(int) {
    SaveCurrent();
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void Run(const Bytes& input) {
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_current = nullptr;
}

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    Bytes Mutate(const Bytes& a, const Bytes& b) {
        Bytes out = a;
        const int steps = 1 + Below(4);
        for (int s = 0; s < steps; ++s) Step(out, b);
        return out;
    }

private:
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    std::size_t At(const Bytes& v) { return v.empty() ? 0 : rng_() % v.size(); }

    void Step(Bytes& v, const Bytes& other) {
        static constexpr std::uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, '0', '9', '-', ';', '=', '\n'};
        switch (Below(v.empty() ? 2 : 8)) {
        case 0:  // insert a byte
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.empty() ? 0 : At(v)), static_cast<std::uint8_t>(rng_()));
            break;
        case 1: {  // splice: a piece of the other input
            if (other.empty()) break;
            const std::size_t from = At(other), n = 1 + rng_() % std::min<std::size_t>(other.size() - from, 64);
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.empty() ? 0 : At(v)),
                     other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        case 2: v[At(v)] ^= static_cast<std::uint8_t>(1u << Below(8)); break;
        case 3: v[At(v)] = kEdges[Below(static_cast<int>(sizeof kEdges))]; break;
        case 4: v[At(v)] = static_cast<std::uint8_t>(rng_()); break;
        case 5: {  // a 32-bit little-endian edge value, where the binary formats keep their counts and offsets
            static constexpr std::uint32_t kWords[] = {0, 1, 99, 100, 101, 255, 256, 1000, 0x7FFFFFFF, 0x80000000,
                                                       0xFFFFFFFF};
            const std::uint32_t w = kWords[Below(static_cast<int>(std::size(kWords)))];
            const std::size_t at = At(v);
            for (std::size_t k = 0; k < 4 && at + k < v.size(); ++k)
                v[at + k] = static_cast<std::uint8_t>(w >> (8 * k));
            break;
        }
        case 6: {  // remove a run
            const std::size_t from = At(v), n = 1 + rng_() % std::min<std::size_t>(v.size() - from, 16);
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        default: {  // repeat a run
            const std::size_t from = At(v), n = 1 + rng_() % std::min<std::size_t>(v.size() - from, 16);
            const Bytes run(v.begin() + static_cast<std::ptrdiff_t>(from),
                            v.begin() + static_cast<std::ptrdiff_t>(from + n));
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(from), run.begin(), run.end());
            break;
        }
        }
    }

    std::mt19937 rng_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS CORPUS_DIR [SEED]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const std::filesystem::path corpus_dir = argv[2];
    const std::uint32_t seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    // Absolute: a target may change its working folder.
    std::snprintf(g_crash_path, sizeof g_crash_path, "%s/fuzz-smoke-crash-%s",
                  std::filesystem::current_path().c_str(), name.c_str());
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(SaveCurrent);
#endif
    std::signal(SIGABRT, OnAbort);

    std::vector<Bytes> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(corpus_dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz smoke: no corpus in %s\n", corpus_dir.c_str());
        return 1;
    }
    for (const Bytes& input : corpus) Run(input);

    Mutator mutator(seed);
    std::mt19937 pick(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long long runs = static_cast<long long>(corpus.size());
    while (std::chrono::steady_clock::now() < end) {
        const Bytes& a = corpus[pick() % corpus.size()];
        const Bytes& b = corpus[pick() % corpus.size()];
        Run(mutator.Mutate(a, b));
        ++runs;
    }
    std::printf("fuzz smoke %s: %zu corpus inputs, %lld runs in all, seed %u: nothing found\n", name.c_str(),
                corpus.size(), runs, seed);
    return 0;
}
