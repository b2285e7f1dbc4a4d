// The fast matcher against a literal transcription of the per-word steps,
// over many random grids on a real word list plus some awkward words.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../support/LiteralMatcher.h"
#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/WordMatcher.h"
#include "search/WordSignatures.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

// The benchmark list when the environment names it, otherwise the default
// list shipped with the program.
std::filesystem::path wordListPath() {
    if (const char* bench = std::getenv("LETTRIX_BENCH_LIST"); bench && *bench) return bench;
    return std::filesystem::path(LETTRIX_FIXTURES_DIR) / ".." / ".." / "data" / "wordm.txt";
}

const WordList& listWords() {
    static const WordList words = [] {
        WordListLoad load = loadWordList(wordListPath());
        if (!load.ok()) ADD_FAILURE() << load.error;
        // Words no clean list holds: capitals (which match their letter),
        // the empty word, digits, other bytes, a "?" that must not act as a
        // wildcard, and very long words.
        for (const char* odd :
             {"", "A", "Tree", "TREE", "tReE", "tr3e", "ing", "sing", "singing", "a?e", "ae",
              "axxe", "e e", "caf\xc3\xa9", "\xff\xfe", "zzzzzz", "eeeeeeeeeeeeeeeeeeeeeeeeeeeeee",
              "pneumonoultramicroscopicsilicovolcanoconiosis"})
            load.words.append(odd);
        for (const char* capitals : {"Strass", "SINGING", "plAcE", "Eerie"})
            load.words.append(capitals);
        return load.words;
    }();
    return words;
}

// Draws slots and options the way a user might fill the window, including
// the combinations only a caller other than the window can make.
class GridMaker {
  public:
    explicit GridMaker(unsigned seed) : random_(seed) {}

    SlotEntries slots() {
        SlotEntries slots;
        const int filled = pick(0, 6);
        for (int i = 0; i < filled; ++i) {
            SlotEntry& slot = slots[pick(0, kSlotCount - 1)];
            slot.letterText = letterText();
            switch (pick(0, 9)) {
                case 0:
                    slot.positionLockFlag = true;
                    slot.notFlag = true;
                    break;
                case 1:
                case 2:
                    slot.positionLockFlag = true;
                    break;
                case 3:
                    slot.notFlag = true;
                    break;
                case 4:
                case 5:
                    slot.relativeLockFlag = true;
                    break;
                case 6:
                    slot.relativeLockFlag = true;
                    slot.notFlag = pick(0, 1);
                    break;
                default:
                    break;
            }
        }
        return slots;
    }

    SearchOptions options() {
        static const char* const lengths[] = {
            "",    "",   "",   "",    "3",
            "5",   "7",  "9",  "2.9", "1",
            "abc", " 6", "-4", "4x",  "99999999999999999999999999999"};
        SearchOptions options;
        options.lengthText = lengths[pick(0, std::size(lengths) - 1)];
        options.includeShorter = pick(0, 3) == 0;
        options.includeLonger = pick(0, 3) == 0;
        options.lockToEnd = pick(0, 3) == 0;
        return options;
    }

    bool chance(int oneIn) { return pick(0, oneIn - 1) == 0; }

  private:
    std::string letterText() {
        // Common letters first, so that grids still find words.
        static const std::string letters = "eeeaaassiioorrttnnlcdugpmhbyfkwvzxjq";
        switch (pick(0, 19)) {
            case 0:
                return "";
            case 1:
                return " ";
            case 2:
                return "?";
            default:
                break;
        }
        const char c = letters[pick(0, letters.size() - 1)];
        return std::string(1, pick(0, 1) ? static_cast<char>(c - 'a' + 'A') : c);
    }

    int pick(int low, std::size_t high) {
        return std::uniform_int_distribution<int>(low, static_cast<int>(high))(random_);
    }

    std::mt19937 random_;
};

SearchCriteria criteriaFor(GridMaker& maker) {
    const SlotEntries slots = maker.slots();
    const SearchOptions options = maker.options();
    // Mostly as GO compiles them; now and then without the corrections, so
    // that lengths below 2 and negative ones reach the matcher too.
    if (maker.chance(5)) return compileCriteria(slots, options).criteria;
    return compileCriteria(slots, prepareOptions(slots, options).options).criteria;
}

