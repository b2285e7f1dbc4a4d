/*
 * Pins down how the finder's command line is read: which field each value lands in, which lines
 * are refused and with what words, and what the help text must show. The parser takes a vector of
 * arguments and hands back a result with an `error` and the `arguments`. Tables of rows share one
 * loop, and refused lines are matched by a fragment of their message, so the wording around it may
 * change. One help test walks the option table itself, so an option added there is checked without
 * a new row here.
 */
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/FindArguments.h"
#include "cli/FindOptions.h"

namespace lettrix::cli {
namespace {

using Args = std::vector<std::string>;

// Slots are numbered from 1 on the command line and from 0 in `slots`: "3=e:pos,not" fills
// slots[2] and "12=S:rel" fills slots[11], the last one. Values may follow their option as the
// next argument or after an equals sign, and the line mixes both forms.
TEST(ParseFindArguments, ReadsEveryOption) {
    const FindArgumentsResult result =
        parseFindArguments({"--words", "list.txt", "--length", " 7", "--shorter", "--longer",
                            "--end", "--within=-", "--count", "--slot", "3=e:pos,not",
                            "--slot=12=S:rel", "--slot", "5= ", "--slot", "6=_:pos"});
    ASSERT_TRUE(result.ok()) << result.error;
    const FindArguments& a = result.arguments;
    EXPECT_EQ(a.mode, FindMode::Find);
    EXPECT_EQ(a.wordsPath, "list.txt");
    EXPECT_EQ(a.withinPath, "-");
    EXPECT_TRUE(a.countOnly);
    // The length stays text, its leading blank included; it is not turned into a number at this
    // point.
    EXPECT_EQ(a.options.lengthText, " 7");
    // --within does two things: it stores the path and also switches on the search within a set.
    EXPECT_TRUE(a.options.includeShorter && a.options.includeLonger && a.options.lockToEnd &&
                a.options.searchWithinSet);
    // Slots hold what the window's boxes would: upper-case letters, a blank.
    EXPECT_EQ(a.slots[2].letterText, "E");
    EXPECT_TRUE(a.slots[2].positionLockFlag && a.slots[2].notFlag);
    EXPECT_FALSE(a.slots[2].relativeLockFlag);
    EXPECT_EQ(a.slots[11].letterText, "S");
    EXPECT_TRUE(a.slots[11].relativeLockFlag);
    // A blank and an underscore both give a slot holding one blank. That differs from a slot never
    // mentioned, whose text is empty, as slots[0] shows below; the difference decides whether the
    // slot counts as a criterion.
    EXPECT_EQ(a.slots[4].letterText, " ");
    EXPECT_EQ(a.slots[5].letterText, " ");
    EXPECT_TRUE(a.slots[5].positionLockFlag);
    EXPECT_TRUE(a.slots[0].letterText.empty());
    EXPECT_TRUE(a.hasCriterion());
}

// What counts is that a slot or a length was given, not what it would filter: "--length 0" and the
// blank slot "9=_" are criteria, while --count and --levels only change what is shown.
TEST(ParseFindArguments, CriterionIsSomeSlotTextOrALength) {
    const struct {
        Args args;
        bool criterion;
    } cases[] = {
        {{}, false},
        {{"--count", "--levels"}, false},
        {{"--length", "0"}, true},
        {{"--slot", "9=_"}, true},
        {{"--slot", "1=a"}, true},
        // A set alone may be listed as it is, sorted or with its levels.
        {{"--within", "-", "--sort", "common"}, true},
    };
    // The assertion ends the whole test at the first refused row, so the rows after it are not
    // tried; a wrong criterion is only noted and the loop goes on.
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.arguments.hasCriterion(), c.criterion) << ::testing::PrintToString(c.args);
    }
}

