#pragma once

#include <string>

namespace lettrix::bench {

// Path of the 174,000-word benchmark list: $LETTRIX_BENCH_LIST, else
// build/bench-words.txt as scripts/bench writes it. Exits with a message
// when the file is missing, so no benchmark runs on nothing.
std::string benchListPath();

// The list's bytes.
std::string benchListContent();

}  // namespace lettrix::bench
