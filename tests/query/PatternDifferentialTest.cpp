// The pattern matcher against a plain regular expression made from the same
// text, on random patterns over a real word list.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Pattern.h"
#include "WordListLoader.h"

namespace lettrix::query {
namespace {

// The benchmark list when the environment names it, otherwise the default
// list shipped with the program.
std::filesystem::path wordListPath() {
    if (const char* bench = std::getenv("LETTRIX_BENCH_LIST"); bench && *bench) return bench;
    return std::filesystem::path(LETTRIX_FIXTURES_DIR) / ".." / ".." / "data" / "wordm.txt";
}

// Words no clean list holds: capitals, the empty word, other bytes, and the
// pattern language's own characters. They are tried against every pattern.
constexpr const char* kOddWords[] = {
    "",    "A",    "Tree",        "tReE",     "tr3e", "a?e",     "a*e",
    "a.e", "[ab]", "caf\xc3\xa9", "\xff\xfe", "e e",  "o'clock", "eeeeeeeeeeeeeeeeeeee"};

struct TestWords {
    WordList list;
    int listCount = 0;  // the words read from the file; the odd ones follow
};

const TestWords& testWords() {
    static const TestWords words = [] {
        WordListLoad load = loadWordList(wordListPath());
        if (!load.ok()) ADD_FAILURE() << load.error;
        TestWords out{std::move(load.words)};
        out.listCount = out.list.count();
        for (const char* odd : kOddWords)
            out.list.append(odd);
        return out;
    }();
    return words;
}

// The same pattern as an ECMAScript expression over the whole word, written
// the plain way: a class for each element and .* for a star. std::regex
// works on char, so a byte above 127 is one character to both.
std::string toRegex(std::string_view pattern) {
    const auto eitherCase = [](char c) {
        const std::string both{static_cast<char>(std::tolower(static_cast<unsigned char>(c))),
                               static_cast<char>(std::toupper(static_cast<unsigned char>(c)))};
        return both;
    };
    const auto escaped = [](char c) {
        std::string out;
        if (c && std::strchr("\\^$.|?*+()[]{}-/", c)) out += '\\';
        return out += c;
    };
    std::string out = "^";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '*') {
            out += "[\\s\\S]*";
        } else if (c == '?' || c == '.') {
            out += "[\\s\\S]";
        } else if (c == '@') {
            out += "[aeiouAEIOU]";
        } else if (c == '#') {
            out += "[b-df-hj-np-tv-zB-DF-HJ-NP-TV-Z]";
        } else if (c == '[') {
            // The generator below writes sets of letters and letter ranges only.
            out += '[';
            ++i;
            if (pattern[i] == '^' || pattern[i] == '!') {
                out += '^';
                ++i;
            }
            for (; pattern[i] != ']'; ++i) {
                if (pattern[i + 1] == '-') {
                    out += std::string{pattern[i], '-', pattern[i + 2]};
                    out +=
                        std::string{eitherCase(pattern[i])[1], '-', eitherCase(pattern[i + 2])[1]};
                    i += 2;
                } else {
                    out += eitherCase(pattern[i]);
                }
            }
            out += ']';
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            out.append("[").append(eitherCase(c)).append("]");
        } else {
            out += escaped(c);
        }
    }
    return out + "$";
}

// Draws patterns: most are a list word with some of its letters turned into
// wildcards, classes or stars (so that they match a fair share of words);
// the rest are strings of random elements.
class PatternMaker {
  public:
    explicit PatternMaker(unsigned seed) : random_(seed) {}

    std::string fromWord(std::string_view word) {
        std::string out;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            switch (pick(0, 13)) {
                case 0:
                    out += '?';
                    break;
                case 1:
                    out += '.';
                    break;
                case 2:
                    out += std::strchr("aeiou", c) ? '@' : '#';
                    break;
                case 3:
                    out.append("[").append(1, c).append(1, letter()).append("]");
                    break;
                case 4:
                    out.append("[^").append(1, letter()).append("]");
                    break;
                case 5:
                    out += '*';
                    i += pick(0, 3);
                    break;
                case 6:
                    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    break;
                default:
                    out += c;
            }
        }
        return out;
    }

    std::string random() {
        std::string out;
        const int elements = pick(0, 8);
        for (int i = 0; i < elements; ++i) {
            switch (pick(0, 9)) {
                case 0:
                    out += '*';
                    break;
                case 1:
                    out += '?';
                    break;
                case 2:
                    out += '@';
                    break;
                case 3:
                    out += '#';
                    break;
                case 4:
                    out += set();
                    break;
                default:
                    out += letter();
            }
        }
        return out;
    }

  private:
    std::string set() {
        std::string out = "[";
        if (pick(0, 2) == 0) out += pick(0, 1) ? '^' : '!';
        const int members = pick(1, 3);
        for (int i = 0; i < members; ++i) {
            const char a = letter();
            if (pick(0, 2) == 0) {
                const char b = static_cast<char>(pick(a, 'z'));
                out += std::string{a, '-', b};
            } else {
                out += a;
            }
        }
        return out + "]";
    }
    char letter() { return static_cast<char>(pick('a', 'z')); }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};

TEST(PatternDifferential, AgreesWithPlainRegularExpression) {
    const WordList& words = testWords().list;
    const int listCount = testWords().listCount;
    ASSERT_GT(listCount, 1000);
    std::mt19937 sampler(20261216);
    std::uniform_int_distribution<int> position(1, listCount);
    PatternMaker maker(13);
    int matched = 0;  // word and pattern pairs that match, to show the test has teeth
    for (int round = 0; round < 300; ++round) {
        const int source = position(sampler);
        const std::string text = round % 4 == 3 ? maker.random() : maker.fromWord(words[source]);
        const PatternCompile compiled = Pattern::compile(text);
        ASSERT_TRUE(compiled.ok()) << compiled.error;
        const std::regex expected(toRegex(text));
        // The source word and its neighbours in the list (which share its
        // beginning), then a sample from anywhere.
        std::vector<int> tried;
        for (int p = source - 3; p <= source + 3; ++p)
            tried.push_back(p);
        for (int i = 0; i < 100; ++i)
            tried.push_back(position(sampler));
        for (int p = listCount + 1; p <= words.count(); ++p)
            tried.push_back(p);
        for (const int p : tried) {
            const std::string word(words[p]);
            const bool want = std::regex_match(word, expected);
            matched += want;
            ASSERT_EQ(compiled.pattern->matches(word), want)
                << "pattern " << text << " (regex " << toRegex(text) << ") on word \"" << word
                << "\"";
        }
    }
    // The patterns are made to match often enough that the comparison means
    // something.
    EXPECT_GT(matched, 300);
}

}  // namespace
}  // namespace lettrix::query