TEST(ParseFindArguments, ReadsTheOptionsBeyondTheGrid) {
    // The rows of this list cut through pairs: --common closes one row and its value 35 opens the
    // next. Patterns stand between the options on purpose of the check that they are gathered in
    // order wherever they appear.
    const FindArgumentsResult result =
        parseFindArguments({"?r?s??e",  "--anagram", "list?n",    "--rack=RETAINS",
                            "--with",   "aa",        "--without", "rtsl",
                            "--with",   "e",         "*ing",      "--common",
                            "35",       "--sort",    "common",    "--levels",
                            "--define", "--",        "-x*",       "--count"});
    ASSERT_TRUE(result.ok()) << result.error;
    const FindArguments& a = result.arguments;
    // Patterns in their order; after "--" even what looks like an option.
    EXPECT_EQ(a.patterns, (Args{"?r?s??e", "*ing", "-x*", "--count"}));
    // The --count in this line stands after "--" and is therefore a pattern, so it must not switch
    // counting on.
    EXPECT_FALSE(a.countOnly);
    // A repeated tile option adds a rule; the letters are kept as typed.
    const std::vector<TileArgument> tiles{{query::TileRule::Anagram, "list?n"},
                                          {query::TileRule::Rack, "RETAINS"},
                                          {query::TileRule::With, "aa"},
                                          {query::TileRule::Without, "rtsl"},
                                          {query::TileRule::With, "e"}};
    // Compared whole and in order: the two --with rules stay separate entries instead of merging,
    // and RETAINS keeps its capitals.
    EXPECT_EQ(a.tiles, tiles);
    EXPECT_EQ(a.query.commonLimit(), 35);
    EXPECT_EQ(a.query.order(), query::WordOrder::Common);
    EXPECT_TRUE(a.showLevels && a.define);
    EXPECT_TRUE(a.hasCriterion());
    // Three options of this line bear on commonness: the limit, the order and the shown levels.
    // The table of criteria further down tries them one at a time.
    EXPECT_TRUE(a.needsCommonness());
}

TEST(ParseFindArguments, ReadsTheWordGameOptions) {
    const FindArgumentsResult result = parseFindArguments(
        {"--anagram", "astronomer", "--enum", "(4-6)", "--only", "aenmorst", "--most", "oo",
         "--max-results=7", "--score", "--blanks", "--sort", "score", "1*1"});
    ASSERT_TRUE(result.ok()) << result.error;
    const FindArguments& a = result.arguments;
    ASSERT_TRUE(a.enumeration.has_value());
    // "(4-6)" is read without its parentheses as two lengths and the one joiner between them. The
    // lengths add up to the ten letters of "astronomer".
    EXPECT_EQ(a.enumeration->lengths, (std::vector<std::size_t>{4, 6}));
    EXPECT_EQ(a.enumeration->joiners, "-");
    EXPECT_TRUE(a.phrases());
    EXPECT_EQ(a.maxResults, 7u);
    EXPECT_TRUE(a.showScore && a.showBlanks && !a.showHooks);
    EXPECT_EQ(a.query.order(), query::WordOrder::Score);
    // tiles[0] is the --anagram that opens the line; --only and --most join the same list after
    // it, in the order typed.
    EXPECT_EQ(a.tiles[1], (TileArgument{query::TileRule::Only, "aenmorst"}));
    EXPECT_EQ(a.tiles[2], (TileArgument{query::TileRule::Most, "oo"}));
    EXPECT_EQ(a.patterns, (Args{"1*1"}));

    // Four words is the most a phrase may have; five is refused in the next test. The limits on
    // results and on word length stay absent when not asked for, so a caller can tell "not given"
    // from any number.
    const FindArgumentsResult words = parseFindArguments({"--anagram", "ab", "--phrase", "4"});
    ASSERT_TRUE(words.ok()) << words.error;
    EXPECT_EQ(words.arguments.phraseWords, 4u);
    EXPECT_FALSE(words.arguments.maxResults.has_value());
    EXPECT_FALSE(words.arguments.minWordLetters.has_value());
    // The letters of --anagram may hold a blank, as in "the eyes", whereas --with refuses "a b". A
    // --min-word of 1 is the lowest value taken, since 0 is refused.
    const FindArgumentsResult least = parseFindArguments(
        {"--anagram", "the eyes", "--phrase", "2", "--min-word", "1", "--must", "ye"});
    ASSERT_TRUE(least.ok()) << least.error;
    EXPECT_EQ(least.arguments.minWordLetters, 1u);
    EXPECT_EQ(least.arguments.mustHold, "ye");
    EXPECT_TRUE(parseFindArguments({"--hooks", "--sort", "longest", "*"}).arguments.showHooks);
}

