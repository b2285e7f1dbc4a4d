#pragma once

#include <string>
#include <vector>

#include "search/CriteriaCompiler.h"
#include "search/ScanChoice.h"

namespace lettrix {

// What a GO run searched with, kept after it ends so that the window can
// later say why a word is or is not among the words it found.
struct RunRecord {
    CompiledCriteria compiled;
    ScanRange range;
    // The options the criteria were compiled with, corrections applied.
    PreparedOptions prepared;
    // The words a run within the previous set scanned. The run filters that
    // set in place, so it is copied first; a run over the list keeps none.
    std::vector<std::string> searchedSet;
};

}  // namespace lettrix
