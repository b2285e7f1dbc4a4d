#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "query/NamedFilter.h"

namespace lettrix::wordplay {

// Which letters a deletion takes: the first, the last, or the middle one
// (two, of a word of even length).
enum class DeletionKind { Headless, Endless, Heartless };

struct Deleted {
    std::string letters;
    DeletionKind kind;
};

// "headless", "endless", "heartless".
std::string_view deletionName(DeletionKind kind);

// The words a word gives without its head, its end and its heart, in that
// order; none of a word shorter than two letters (three for the heart).
std::vector<Deleted> deletionsOf(std::string_view word);

// --deletion WORD: the words WORD gives without its first, last or middle
// letters, each labelled with which.
class DeletionFilter : public query::NamedFilter {
  public:
    explicit DeletionFilter(std::string_view word);

    std::string name() const override;
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;

  private:
    std::string word_;
    std::vector<Deleted> deleted_;
};

}  // namespace lettrix::wordplay
