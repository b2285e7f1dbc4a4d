/*
 * Prints found words at once or holds them for sorting, depending on the order asked for. In list
 * order a word passes straight to the line writer; otherwise its bytes are stored until finish()
 * sorts and writes them. A count alone stores and prints no word. finish() must come last, since
 * it also flushes the writer.
 */
#include "print/FoundOutput.h"

#include <utility>

namespace lettrix::print {

FoundOutput::FoundOutput(const OutputColumns& columns, Lookups lookups, std::ostream& out)
    : columns_(columns), lookups_(std::move(lookups)), writer_(out) {
    // Reads the members, since `lookups` has been moved from by now.
    wordOnly_ = listOrder() && !columns_.countOnly && !lookups_.gameColumnsOf &&
                !columns_.showLevels && !columns_.showRelation && !columns_.define;
}

void FoundOutput::addShown(std::string_view word) {
    if (columns_.countOnly) return;
    if (listOrder()) {
        writeLine(word);
        return;
    }
    // Offsets are kept because growing the string may move its bytes; finish() makes the views
    // once it has stopped growing. "cat" and "horse" are held as "cathorse" with ends 3 and 8.
    heldBytes_ += word;
    heldEnds_.push_back(heldBytes_.size());
}

bool FoundOutput::finish() {
    if (columns_.countOnly) {
        writer_.append(std::to_string(count_));
        writer_.endLine();
    }
    std::vector<std::string_view> held;
    held.reserve(heldEnds_.size());
    std::size_t begin = 0;
    for (const std::size_t end : heldEnds_) {
        held.push_back(std::string_view(heldBytes_).substr(begin, end - begin));
        begin = end;
    }
    if (columns_.byMeaning)
        lookups_.orderByMeaning(held);
    else
        query::sortWords(held, columns_.order, lookups_.levelOf, lookups_.scoreOf);
    for (const std::string_view word : held)
        writeLine(word);
    return writer_.finish();
}

void FoundOutput::writeLine(std::string_view word) {
    writer_.append(word);
    // This column is chosen by its lookup being set; the others have flags, and their lookups must
    // then be set.
    if (lookups_.gameColumnsOf) {
        gameColumns_.clear();
        lookups_.gameColumnsOf(word, gameColumns_);
        writer_.append(gameColumns_);
    }
    if (columns_.showLevels) {
        writer_.append('\t');
        writer_.append(std::to_string(lookups_.levelOf(word)));
    }
    if (columns_.showRelation) {
        writer_.append('\t');
        writer_.append(lookups_.relationOf(word));
    }
    if (columns_.define) {
        writer_.append('\t');
        writer_.append(lookups_.definitionOf(word));
    }
    writer_.endLine();
}

}  // namespace lettrix::print
