/*
 * Builds tables by moving the cursor it shares with its owner. Cell and row ends mainly set flags;
 * a row or column is added only when later content or a cell end needs it, so a closing row leaves
 * no empty one behind. Cell boundaries count only if they arrive before the table starts.
 */
#include "rtf/RtfTableWriter.h"

#include "rtf/ScreenTwips.h"

#include <QTextTable>
#include <QTextTableFormat>
#include <algorithm>

namespace lettrix::rtf {

namespace {

constexpr int kMaxColumns = 63;
constexpr int kCellPadding = 4;

}  // namespace

void RtfTableWriter::defineRow() {
    boundaries_.clear();
}

void RtfTableWriter::addCellBoundary(std::int32_t twips) {
    if (boundaries_.size() < kMaxColumns) boundaries_.append(std::max(twips, 0));
}

void RtfTableWriter::prepareContent(bool inTable) {
    if (!inTable) {
        if (table_) {
            cursor_ = table_->lastCursorPosition();
            cursor_.movePosition(QTextCursor::NextBlock);
            table_ = nullptr;
        }
        return;
    }
    if (!table_) {
        startTable();
    } else if (!rowOpen_) {
        table_->appendRows(1);
        cellsCreated_ += table_->columns();
        ++row_;
        column_ = 0;
        rowOpen_ = true;
        cellPending_ = true;
    }
    if (cellPending_) moveToCell();
}

void RtfTableWriter::endCell() {
    // A cell without content has not been entered yet, so the pending move must happen before
    // column_ advances.
    prepareContent(true);
    ++column_;
    cellPending_ = true;
}

void RtfTableWriter::endRow() {
    rowOpen_ = false;
}

void RtfTableWriter::startTable() {
    dropEmptyParagraph();
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding);
    QList<QTextLength> widths;
    int left = 0;
    // Boundaries are right edges: 1000, 3000, 2000 give widths 1000, 2000 and 0, as left never
    // moves back.
    for (int boundary : boundaries_) {
        widths.append(
            QTextLength(QTextLength::FixedLength, twipsToPixels(std::max(boundary - left, 0))));
        left = std::max(left, boundary);
    }
    if (!widths.isEmpty()) format.setColumnWidthConstraints(widths);
    const int columns = std::max(static_cast<int>(boundaries_.size()), 1);
    table_ = cursor_.insertTable(1, columns, format);
    cellsCreated_ += columns;
    row_ = 0;
    column_ = 0;
    rowOpen_ = true;
    // insertTable has already put the cursor in the first cell.
    cellPending_ = false;
}

// A table is a paragraph of its own. The empty paragraph that the last \par
// opened would otherwise stand above it as a blank line.
void RtfTableWriter::dropEmptyParagraph() {
    // A block's length includes its separator, so 1 means empty.
    if (cursor_.block().length() != 1) return;
    QTextCursor previous = cursor_;
    if (!previous.movePosition(QTextCursor::PreviousBlock)) return;
    // The previous block may be another table's last cell; the paragraph between them then stays.
    if (previous.currentFrame() != cursor_.currentFrame()) return;
    cursor_.deletePreviousChar();
}

void RtfTableWriter::moveToCell() {
    // One new column is enough, since column_ is at most one past the end: 2 in a two-column table
    // makes three.
    if (column_ >= table_->columns()) {
        if (table_->columns() < kMaxColumns) {
            table_->appendColumns(1);
            cellsCreated_ += table_->rows();
        }
        column_ = table_->columns() - 1;  // past the limit, the last cell takes the rest
    }
    cursor_ = table_->cellAt(row_, column_).lastCursorPosition();
    cellPending_ = false;
}

}  // namespace lettrix::rtf
