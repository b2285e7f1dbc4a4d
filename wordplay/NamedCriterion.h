#pragma once

#include "Criterion.h"
#include "NamedFilter.h"

namespace lettrix::wordplay {

// A named filter as a criterion of an explanation: its own name, test and
// account of a word that fails it. The filter must outlive the criterion.
explain::Criterion namedCriterion(const query::NamedFilter& filter);

}  // namespace lettrix::wordplay