// Three kinds of misfit are covered: a value out of its range, an option without the partner it
// needs, and two options that exclude each other. The ranges are tried just past their edge: 0 and
// 5 words for a phrase of 1 to 4, and five stars in "*1*1*1*1*" where four are allowed.
TEST(ParseFindArguments, WordGameOptionsThatDoNotFit) {
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--anagram", "ab", "--phrase", "0"}, "--phrase \"0\": expected a whole number from 1"},
        {{"--anagram", "ab", "--phrase", "5"}, "a phrase has 1 to 4 words"},
        {{"--anagram", "ab", "--phrase", "2x"}, "expected a whole number"},
        {{"--anagram", "ab", "--phrase", "2", "--phrase", "2"}, "option --phrase given twice"},
        {{"--anagram", "ab", "--enum", "1,x"}, "--enum: "},
        {{"--anagram", "ab", "--phrase", "2", "--enum", "1,1"}, "cannot be combined"},
        {{"--phrase", "2"}, "--phrase needs the letters of one --anagram"},
        {{"--anagram", "ab", "--anagram", "ba", "--phrase", "2"}, "needs the letters of one"},
        {{"--anagram", "ab", "--rack", "ab", "--enum", "2"}, "--enum needs"},
        {{"--anagram", "ab", "--phrase", "2", "--length", "3"}, "cannot be combined with the grid"},
        {{"--anagram", "ab", "--phrase", "2", "--hooks"}, "show single words only"},
        {{"--anagram", "ab", "--phrase", "2", "--max-results", "-1"}, "expected a whole number"},
        {{"*", "--max-results", "5"}, "--max-results limits --phrase or --enum"},
        {{"*", "--must", "ab"}, "--must needs --phrase or --enum"},
        {{"--anagram", "ab", "--min-word", "2"}, "--min-word needs --phrase or --enum"},
        {{"--enum", "3,5", "--phrases", "--min-word", "2"},
         "--min-word and --must need --anagram with --phrase or --enum"},
        {{"--anagram", "ab", "--phrase", "2", "--min-word", "0"}, "expected a whole number from 1"},
        {{"--anagram", "ab", "--phrase", "2", "--must", ""}, "--must: no word given"},
        {{"*", "--blanks"}, "--blanks needs --rack or --anagram"},
        {{"*", "--relation"}, "--relation needs --means"},
        {{"*", "--phrases", "--within", "-"}, "--phrases cannot be combined with --within"},
        {{"*", "--reversals", "--phrases"}, "--phrases cannot be combined with --reversals"},
        {{"--only", "ab?"}, "--only: letters \"ab?\""},
        {{"--most", "e1"}, "--most: letters \"e1\""},
        {{"*1*1*1*1*"}, "at most 4 stars"},
        {{"--sort", "best"}, "alpha, longest, score and meaning"},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        EXPECT_FALSE(result.ok()) << ::testing::PrintToString(c.args);
        // The fragment may stand anywhere in the message, so a row can name the whole beginning or
        // just the telling words.
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << ::testing::PrintToString(c.args) << " gave: " << result.error;
    }
}

// A limit of 0 is a real limit and must not be confused with no limit, which is an absent value.
// Numbers are decimal whatever their leading zeros, so "080" gives 80, and a value too long for an
// integer ends at 1000 instead of wrapping round. A limit alone leaves the order at List.
TEST(ParseFindArguments, ReadsEachOrderAndLevel) {
    const struct {
        Args args;
        query::WordOrder order;
        std::optional<int> level;
    } cases[] = {
        {{}, query::WordOrder::List, std::nullopt},
        {{"--sort", "list"}, query::WordOrder::List, std::nullopt},
        {{"--sort=common"}, query::WordOrder::Common, std::nullopt},
        {{"--sort", "length"}, query::WordOrder::Length, std::nullopt},
        {{"--common", "0"}, query::WordOrder::List, 0},
        {{"--common=080"}, query::WordOrder::List, 80},
        // Far above every level: every word passes, nothing overflows.
        {{"--common", "99999999999999999999999"}, query::WordOrder::List, 1000},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.arguments.query.order(), c.order) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.arguments.query.commonLimit(), c.level)
            << ::testing::PrintToString(c.args);
    }
}

