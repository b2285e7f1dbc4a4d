#pragma once

#include <QtGlobal>

namespace lettrix::rtf {

// How much of a document is shown at most. A help document holds a few
// thousand characters; these bounds are far above any real one but keep a
// hostile or mistaken file (millions of empty paragraphs, megabytes of text
// without a blank) from taking minutes to lay out or gigabytes to hold.
inline constexpr qsizetype kMaxShownCharacters = 250'000;
inline constexpr qsizetype kMaxShownParagraphs = 10'000;
// Every row added to a table costs time in proportion to the table's size, so
// tables get a tighter bound: a few hundred rows.
inline constexpr qsizetype kMaxShownTableCells = 2'000;
// Laying out a paragraph costs time in proportion to the square of its
// changes of format. Past this many, the rest of the paragraph keeps the
// format it has; its text is still shown.
inline constexpr qsizetype kMaxFormatRunsPerParagraph = 500;

// The line that ends a document cut short at those bounds.
inline constexpr const char* kTruncatedNote =
    "The rest of this document is not shown: it is too long.";

}  // namespace lettrix::rtf
