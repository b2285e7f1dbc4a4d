/*
 * Finds the benchmark list, from the environment or at the default path, and reads it whole; a
 * list that cannot be opened ends the process with status 2.
 */
#include "bench/BenchList.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lettrix::bench {

std::string benchListPath() {
    const char* env = std::getenv("LETTRIX_BENCH_LIST");
    // A variable set to nothing counts as unset.
    std::string path = env && *env ? env : "build/bench-words.txt";
    if (!std::ifstream(path)) {
        std::fprintf(stderr,
                     "benchmark list %s not found; make it with "
                     "scripts/make-wordlist --bench %s (scripts/bench does)\n",
                     path.c_str(), path.c_str());
        std::exit(2);
    }
    return path;
}

std::string benchListContent() {
    std::ifstream in(benchListPath(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace lettrix::bench
