// --means as the query's criterion: the same words, reasons and order as the
// search gives, case folded, and a clear line for a word that fails.
#include <gtest/gtest.h>

#include "meaning/MeaningFilter.h"

namespace lettrix::meaning {
namespace {

TEST(MeaningFilter, AnswersFromTheSearchsWords) {
    RelatedWords related;
    related["lions"] = {2.0, "plural of lion, a kind of big cat", 1};
    related["paris"] = {1.0, "part of france", 1};
    const MeaningFilter filter("big cats", related);
    const query::NamedFilter& face = filter;

    EXPECT_EQ(face.name(), "--means \"big cats\"");
    EXPECT_EQ(MeaningFilter("angry", {}).name(), "--means angry");
    EXPECT_TRUE(face.matches("lions"));
    EXPECT_TRUE(face.matches("Paris"));
    EXPECT_FALSE(face.matches("tabby"));
    EXPECT_EQ(face.relation("lions"), "plural of lion, a kind of big cat");
    EXPECT_EQ(face.relation("tabby"), "");
    EXPECT_EQ(face.explain("tabby"), "tabby is not related");
    EXPECT_EQ(MeaningFilter("say \"no\"", {}).name(), "--means \"say \\\"no\\\"\"");
    EXPECT_LT(face.rank("lions"), face.rank("Paris"));
}

}  // namespace
}  // namespace lettrix::meaning
