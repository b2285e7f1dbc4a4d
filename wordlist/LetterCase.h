#pragma once

#include "text/Letter.h"

namespace lettrix {

// Letters match whatever their case: a list may spell a word "Apple", and a
// search for an a at the start must find it. What a letter is and how its
// case folds is said once, in text/.
using text::isCapital;
using text::lowerCased;

}  // namespace lettrix