// Compares both entry points of the fast matcher with the literal steps on
// every `stride`-th word from `offset`, and on the 22 odd words at the end.
int compareOn(const SearchCriteria& criteria, int offset, int stride, int grid) {
    const WordList& words = listWords();
    static const WordSignatures signatures(words);
    const WordMatcher fast(criteria);
    const testing::LiteralMatcher literal(criteria);
    int found = 0;
    const auto check = [&](int i) {
        const bool expected = literal.matches(words[i]);
        found += expected;
        EXPECT_EQ(fast.matches(words[i], signatures[i]), expected)
            << "grid " << grid << " word '" << words[i] << "'";
        EXPECT_EQ(fast.matches(words[i]), expected) << "grid " << grid << " word " << words[i];
        return fast.matches(words[i], signatures[i]) == expected;
    };
    for (int i = 1 + offset; i <= words.count(); i += stride)
        if (!check(i)) return found;
    for (int i = words.count() - 21; i <= words.count(); ++i)
        check(i);
    return found;
}

TEST(MatcherDifferential, AgreesOnEveryWordOfTheListForManyGrids) {
    ASSERT_GT(listWords().count(), 1000);
    GridMaker maker(20240611);
    int grids = 0;
    int foundTotal = 0;
    for (; grids < 250; ++grids) {
        foundTotal += compareOn(criteriaFor(maker), 0, 1, grids);
        if (HasFailure()) return;
    }
    // Random grids that match nothing would prove little.
    EXPECT_GT(foundTotal, 1000);
}

TEST(MatcherDifferential, AgreesOnSampledWordsForThousandsOfGrids) {
    GridMaker maker(7);
    for (int grid = 0; grid < 10000; ++grid) {
        compareOn(criteriaFor(maker), grid % 97, 97, grid);
        if (HasFailure()) return;
    }
}

// The run's scan, which asks the matcher only of the words its prefilter
// lets through, against asking it of every word: the same words stored in
// the same order, the same progress points, and the same stop when the
// store refuses a word; over random ranges, some past the list's ends.
TEST(MatcherDifferential, PrefilteredRunScanStoresWhatEveryWordScanStores) {
    const WordList& words = listWords();
    static const WordSignatures signatures(words);
    GridMaker maker(515);
    std::mt19937 random(99);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int grid = 0; grid < 300; ++grid) {
        const SearchCriteria criteria = criteriaFor(maker);
        const WordMatcher matcher(criteria);
        const ScanRange range{ScanSource::WordList, pick(-3, 1) == 1 ? pick(0, 5000) : pick(-3, 1),
                              pick(0, 4) == 0 ? pick(0, 9000) : words.count() + pick(0, 3)};
        // Now and then the store stops the scan after a few words.
        const int stopAfter = pick(0, 3) == 0 ? pick(1, 50) : -1;
        struct Trace {
            std::vector<std::string_view> stored;
            std::vector<int> checkpoints;
        };
        const auto traced = [&](auto scan) {
            Trace trace;
            const auto store = [&](std::string_view word) {
                trace.stored.push_back(word);
                return static_cast<int>(trace.stored.size()) != stopAfter;
            };
            const auto checkpoint = [&](int position) {
                trace.checkpoints.push_back(position);
                return true;
            };
            scan(store, checkpoint);
            return trace;
        };
        const Trace expected = traced([&](const auto& store, const auto& checkpoint) {
            scanPositions(
                range, words.count(), [&](int i) { return words[i]; },
                [&](std::string_view word, int) { return matcher.matches(word); }, store,
                checkpoint);
        });
        const Trace actual = traced([&](const auto& store, const auto& checkpoint) {
            scanCandidates(range, words, words, signatures, matcher, store, checkpoint);
        });
        ASSERT_EQ(actual.stored, expected.stored) << "grid " << grid;
        ASSERT_EQ(actual.checkpoints, expected.checkpoints) << "grid " << grid;
    }
}

}  // namespace
}  // namespace lettrix
