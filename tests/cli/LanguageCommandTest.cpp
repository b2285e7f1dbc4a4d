// lettrix-find with --lang, in-process: each row a language, a small list of
// it, the arguments, and the whole output, standard error and status.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FindArguments.h"
#include "FindCommand.h"
#include "ToolCommands.h"
#include "WhyCommand.h"

namespace lettrix::cli {
namespace {

const std::filesystem::path kFixtures = LETTRIX_FIXTURES_DIR;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(std::vector<std::string> args) {
    const FindArgumentsResult parsed = parseFindArguments(args);
    if (!parsed.ok()) return {2, "", parsed.error};
    std::istringstream in;
    std::ostringstream out, err;
    const FindStreams streams{in, out, err};
    // An empty program directory: no English list, no commonness file.
    const std::filesystem::path none = kFixtures / "no-such-directory";
    switch (parsed.arguments.mode) {
        case FindMode::Why:
            return {runWhy(parsed.arguments, none, streams), out.str(), err.str()};
        case FindMode::Near:
            return {runNear(parsed.arguments, none, streams), out.str(), err.str()};
        case FindMode::Histogram:
            return {runHistogram(parsed.arguments, none, streams), out.str(), err.str()};
        default:
            return {runFind(parsed.arguments, none, streams), out.str(), err.str()};
    }
}

struct LanguageCase {
    const char* name;
    const char* lang;
    const char* list;  // in the fixtures
    std::vector<std::string> args;
    std::string out;
    int status = 0;
    std::string err = "";  // the whole of standard error
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageCommand : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCommand, FindsByLettersAndShowsTheSpelling) {
    const LanguageCase& c = GetParam();
    std::vector<std::string> args = {"--lang", c.lang, "--words", (kFixtures / c.list).string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome outcome = run(args);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
}

// The French list is in its locale's order, not in byte order: no row may
// warn of it.
const LanguageCase kFrench[] = {
    {"a pattern counts letters",
     "fr",
     "find-lang-fr.txt",
     {"el?phant"},
     "eléphant\néléphant\nelephant\n"},
    {"the grid, a length and a first letter",
     "fr",
     "find-lang-fr.txt",
     {"--length", "8", "--slot", "1=E:pos", "--slot", "8=t:pos"},
     "eléphant\néléphant\nelephant\n"},
    {"a slot takes an accented letter",
     "fr",
     "find-lang-fr.txt",
     {"--length", "4", "--slot", "1=É:pos"},
     "élan\nÉlan\n"},
    {"a pattern with an accent folds the same way",
     "fr",
     "find-lang-fr.txt",
     {"côt?"},
     "côte\ncoté\ncôté\ncote\n"},
    {"œ is two letters", "fr", "find-lang-fr.txt", {"--length", "6", "o*"}, "œuvre\n"},
    {"tiles", "fr", "find-lang-fr.txt", {"--anagram", "cnoarg"}, "garçon\n"},
    {"tiles take accented letters",
     "fr",
     "find-lang-fr.txt",
     {"--anagram", "ÉBBA"},
     "abbé\nAbbé\n"},
    {"an apostrophe is no letter", "fr", "find-lang-fr.txt", {"--length", "11"}, "aujourd'hui\n"},
    {"a letter of no alphabet matches none",
     "fr",
     "find-lang-fr.txt",
     {"*[a-z]*", "--length", "3"},
     "",
     1},
    {"@ holds y in French", "fr", "find-lang-fr.txt", {"zèbr@"}, "zèbre\n"},
    {"a score in French tile values",
     "fr",
     "find-lang-fr.txt",
     {"--score", "z?bre"},
     "zèbre\t16\n"},  // z 10, e b r e 1 3 1 1
    {"a blank scores nothing",
     "fr",
     "find-lang-fr.txt",
     {"--anagram", "zbr?e", "--score"},
     "zèbre\t15\n"},
    {"the letters column", "fr", "find-lang-fr.txt", {"--letters", "œ*"}, "œuvre\toeuvre\n"},
    {"a count", "fr", "find-lang-fr.txt", {"--count", "*e*"}, "14\n"},
    {"a set to search within",
     "fr",
     "find-lang-fr.txt",
     {"--within", (kFixtures / "find-lang-fr.txt").string(), "--length", "4", "c*"},
     "côte\ncoté\ncôté\ncote\n"},
    {"hooks need a list of English letters",
     "fr",
     "find-lang-fr.txt",
     {"--hooks", "c*"},
     "",
     2,
     "--lang fr: --hooks, --reversals, --phrase and --enum with --anagram look words up in a "
     "list held by the letters of English"},
    {"a Latin-1 list", "fr", "find-lang-fr-latin1.txt", {"*on"}, "gar\xe7on\n"},
    {"why: fits",
     "fr",
     "find-lang-fr.txt",
     {"--length", "8", "--why", "éléphant"},
     "éléphant fits\nlength 8: ok\nin the word list\n"},
    {"why: a spelling not in the list",
     "fr",
     "find-lang-fr.txt",
     {"el?phant", "--why", "élèphant"},
     "élèphant does not fit\npattern \"el?phant\": ok\nnot in the word list\n",
     1},
    {"near",
     "fr",
     "find-lang-fr.txt",
     {"--near", "col?"},
     "côte\tpattern \"col?\": needs l 3rd; cote has t\n"
     "coté\tpattern \"col?\": needs l 3rd; cote has t\n"
     "côté\tpattern \"col?\": needs l 3rd; cote has t\n"
     "cote\tpattern \"col?\": needs l 3rd; cote has t\n"},
};
const LanguageCase kGerman[] = {
    {"ß is ss", "de", "find-lang-de.txt", {"strasse"}, "Straße\nstrasse\n"},
    {"the grid",
     "de",
     "find-lang-de.txt",
     {"--slot", "1=s:pos", "--slot", "6=s:pos", "--length", "7"},
     "Straße\nstrasse\n"},
    {"an umlaut is two letters",
     "de",
     "find-lang-de.txt",
     {"--length", "6", "a*"},
     "Äpfel\nAepfel\n"},
    {"a length counts letters",
     "de",
     "find-lang-de.txt",
     {"--why", "Straße", "--length", "7"},
     "Straße fits\nlength 7: ok\nin the word list\n"},
    {"a pattern with ß", "de", "find-lang-de.txt", {"gruß"}, "Gruß\n"},
    {"tiles", "de", "find-lang-de.txt", {"--anagram", "oensch"}, "schön\nSchoen\n"},
    {"German tile values", "de", "find-lang-de.txt", {"--score", "gruß"}, "Gruß\t6\n"},
    {"the histogram counts letters",
     "de",
     "find-lang-de.txt",
     {"--histogram", "m*"},
     " 2 :   0 \n 3 :   0 \n 4 :   0 \n 5 :   1 \n 6 :   0 \n 7 :   0 \n 8 :   0 \n 9 :   0 \n"
     " 10 :   0 \n 11 :   0 \n 12 :   0 \n 13 :   0 \n 14 :   0 \n 15 :   0 \n 16 :   0 \n"
     " 17 :   0 \n 18 :   0 \n 19 :   0 \n 20 :   0 \n 21 :   0 \n 22 :   0 \n\n"
     "Total words above:   1 \n"},
};
const LanguageCase kSpanish[] = {
    {"ñ is a letter of its own", "es", "find-lang-es.txt", {"ni?o"}, "nino\nniño\nNiño\nnido\n"},
    {"[ñ] in a pattern", "es", "find-lang-es.txt", {"*[ñ]*"}, "niño\nNiño\nñandú\nañorar\n"},
    {"a slot takes ñ",
     "es",
     "find-lang-es.txt",
     {"--slot", "3=ñ:pos", "--length", "4"},
     "niño\nNiño\n"},
    {"n is not ñ", "es", "find-lang-es.txt", {"nino"}, "nino\n"},
    {"accents dropped", "es", "find-lang-es.txt", {"cancion"}, "canción\n"},
    {"why: niño fits",
     "es",
     "find-lang-es.txt",
     {"ni[ñ]o", "--why", "niño"},
     // The pattern is named by its letters, ñ written as its byte.
     "niño fits\npattern \"ni[\\xf1]o\": ok\nin the word list\n"},
    {"tiles", "es", "find-lang-es.txt", {"--anagram", "cnncioa"}, "canción\n"},
    {"ü dropped", "es", "find-lang-es.txt", {"p?ng?ino"}, "pingüino\n"},
    {"ñ scores 8",
     "es",
     "find-lang-es.txt",
     {"--score", "ni?o"},
     "nino\t4\nniño\t11\nNiño\t11\nnido\t5\n"},
    {"# takes ñ", "es", "find-lang-es.txt", {"ni#o"}, "nino\nniño\nNiño\nnido\n"},
};
const LanguageCase kItalian[] = {
    {"accents dropped", "it", "find-lang-it.txt", {"citta"}, "città\ncitta\n"},
    {"why: città fits",
     "it",
     "find-lang-it.txt",
     {"--length", "5", "--why", "città"},
     "città fits\nlength 5: ok\nin the word list\n"},
    {"the grid",
     "it",
     "find-lang-it.txt",
     {"--slot", "5=a:pos", "--length", "5"},
     "città\ncitta\n"},
    {"a length counts letters", "it", "find-lang-it.txt", {"--length", "3"}, "più\n"},
    {"tiles", "it", "find-lang-it.txt", {"--rack", "eprchòè"}, "perché\nperò\n"},
};
const LanguageCase kErrors[] = {
    {"a malformed byte matches nothing but ?",
     "fr",
     "find-lang-malformed.txt",
     {"caf?"},
     "caf\xc3\n"},
    {"a list that is not UTF-8 is Latin-1",
     "fr",
     "find-lang-malformed.txt",
     {"caf[a-z]"},
     "caf\xc3\n"},
    {"þ is th", "fr", "find-lang-malformed.txt", {"yth"}, "\xff\xfe\n"},
    {"a code that is no code",
     "FR",
     "find-lang-fr.txt",
     {"a*"},
     "",
     2,
     "--lang \"FR\": a language code is two to eight small letters, such as fr, de, es or it"},
    {"WordNet is English",
     "fr",
     "find-lang-fr.txt",
     {"--define", "a*"},
     "",
     2,
     "--lang fr: --phrases and --define read WordNet, which is English"},
    {"no commonness data",
     "de",
     "find-lang-de.txt",
     {"--common", "20"},
     "",
     2,
     "--lang de: there is no commonness data for this language (--common, --levels and "
     "--sort common rate English words)"},
};

INSTANTIATE_TEST_SUITE_P(French, LanguageCommand, testing::ValuesIn(kFrench));
INSTANTIATE_TEST_SUITE_P(German, LanguageCommand, testing::ValuesIn(kGerman));
INSTANTIATE_TEST_SUITE_P(Spanish, LanguageCommand, testing::ValuesIn(kSpanish));
INSTANTIATE_TEST_SUITE_P(Italian, LanguageCommand, testing::ValuesIn(kItalian));
INSTANTIATE_TEST_SUITE_P(Errors, LanguageCommand, testing::ValuesIn(kErrors));

// --means reads the language's thesaurus: here a tiny one of the same format.
Outcome meaningRun(std::vector<std::string> args, const std::string& thesaurus) {
    FindArgumentsResult parsed = parseFindArguments(args);
    if (!parsed.ok()) return {2, "", parsed.error};
    parsed.arguments.language.thesaurus = thesaurus;
    std::istringstream in;
    std::ostringstream out, err;
    const int status = runFind(parsed.arguments, kFixtures / "no-such-directory", {in, out, err});
    return {status, out.str(), err.str()};
}

TEST(LanguageCommandMeaning, RanksTheThesaurusWordsOfTheList) {
    static const std::string thesaurus = (kFixtures / "thesaurus" / "th_fr_test").string();
    const std::string list = (kFixtures / "find-lang-means.txt").string();
    const Outcome outcome =
        meaningRun({"--lang", "fr", "--words", list, "--means", "hibou", "--relation"}, thesaurus);
    EXPECT_EQ(outcome.out,
              "chouette\tsynonym of hibou\nhulotte\tsynonym of hibou\nrapace\tsynonym of hibou\n");
    EXPECT_EQ(outcome.err,
              "lettrix-find: warning: there is no commonness data for French; every word counts "
              "as level 100\n");
    EXPECT_EQ(outcome.status, 0);
}

TEST(LanguageCommandMeaning, WithoutTheThesaurusSaysWhatToInstall) {
    static const std::string thesaurus = (kFixtures / "thesaurus" / "none").string();
    const std::string list = (kFixtures / "find-lang-means.txt").string();
    const Outcome outcome =
        meaningRun({"--lang", "fr", "--words", list, "--means", "hibou"}, thesaurus);
    EXPECT_NE(outcome.err.find("--means in French needs the Debian package mythes-fr"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.status, 2);
}

TEST(LanguageCommandList, AnyOtherCodeNeedsAList) {
    const FindArgumentsResult parsed = parseFindArguments({"--lang", "pl", "a*"});
    EXPECT_EQ(parsed.error,
              "--lang pl: no word list of this language is known; name one with "
              "--words FILE");
}

TEST(LanguageCommandList, TheLanguageDefaultsToItsDebianList) {
    const FindArgumentsResult parsed = parseFindArguments({"--lang", "fr", "a*"});
    if (std::filesystem::exists("/usr/share/dict/french")) {
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.arguments.wordsPath, "/usr/share/dict/french");
    } else {
        EXPECT_NE(parsed.error.find("install the Debian package wfrench"), std::string::npos);
    }
}

}  // namespace
}  // namespace lettrix::cli
