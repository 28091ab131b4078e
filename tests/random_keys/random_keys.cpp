// Random keys for the program, and the documents they meet.
//
//   velna_random_keys keys SEED COUNT   a key script of COUNT random keys
//   velna_random_keys fixture DIR       the files of a run's data drive
//
// The keys are a weighted mix of everything a keyboard gives: cursor and
// editing keys most often (they move through every screen), answers to the
// one-key questions, function keys, digits and number characters, letters,
// half-width katakana, two-byte characters, the clipboard's keys and, now
// and then, the clock moving on. The same seed always gives the same script. Every 200 keys a
// snap named after the count of keys so far marks the progress.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/calculation.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "tools/document_file.h"

namespace {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    size_t below(size_t n) { return static_cast<size_t>(next() % n); }

private:
    uint64_t state_;
};

struct TokenGroup {
    int weight = 0;
    std::vector<std::u8string_view> tokens;  // UTF-8, as the key script is read
};

// Characters are written as quoted texts, one key each.
const std::vector<TokenGroup>& tokenGroups() {
    static const std::vector<TokenGroup> groups = {
        {30, {u8"UP", u8"DOWN", u8"LEFT", u8"RIGHT"}},
        {14, {u8"ENTER"}},
        {6, {u8"ESC"}},
        {8,
         {u8"TAB", u8"BS", u8"DEL", u8"INS", u8"HOME", u8"HELP", u8"END", u8"ROLLUP", u8"ROLLDOWN",
          u8"SPACE"}},
        {12, {u8"F1", u8"F2", u8"F3", u8"F4", u8"F5", u8"F6", u8"F7", u8"F8", u8"F9", u8"F10"}},
        {3,
         {u8"S-F1", u8"S-F2", u8"S-F3", u8"S-F4", u8"S-F5", u8"S-F6", u8"S-F7", u8"S-F8", u8"S-F9",
          u8"S-F10"}},
        {8,
         {u8"\"Y\"", u8"\"N\"", u8"\"y\"", u8"\"n\"", u8"\"R\"", u8"\"Q\"", u8"\"S\"", u8"\"ﾝ\"", u8"\"ﾀ\""}},
        {14,
         {u8"\"0\"", u8"\"1\"", u8"\"2\"", u8"\"3\"", u8"\"4\"", u8"\"5\"", u8"\"6\"", u8"\"7\"", u8"\"8\"",
          u8"\"9\"", u8"\".\"", u8"\"-\"", u8"\"+\"", u8"\"E\""}},
        {6, {u8"\"A\"", u8"\"B\"", u8"\"C\"", u8"\"D\"", u8"\"K\"", u8"\"L\"",   u8"\"P\"",
             u8"\"X\"", u8"\"Z\"", u8"\"a\"", u8"\"z\"", u8"\"*\"", u8"\"?\"",   u8"\"\\\\\"",
             u8"\":\"", u8"\"/\"", u8"\"^\"", u8"\"_\"", u8"\",\"", u8"\"\\\"\""}},
        {3, {u8"\"ｱ\"", u8"\"ｶ\"", u8"\"ﾃ\"", u8"\"ﾞ\"", u8"\"ｰ\"", u8"\"ﾅ\""}},
        {3, {u8"\"漢\"", u8"\"字\"", u8"\"あ\"", u8"\"○\"", u8"\"ー\"", u8"\"Ⅱ\"", u8"\"　\""}},
        {2, {u8"C-V", u8"S-INS", u8"C-C"}},
        {1, {u8"WAIT:1", u8"WAIT:30", u8"WAIT:61"}},
    };
    return groups;
}

constexpr long SNAP_EVERY_KEYS = 200;

void printKeys(uint64_t seed, long count) {
    Random random(seed);
    const std::vector<TokenGroup>& groups = tokenGroups();
    int total = 0;
    for (const TokenGroup& group : groups) total += group.weight;
    for (long i = 0; i < count; ++i) {
        int pick = static_cast<int>(random.below(static_cast<size_t>(total)));
        for (const TokenGroup& group : groups) {
            if (pick < group.weight) {
                const std::u8string_view token = group.tokens[random.below(group.tokens.size())];
                std::cout.write(reinterpret_cast<const char*>(token.data()),
                                static_cast<std::streamsize>(token.size()));
                break;
            }
            pick -= group.weight;
        }
        std::cout << ((i + 1) % 16 == 0 ? '\n' : ' ');
        // A snap now and then tells the runner how far the program read
        // before it ended by itself.
        if ((i + 1) % SNAP_EVERY_KEYS == 0) std::cout << "SNAP:k" << (i + 1) << '\n';
    }
    std::cout << '\n';
}

// Six series of 40 rows, calculated, so that every screen has something to show.
bool writeSixSeries(const std::string& path) {
    newDocument(false);
    resizeTable(40);
    for (int row = 1; row <= 40; ++row) {
        logicalCell(row, 0) = cellStore(static_cast<float>(row) * 0.5f);
        for (int p = 1; p <= MAX_SERIES; ++p) {
            const double x = row * 0.5;
            const double y = p * std::pow(x, 0.5 + 0.25 * p) + std::sin(row * p) * 0.1;
            logicalCell(row, p) = cellStore(static_cast<float>(y));
        }
    }
    logicalName(1) = "速度";
    doc.graphTexts[0] = "六つの系列";
    app.recalcFlags = RECALC_ALL;
    calculateOwed(doc, app);
    return writeDocumentFile(path);
}

bool writeText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool writeFixture(const std::string& dir) {
    return writeSixSeries(dir + "/SIX.QD3") &&
           writeText(dir + "/MEASURE.CSV", "conc,signal\r\n0,0.01\r\n1,0.52\r\n2,1.03\r\n5,2.49\r\n") &&
           writeText(dir + "/TABS.TXT", "1\t2\t3\n4\t5\t6\n7\t8\t9\n") &&
           writeText(dir + "/NOTES.TXT", "not numbers at all\nsecond line\n") &&
           writeText(dir + "/BROKEN.QD3", "\"ヴェルナ２\"\r\n1,2,3\r\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keys" && argc == 4) {
        printKeys(std::stoull(argv[2]), std::stol(argv[3]));
        return 0;
    }
    if (command == "fixture" && argc == 3) {
        return writeFixture(argv[2]) ? 0 : 1;
    }
    std::cerr << "usage: velna_random_keys keys SEED COUNT | fixture DIR\n";
    return 2;
}
