#pragma once

namespace lettrix::session {

// What is asked of the order of the words found, as plain values.
struct OrderAsk {
    bool meaning = false;       // a meaning filters the words
    bool meaningOrder = false;  // the order closest in meaning, asked for by name
    bool orderGiven = false;    // any order asked for
    bool helperRanks = false;   // a wordplay helper that ranks its words is asked
};

// Whether the words found are shown ranked, closest in meaning first or as
// a wordplay helper ranks them (a hidden word's spans of words first),
// rather than in the query's order. A meaning ranks unless another order
// is asked for; a helper's ranking holds only when no order is.
bool ranksFound(const OrderAsk& ask);

}  // namespace lettrix::session
