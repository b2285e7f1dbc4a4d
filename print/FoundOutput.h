#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "print/LineWriter.h"
#include "query/WordOrder.h"

namespace lettrix::print {

// What lettrix-find prints of the words a query finds.
struct OutputColumns {
    bool countOnly = false;   // --count: only their number
    bool showLevels = false;  // --levels
    bool define = false;      // --define
    query::WordOrder order = query::WordOrder::List;
    bool showRelation = false;  // --relation
    bool byMeaning = false;     // closest in meaning first, instead of `order`
};

// The words a query finds, as lettrix-find prints them, whatever found them
// (a search, the reversals): in list order each goes out as soon as it is
// found; any other order keeps them, to sort them at the end. Each line is
// the word, its word-game columns, its level, its relation to the meaning
// asked for, then its definition (the longest column, last), as the columns
// ask.
class FoundOutput {
  public:
    using LevelOf = std::function<int(std::string_view)>;
    using DefinitionOf = std::function<std::string(std::string_view)>;
    // Appends the word-game columns of a word, each after a tab.
    using GameColumnsOf = std::function<void(std::string_view, std::string&)>;
    using ScoreOf = std::function<int(std::string_view)>;
    using RelationOf = std::function<std::string(std::string_view)>;
    using OrderByMeaning = std::function<void(std::vector<std::string_view>&)>;

    struct Lookups {
        LevelOf levelOf;
        DefinitionOf definitionOf;
        GameColumnsOf gameColumnsOf;
        ScoreOf scoreOf;  // for the score order
        RelationOf relationOf;
        OrderByMeaning orderByMeaning;
    };

    FoundOutput(const OutputColumns& columns, Lookups lookups, std::ostream& out);

    // One word found; the view need not outlive the call. Inline: a query
    // that takes every word calls it for each, and a plain line (the word,
    // no column) is only its bytes and a line end.
    __attribute__((always_inline)) void add(std::string_view word) {
        ++count_;
        if (wordOnly_) return writer_.appendLine(word);
        addShown(word);
    }

    // Writes the sorted words or the count. False when some write failed.
    bool finish();
    // Ends the output after a failed read: what was written stays written.
    void abandon() { writer_.finish(); }

    std::size_t count() const noexcept { return count_; }

  private:
    void addShown(std::string_view word);
    void writeLine(std::string_view word);
    bool listOrder() const noexcept {
        return (columns_.order == query::WordOrder::List && !columns_.byMeaning) ||
               columns_.countOnly;
    }

    OutputColumns columns_;
    Lookups lookups_;
    LineWriter writer_;
    std::size_t count_ = 0;
    // Each word goes out as found, as its line alone: no column, no sort.
    bool wordOnly_ = false;
    // The words held for a sort: their bytes back to back, and where each ends.
    std::string heldBytes_;
    std::vector<std::size_t> heldEnds_;
    std::string gameColumns_;  // those of the line being written
};

}  // namespace lettrix::print