// The two answers are independent, and the rows show all four pairings: "--common 20" filters and
// needs the levels, "a*" only filters, "--levels" only needs them, and "--sort length --define
// --count" does neither.
TEST(ParseFindArguments, OnlyFiltersCountAsCriteriaAndOnlyLevelOptionsReadCommonness) {
    const struct {
        Args args;
        bool criterion;
        bool commonness;
    } cases[] = {
        {{"a*"}, true, false},
        {{""}, true, false},  // an empty pattern: only the empty word fits
        {{"--anagram", "tea"}, true, false},
        {{"--rack", "?"}, true, false},
        {{"--with", "q"}, true, false},
        {{"--without", "e"}, true, false},
        {{"--common", "20"}, true, true},
        {{"--levels"}, false, true},
        {{"--sort", "common"}, false, true},
        {{"--sort", "length", "--define", "--count"}, false, false},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.arguments.hasCriterion(), c.criterion) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.arguments.needsCommonness(), c.commonness)
            << ::testing::PrintToString(c.args);
    }
}

TEST(ParseFindArguments, HelpAndVersionWinOverTheRest) {
    // Help wins over an unknown option on either side of the valid ones: here --bogus comes after
    // --help, with a good --slot before it. Only the mode is looked at, since the other fields do
    // not matter once help is asked for.
    EXPECT_EQ(parseFindArguments({"--slot", "1=a", "--help", "--bogus"}).arguments.mode,
              FindMode::Help);
    EXPECT_EQ(parseFindArguments({"-h", "--bogus"}).arguments.mode, FindMode::Help);
    EXPECT_EQ(parseFindArguments({"--version"}).arguments.mode, FindMode::Version);
}

// The length box of the window takes any text; the command line takes a
// number, and then keeps the window's rules for it.
TEST(ParseFindArguments, TakesALengthThatIsANumber) {
    // These 401 digits stand for ten to the power 400, while a double ends near 1.8 times ten to
    // the 308. A check that converted the text and refused an infinite result would fail here.
    const std::string huge = "1" + std::string(400, '0');  // past a double, still a number
    // The items of a braced list must share one type, so `huge` is passed as a C string beside the
    // literals; each is then copied into `length`.
    for (const std::string length :
         {"5", " 7 ", "2.9", "1", "0", "-3", "+4", ".5", "12.", "\t6\t", "007", huge.c_str()}) {
        const FindArgumentsResult result = parseFindArguments({"--length", length});
        EXPECT_TRUE(result.ok()) << length << ": " << result.error;
        // Blanks, tabs, signs and leading zeros must survive: being a number is only checked, and
        // the text itself is handed on as typed.
        EXPECT_EQ(result.arguments.options.lengthText, length);
    }
}

// With --end, the first position-locked slot sets how far the slots reach
// from the end of the word, a NOT one too.
TEST(ParseFindArguments, EndTakesAnyPositionLockedLetterSlot) {
    // Both slots hold a letter and a position lock, which is what --end requires. The refused
    // lines below show the two near misses: "1=a", which has no lock, and "3=_:pos", which is
    // locked but holds no letter.
    for (const char* slot : {"3=a:pos", "3=a:pos,not"}) {
        const FindArgumentsResult result = parseFindArguments({"--end", "--slot", slot});
        EXPECT_TRUE(result.ok()) << slot << ": " << result.error;
    }
}

