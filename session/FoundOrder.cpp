/*
 * Decides whether finds are ranked: with orderGiven set, only meaning plus meaningOrder gives
 * true.
 */
#include "session/FoundOrder.h"

namespace lettrix::session {

bool ranksFound(const OrderAsk& ask) {
    if (ask.meaning && (ask.meaningOrder || !ask.orderGiven)) return true;
    return !ask.orderGiven && ask.helperRanks;
}

}  // namespace lettrix::session
