/*
 * Checks which lengths a LengthBounds contains, at and just beyond its ends, and how within
 * narrows one by another. Both ends are inclusive, and a minimum above the maximum holds no
 * length.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "query/LengthBounds.h"

namespace lettrix::query {
namespace {

// Stands for no upper limit; the cases below go up to the length just under it.
constexpr std::size_t kHuge = LengthBounds::kUnbounded;

TEST(LengthBounds, OneComparisonHoldsAtBothEnds) {
    const struct {
        LengthBounds bounds;
        std::size_t length;
        bool inside;
    } cases[] = {
        {LengthBounds(), 0, true},
        {LengthBounds(), kHuge - 1, true},
        {LengthBounds(3, 3), 2, false},
        {LengthBounds(3, 3), 3, true},
        {LengthBounds(3, 3), 4, false},
        {LengthBounds(1, 7), 0, false},
        {LengthBounds(1, 7), 1, true},
        {LengthBounds(1, 7), 7, true},
        {LengthBounds(1, 7), 8, false},
        {LengthBounds(5, kHuge), 4, false},
        {LengthBounds(5, kHuge), 5, true},
        {LengthBounds(5, kHuge), kHuge - 1, true},
        {LengthBounds(0, 0), 0, true},
        {LengthBounds(0, 0), 1, false},
        // No length at all.
        {LengthBounds(6, 5), 5, false},
        {LengthBounds(6, 5), 6, false},
        {LengthBounds(6, 5), 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bounds.contains(c.length), c.inside)
            << c.bounds.min() << ".." << c.bounds.max() << " with " << c.length;
}

TEST(LengthBounds, WithinKeepsWhatBothAllow) {
    // The larger minimum and the smaller maximum win: 2 without limit and 0..6 leave 2..6.
    const LengthBounds both = LengthBounds(2, kHuge).within(LengthBounds(0, 6));
    EXPECT_EQ(both.min(), 2u);
    EXPECT_EQ(both.max(), 6u);
    const LengthBounds none = LengthBounds(7, 7).within(LengthBounds(1, 3));
    // Tries the ends of both ranges, and 0, as 7..7 and 1..3 share nothing.
    for (std::size_t length : {0u, 1u, 3u, 7u})
        EXPECT_FALSE(none.contains(length)) << length;
    // Once empty, always empty, whatever is added.
    EXPECT_FALSE(none.within(LengthBounds()).contains(7));
    // 0 lies inside the range added here, so it would be taken if that range replaced the empty
    // one.
    EXPECT_FALSE(none.within(LengthBounds(0, kHuge)).contains(0));
}

}  // namespace
}  // namespace lettrix::query