// Slot numbers are compared as numbers, so "2" and "02" are the same slot given twice. Numbers too
// long for an integer must give the ordinary range message. Bytes outside ASCII are refused as
// letters, and the --rack row expects them spelled out in the message as \xc3\xa9, four plain
// characters for each byte.
TEST(ParseFindArguments, RefusesBadArgumentsWithOneClearLine) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--slot"}, "option --slot needs a value"},
        {{"--count=yes"}, "option --count takes no value"},
        {{"--slot", "3e"}, "expected N=L[:FLAGS]"},
        {{"--slot", "0=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "13=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "x=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "-1=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "99999999999999999999=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "2="}, "--slot 2: '' is not a letter"},
        {{"--slot", "2=ab"}, "--slot 2: 'ab' is not a letter"},
        {{"--slot", "2=4"}, "--slot 2: '4' is not a letter"},
        {{"--slot", "2=\xc3\xa9"}, "is not a letter"},
        {{"--slot", "2=a:"}, "--slot 2: unknown flag ''"},
        {{"--slot", "2=a:pos,lock"}, "--slot 2: unknown flag 'lock'"},
        {{"--slot", "2=a:rel,not"}, "--slot 2: the relative lock (rel) cannot be combined"},
        {{"--slot", "2=a:pos,rel"}, "--slot 2: the relative lock (rel) cannot be combined"},
        {{"--slot", "2=a", "--slot", "02=b"}, "--slot 2: slot given twice"},
        // One value for each option that takes one.
        {{"--words", "a", "--words", "b"}, "option --words given twice"},
        {{"--within", "a", "--within=b"}, "option --within given twice"},
        {{"--length", "5", "--length", "6"}, "option --length given twice"},
        {{"--sort", "length", "--sort", "alpha"}, "option --sort given twice"},
        {{"--words", "-", "--within", "-"}, "cannot both read standard input"},
        // A length that is no number, and the options that need another.
        {{"--length", "abc"}, "--length \"abc\": the length must be a number"},
        {{"--length", ""}, "the length must be a number"},
        {{"--length", "12abc"}, "the length must be a number"},
        {{"--length", "1e3"}, "the length must be a number"},
        {{"--length", "."}, "the length must be a number"},
        {{"--length", "+"}, "the length must be a number"},
        {{"--length", "5 5"}, "the length must be a number"},
        {{"--length", "--5"}, "the length must be a number"},
        {{"--length", "0x10"}, "the length must be a number"},
        {{"--length", "inf"}, "the length must be a number"},
        {{"--end", "--slot", "1=a"}, "--end needs a position lock"},
        {{"--end", "--slot", "3=_:pos"}, "--end needs a position lock"},
        {{"--shorter", "--slot", "1=a"}, "--shorter needs --length"},
        {{"--longer"}, "--longer needs --length"},
        // Beyond the grid.
        {{"--sort", "random"}, "--sort \"random\": unknown order"},
        {{"--sort", ""}, "unknown order"},
        {{"--sort", "List"}, "unknown order"},
        {{"--common", "abc"}, "--common \"abc\": the level must be a whole number"},
        {{"--common", "-3"}, "the level must be a whole number"},
        {{"--common", "3.5"}, "the level must be a whole number"},
        {{"--common", " 35"}, "the level must be a whole number"},
        {{"--common="}, "the level must be a whole number"},
        {{"--common", "35", "--common", "50"}, "option --common given twice"},
        {{"--anagram", "ab1"}, "--anagram: letters \"ab1\""},
        {{"--rack", "r\xc3\xa9"}, "--rack: letters \"r\\xc3\\xa9\""},
        {{"--with", "a b"}, "--with: letters \"a b\""},
        {{"--with", "a?"}, "--with: letters \"a?\""},
        {{"--without", "?"}, "--without: letters \"?\""},
        {{"--anagram"}, "option --anagram needs a value"},
        {{"--levels=yes"}, "option --levels takes no value"},
        {{"[ab"}, "pattern \"[ab\""},
        {{"a?e", "c[^"}, "pattern \"c[^\""},
        {{"--", "x[a-"}, "pattern \"x[a-\""},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        EXPECT_FALSE(result.ok()) << ::testing::PrintToString(c.args);
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << ::testing::PrintToString(c.args) << " gave: " << result.error;
        // A message must stay on one line even where it quotes what the user typed.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

// The rule columns of the option table are what --help tells: each option
// with a partner it needs or a rival it excludes says so under its help.
TEST(FindUsage, ShowsWhatEachOptionNeedsAndExcludes) {
    const std::string usage = findUsage();
    for (const FindOption& option : findOptions()) {
        const std::vector<std::string_view> needs = optionNames(option.needs);
        const std::vector<std::string_view> excludes = optionNames(option.excludes);
        // The blank after the name keeps an option from being found at a longer one that begins
        // the same way, as --phrase does --phrases.
        const std::size_t at = usage.find("  " + std::string(option.name) + " ");
        // Options without partners or rivals are passed over before the search result is asserted,
        // so only those with rules have to be found in this form.
        if (needs.empty() && excludes.empty()) continue;
        ASSERT_NE(at, std::string::npos) << option.name;
        // The option's own text runs up to the next line that starts with two blanks and two
        // dashes. For the last option nothing is found, and the very large count that results
        // makes substr stop at the end of the usage.
        const std::size_t next = usage.find("\n  --", at + 1);
        const std::string text = usage.substr(at, next - at);
        // For a needed partner the opening "(needs " is enough, and the partner's name only labels
        // a failure; a rival, below, must be named in the text itself.
        for (const std::string_view name : needs)
            EXPECT_NE(text.find("(needs "), std::string::npos) << option.name << " " << name;
        for (const std::string_view name : excludes)
            EXPECT_NE(text.find(std::string(name)), std::string::npos)
                << option.name << " " << name;
    }
}

// --help fits a terminal of 80 columns, and the manual page made of it:
// every line at most 79 characters, a long list of needs broken under the
// option's text rather than run past the edge.
TEST(FindUsage, EveryLineFitsSeventyNineColumnsUnderTheOptionsText) {
    std::istringstream lines(findUsage());
    for (std::string line; std::getline(lines, line);) {
        // Counts characters rather than bytes. In UTF-8 each byte after a character's first has 10
        // as its top two bits, which the mask 0xC0 isolates: of the two bytes C3 A9, C3 gives C0
        // and is counted, A9 gives 80 and is not.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation
        });
        EXPECT_LE(characters, 79) << line;
    }
    const std::string usage = findUsage();
    // Picks a list of needs that is long enough to be broken, so that the shape of the continued
    // line can be checked.
    const std::size_t needs = usage.find("(needs --means or --hidden");
    ASSERT_NE(needs, std::string::npos);
    const std::size_t next = usage.find('\n', needs) + 1;
    // The 24 characters are 22 blanks, the column where the options' text begins, and the two
    // letters of "or": the break comes before the "or", not after it. Changing the help's indent
    // means changing both numbers.
    EXPECT_EQ(usage.substr(next, 24), std::string(22, ' ') + "or") << usage.substr(needs, 200);
}

