// Near misses: the words that fail exactly one part of the criteria, where a
// pattern's fixed letters and the grid's slots each count on their own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "explain/Explainer.h"
#include "explain/GridCriteria.h"
#include "explain/PatternCriterion.h"
#include "tests/explain/TypedGrid.h"

namespace lettrix::explain {
namespace {

const std::vector<std::string> kWords{"bat",   "cab",    "cart",  "cat",   "cot",  "dog",
                                      "scat",  "sect",   "sent",  "set",   "sit",  "slate",
                                      "state", "states", "stave", "stove", "stile"};

// "word: criterion: why" for each near miss among kWords.
std::vector<std::string> nearMisses(const Explainer& explainer) {
    std::vector<std::string> out;
    for (const std::string& word : kWords)
        if (const auto miss = explainer.nearMiss(word))
            out.push_back(word + ": " + miss->criterion + ": " + miss->failure);
    return out;
}

TEST(NearMiss, OneWrongCrossingLetterOfAPattern) {
    query::PatternCompile compile = query::Pattern::compile("c?t");
    ASSERT_TRUE(compile.ok());
    Explainer explainer;
    explainer.add(patternCriterion(*compile.pattern));
    // cat and cot fit; cart is the wrong length and dog wrong twice.
    EXPECT_EQ(nearMisses(explainer), (std::vector<std::string>{
                                         "bat: pattern \"c?t\": needs c first; bat has b",
                                         "cab: pattern \"c?t\": needs t 3rd; cab has b",
                                         "set: pattern \"c?t\": needs c first; set has s",
                                         "sit: pattern \"c?t\": needs c first; sit has s",
                                     }));
}

TEST(NearMiss, ALengthOnlyPatternCountsAsOne) {
    query::PatternCompile compile = query::Pattern::compile("????");
    ASSERT_TRUE(compile.ok());
    Explainer explainer;
    explainer.add(patternCriterion(*compile.pattern));
    EXPECT_TRUE(explainer.nearMiss("cat"));
    EXPECT_FALSE(explainer.nearMiss("cart"));  // it fits
}

TEST(NearMiss, OneFailingCriterionOfTheGrid) {
    const testing::TypedGrid grid{{"1=s:pos", "3=a:pos", "5=e:pos"}, "5"};
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(testing::compileGrid(grid).compiled))
        explainer.add(std::move(criterion));
    // slate, state and stave fit; stove and stile miss one letter each;
    // states misses the length only, scat the length and its 5th letter.
    EXPECT_EQ(nearMisses(explainer), (std::vector<std::string>{
                                         "states: length 5: states has 6 letters",
                                         "stove: slot 3 (position lock): needs a 3rd; stove has o",
                                         "stile: slot 3 (position lock): needs a 3rd; stile has i",
                                     }));
}

TEST(NearMiss, AFittingWordIsNoNearMiss) {
    const testing::TypedGrid grid{{"1=s:pos"}, ""};
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(testing::compileGrid(grid).compiled))
        explainer.add(std::move(criterion));
    EXPECT_FALSE(explainer.nearMiss("set"));
    EXPECT_TRUE(explainer.nearMiss("cat"));
}

}  // namespace
}  // namespace lettrix::explain
