#include <gtest/gtest.h>

#include "session/FoundOrder.h"

namespace lettrix::session {
namespace {

// A meaning ranks its words unless another order is asked for; a helper's
// ranking gives way to any order asked for, the meaning's too.
TEST(RanksFound, WhenNoOtherOrderIsAsked) {
    struct Case {
        const char* name;
        OrderAsk ask;
        bool ranked;
    };
    const Case cases[] = {
        {"nothing ranks", {}, false},
        {"a meaning", {.meaning = true}, true},
        {"a meaning under another order", {.meaning = true, .orderGiven = true}, false},
        {"a meaning, its order asked",
         {.meaning = true, .meaningOrder = true, .orderGiven = true},
         true},
        {"a ranking helper", {.helperRanks = true}, true},
        {"a ranking helper under an order", {.orderGiven = true, .helperRanks = true}, false},
        {"a ranking helper under the meaning's order",
         {.meaning = true, .meaningOrder = true, .orderGiven = true, .helperRanks = true},
         true},
        {"an order alone", {.orderGiven = true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranksFound(c.ask), c.ranked) << c.name;
}

}  // namespace
}  // namespace lettrix::session