// An enumeration of several words without an anagram is a phrase search.
TEST(ParseFindArguments, SeveralWordsOfAnEnumerationAskForPhrases) {
    // Two lengths without an anagram ask for WordNet's phrases, one length describes a single word
    // and does not. With --anagram the same kind of enumeration sets `phraseAnagrams`, so that
    // phrases are built from the letters given.
    EXPECT_TRUE(parseFindArguments({"--enum", "3,5"}).arguments.query.source().wordnetPhrases);
    EXPECT_FALSE(parseFindArguments({"--enum", "8"}).arguments.query.source().wordnetPhrases);
    EXPECT_TRUE(parseFindArguments({"--enum", "4,6", "--anagram", "astronomer"})
                    .arguments.query.source()
                    .phraseAnagrams);
}

// A definition that asks for a name brings WordNet's names, as --names does;
// one that does not, or a set to search within, keeps to the list.
TEST(ParseFindArguments, ADefinitionAskingForANameBringsTheNames) {
    // Gives only the flag for names, so that each line below is one definition and its answer.
    const auto names = [](std::vector<std::string> args) {
        return parseFindArguments(std::move(args)).arguments.query.source().wordnetNames;
    };
    EXPECT_TRUE(names({"--means", "capital of Norway", "--length", "4"}));
    EXPECT_TRUE(names({"--means", "France's capital"}));
    EXPECT_TRUE(names({"--means", "ancient city of Italy"}));
    EXPECT_FALSE(names({"--means", "large body of water"}));
    EXPECT_FALSE(names({"--means", "city"}));
    // The definition is the one that brings names in the first line of this group; here --within
    // keeps them out.
    EXPECT_FALSE(names({"--means", "capital of Norway", "--within", "-"}));
}

// --minus and --plus change the letters of the last --anagram wherever
// they stand, each repeat adding its letters; the other tile rules are
// kept, and the letters typed are kept as typed.
TEST(ParseFindArguments, FodderOptionsChangeTheLastAnagram) {
    // The line is scattered on purpose of the rule: --minus d stands before either anagram and
    // still works on the last one. "Stained" plus s, less d and e, leaves "stains", in small
    // letters, while "abc" is untouched.
    const FindArgumentsResult result =
        parseFindArguments({"--minus", "d", "--anagram", "abc", "--with", "e", "--anagram",
                            "Stained", "--plus=s", "--minus=e"});
    ASSERT_TRUE(result.ok()) << result.error;
    std::vector<std::string> compiled;
    for (const query::LetterTiles& tiles : result.arguments.query.filter().tiles())
        compiled.push_back(tiles.letters());
    // Sorted so that the comparison does not depend on the order in which the filter keeps its
    // rules.
    std::sort(compiled.begin(), compiled.end());
    EXPECT_EQ(compiled, (Args{"abc", "e", "stains"}));
    // Index 2 follows "abc" and the --with rule: --minus and --plus add no entries to `tiles`, and
    // this entry still reads "Stained", with its capital and without the changes.
    EXPECT_EQ(result.arguments.tiles[2], (TileArgument{query::TileRule::Anagram, "Stained"}));
}

}  // namespace
}  // namespace lettrix::cli
