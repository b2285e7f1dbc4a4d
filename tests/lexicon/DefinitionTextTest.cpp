/*
 * Checks how definitions become text: partLabel gives the abbreviation of a part of speech,
 * partLine puts it before all glosses of one part, and definitionLine joins the first gloss of
 * each part into one line. Each case feeds the same parts to both line functions, so their
 * different treatment of a part without glosses shows side by side.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/DefinitionText.h"

namespace lettrix::lexicon {
namespace {

TEST(DefinitionText, LabelsEachPartOfSpeech) {
    EXPECT_EQ(partLabel(PartOfSpeech::Noun), "(n.)");
    EXPECT_EQ(partLabel(PartOfSpeech::Verb), "(v.)");
    EXPECT_EQ(partLabel(PartOfSpeech::Adjective), "(adj.)");
    EXPECT_EQ(partLabel(PartOfSpeech::Adverb), "(adv.)");
}

struct LineCase {
    const char* name;
    std::vector<PartDefinitions> parts;
    std::string definitionLine;
    // One entry for each part, in the same order, including parts that have no gloss.
    std::vector<std::string> partLines;

    // Test output names the case instead of dumping its bytes.
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class DefinitionLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(DefinitionLines, JoinFirstGlossesAndEachPartsGlosses) {
    const LineCase& c = GetParam();
    EXPECT_EQ(definitionLine(c.parts), c.definitionLine);
    std::vector<std::string> lines;
    for (const PartDefinitions& part : c.parts)
        lines.push_back(partLine(part));
    EXPECT_EQ(lines, c.partLines);
}

// With two noun glosses and one verb gloss, definitionLine drops "a youth" while the noun's
// partLine keeps it. A semicolon separates parts in the one and glosses in the other. A noun
// without glosses vanishes from definitionLine, leaving no stray separator, but its partLine is
// still the bare label.
INSTANTIATE_TEST_SUITE_P(
    Parts, DefinitionLines,
    ::testing::Values(LineCase{"Nothing", {}, "", {}},
                      LineCase{"OnePartOneGloss",
                               {{PartOfSpeech::Adverb, {"with rapid movements"}}},
                               "(adv.) with rapid movements",
                               {"(adv.) with rapid movements"}},
                      LineCase{"TwoPartsSeveralGlosses",
                               {{PartOfSpeech::Noun, {"a feline mammal", "a youth"}},
                                {PartOfSpeech::Verb, {"beat with a whip"}}},
                               "(n.) a feline mammal; (v.) beat with a whip",
                               {"(n.) a feline mammal; a youth", "(v.) beat with a whip"}},
                      LineCase{"PartWithoutGlossIsLeftOutOfTheLine",
                               {{PartOfSpeech::Noun, {}},
                                {PartOfSpeech::Adjective, {"above average in size"}}},
                               "(adj.) above average in size",
                               {"(n.)", "(adj.) above average in size"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lettrix::lexicon
