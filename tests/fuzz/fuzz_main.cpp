// Runs a fuzz target of the libFuzzer kind without libFuzzer, so it builds
// with the program's own compiler and runs under the sanitizers of the
// build it is part of: every seed of the corpus first, then a fixed number
// of inputs mutated from them by a seeded generator. The same seed gives the
// same inputs, so a failure found here is found again by the next run; the
// corpus is only read. With --keep=FILE every input is written to FILE
// before it runs, so after a crash FILE holds the input that caused it.
//
// Usage: FUZZ_TARGET [--runs=N] [--seed=N] [--max-len=N] [--keep=FILE] CORPUS_DIR...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Options {
    long runs = 1000;
    unsigned seed = 1;
    size_t max_len = 4096;
    std::string keep_path;
    std::vector<std::filesystem::path> corpora;
};

bool numberOption(const std::string& arg, const std::string& name, long& value) {
    if (!arg.starts_with(name)) return false;
    value = std::stol(arg.substr(name.size()));
    return true;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long value = 0;
        if (numberOption(arg, "--runs=", value)) {
            options.runs = value;
        } else if (numberOption(arg, "--seed=", value)) {
            options.seed = static_cast<unsigned>(value);
        } else if (numberOption(arg, "--max-len=", value)) {
            options.max_len = static_cast<size_t>(std::max(1L, value));
        } else if (arg.starts_with("--keep=")) {
            options.keep_path = arg.substr(7);
        } else {
            options.corpora.emplace_back(arg);
        }
    }
    return options;
}

std::vector<std::pair<std::string, Bytes>> readCorpus(const std::vector<std::filesystem::path>& dirs) {
    std::vector<std::pair<std::string, Bytes>> seeds;
    for (const std::filesystem::path& dir : dirs) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        // Directory order differs between file systems; the runs must not.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            seeds.emplace_back(file.string(), Bytes(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return seeds;
}

// Bytes a reader of numbers and lines is most likely to trip over.
constexpr uint8_t kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '\r', '\n', 0x1A, ',',  '"',  ' ',
                                    '-',  '+',  '.',  'E',  'D',  '0',  '9',  0x81, 0x9F, 0xE0, 0xFC};

class Mutator {
public:
    Mutator(unsigned seed, size_t max_len) : random_(seed), max_len_(max_len) {}

    Bytes mutate(const Bytes& seed, const Bytes& other) {
        Bytes data = seed;
        const int steps = 1 + below(4);
        for (int i = 0; i < steps; ++i) step(data, other);
        if (data.size() > max_len_) data.resize(max_len_);
        return data;
    }

private:
    void step(Bytes& data, const Bytes& other) {
        const size_t at = data.empty() ? 0 : below(data.size());
        switch (below(7)) {
            case 0:
                if (!data.empty()) data[at] ^= static_cast<uint8_t>(1u << below(8));
                break;
            case 1:
                if (!data.empty()) data[at] = kInteresting[below(std::size(kInteresting))];
                break;
            case 2:
                data.insert(data.begin() + static_cast<long>(at),
                            kInteresting[below(std::size(kInteresting))]);
                break;
            case 3:
                if (!data.empty()) {
                    const size_t length = 1 + below(std::min<size_t>(data.size() - at, 64));
                    data.erase(data.begin() + static_cast<long>(at),
                               data.begin() + static_cast<long>(at + length));
                }
                break;
            case 4:
                if (!data.empty()) {
                    const size_t length = 1 + below(std::min<size_t>(data.size() - at, 64));
                    const Bytes chunk(data.begin() + static_cast<long>(at),
                                      data.begin() + static_cast<long>(at + length));
                    data.insert(data.begin() + static_cast<long>(below(data.size() + 1)), chunk.begin(),
                                chunk.end());
                }
                break;
            case 5:
                data.resize(at);
                break;
            default:
                // Splicing another seed's tail keeps whole records together.
                if (!other.empty()) {
                    const size_t from = below(other.size());
                    data.resize(at);
                    data.insert(data.end(), other.begin() + static_cast<long>(from), other.end());
                }
                break;
        }
    }

    size_t below(size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
    }

    std::mt19937 random_;
    size_t max_len_ = 4096;
};

void runOne(const Options& options, const Bytes& input) {
    if (!options.keep_path.empty()) {
        std::ofstream(options.keep_path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    const std::vector<std::pair<std::string, Bytes>> seeds = readCorpus(options.corpora);
    if (seeds.empty()) {
        std::fprintf(stderr, "no seed inputs: name a corpus directory\n");
        return 2;
    }
    for (const auto& [name, bytes] : seeds) {
        std::fprintf(stderr, "seed %s\n", name.c_str());
        runOne(options, bytes);
    }
    Mutator mutator(options.seed, options.max_len);
    std::mt19937 pick(options.seed);
    for (long run = 0; run < options.runs; ++run) {
        const Bytes& seed = seeds[pick() % seeds.size()].second;
        const Bytes& other = seeds[pick() % seeds.size()].second;
        runOne(options, mutator.mutate(seed, other));
    }
    std::fprintf(stderr, "%zu seeds and %ld mutated inputs read without a fault\n", seeds.size(),
                 options.runs);
    return 0;
}
