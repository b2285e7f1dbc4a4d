#pragma once

#include <vector>

#include "meaning/MeaningPaths.h"

namespace lettrix::meaning::paths {

// A definition's head may name a kind several levels above its answer
// ("large snake": python, a kind of boa, a kind of constrictor, a kind of
// snake), too far for the links followed from every word. Such a kind is
// reached from the head where a narrowing word's definitions confirm it:
// among the head's kinds three and four levels down, and, for a narrowing
// word few definitions use, however far down.
void reachDeepKinds(const std::vector<Lead>& leads, const Definitions& definitions,
                    SynsetCache& cache, std::vector<Reach>& reaches);
void reachByAncestry(const std::vector<Lead>& leads, const Definitions& definitions,
                     SynsetCache& cache, std::vector<Reach>& reaches);

// A kind the head reaches whose definition uses a rare narrowing word
// confirms its own kinds, a step weaker, for that word and, two levels down,
// for the head ("crushing snake": a constrictor kills by crushing, and a
// python is a boa, a constrictor).
void reachKindsOfConfirmed(const std::vector<Lead>& leads, const Definitions& definitions,
                           SynsetCache& cache, std::vector<Reach>& reaches);

// A rare narrowing word's definition whose broader term the head's
// definitions name is a kind of what the head is part of ("room under the
// roof": the attic, just below the roof, is a floor, a structure of rooms).
// It is reached from the head, through that broader term.
void reachKindsOfDefined(const std::vector<Lead>& leads, const Definitions& definitions,
                         SynsetCache& cache, std::vector<Reach>& reaches);

}  // namespace lettrix::meaning::paths
