// The pattern matcher against a plain regular expression made from the same
// text, on random patterns over a real word list.
#include <algorithm>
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

#include "query/Pattern.h"
#include "wordlist/WordListLoader.h"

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

// A pattern with letter variables as an ECMAScript expression with
// back-references, over the word folded to lower case: a digit's first
// occurrence captures one letter that is none of the pattern's literal
// letters and none of the earlier variables' (a negative lookahead), each
// later occurrence refers back to it. The pattern's other elements are those
// of toRegex(): a star, ? and literal letters here.
std::string toBackReferences(std::string_view pattern) {
    std::string literals;
    for (const char c : pattern)
        if (std::isalpha(static_cast<unsigned char>(c)))
            literals += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string free = "[";
    for (char c = 'a'; c <= 'z'; ++c)
        if (literals.find(c) == std::string::npos) free += c;
    free += "]";
    std::string group[10];
    int groups = 0;
    std::string out = "^";
    for (const char c : pattern) {
        if (c >= '1' && c <= '9') {
            std::string& ref = group[c - '0'];
            if (!ref.empty()) {
                out += ref;
                continue;
            }
            std::string earlier;
            for (const std::string& g : group) {
                if (g.empty()) continue;
                if (!earlier.empty()) earlier += '|';
                earlier += g;
            }
            if (!earlier.empty()) out.append("(?!").append(earlier).append(")");
            out.append("(").append(free).append(")");
            ref.assign(1, '\\').append(std::to_string(++groups));
        } else {
            out += toRegex(std::string(1, c)).substr(1, std::string::npos);
            out.pop_back();  // toRegex's closing $
        }
    }
    return out + "$";
}

// Patterns made from list words: two or three of a word's letters become
// digits wherever they occur, a few other letters wildcards or stars.
std::string variablesFromWord(std::string_view word, std::mt19937& random) {
    std::string letters;
    for (const char c : word)
        if (letters.find(c) == std::string::npos) letters += c;
    std::shuffle(letters.begin(), letters.end(), random);
    const std::size_t variables = std::min<std::size_t>(letters.size(), 1 + random() % 3);
    std::string out;
    int stars = 0;
    for (const char c : word) {
        const std::size_t at = letters.find(c);
        if (at < variables) {
            out += static_cast<char>('1' + at);
        } else if (random() % 6 == 0 && stars < 3) {
            out += '*';
            ++stars;
        } else {
            out += random() % 4 == 0 ? '?' : c;
        }
    }
    return out;
}

TEST(PatternDifferential, VariablesAgreeWithBackReferences) {
    const WordList& words = testWords().list;
    const int listCount = testWords().listCount;
    ASSERT_GT(listCount, 1000);
    std::mt19937 random(1216);
    std::uniform_int_distribution<int> position(1, listCount);
    const std::vector<std::string> fixed = {"12321", "1*1",     "?1221?", "1?1",   "*11*",
                                            "12*21", "*1*1*1*", "a1*1",   "1*e*1", "123"};
    int matched = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string text = round < static_cast<int>(fixed.size())
                                     ? fixed[round]
                                     : variablesFromWord(words[position(random)], random);
        const PatternCompile compiled = Pattern::compile(text);
        ASSERT_TRUE(compiled.ok()) << compiled.error;
        const std::regex expected(toBackReferences(text));
        // Every word for the fixed shapes, a sample for the others.
        const int tried = round < static_cast<int>(fixed.size()) ? words.count() : 2000;
        for (int i = 1; i <= tried; ++i) {
            const int p = round < static_cast<int>(fixed.size()) ? i : position(random);
            std::string folded(words[p]);
            for (char& c : folded)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const bool want = std::regex_match(folded, expected);
            matched += want;
            ASSERT_EQ(compiled.pattern->matches(words[p]), want)
                << "pattern " << text << " (regex " << toBackReferences(text) << ") on word \""
                << words[p] << "\"";
        }
    }
    EXPECT_GT(matched, 1000);
}

}  // namespace
}  // namespace lettrix::query
