#pragma once

#include <QList>
#include <QTextCursor>
#include <cstdint>

class QTextTable;

namespace lettrix::rtf {

// Builds QTextTables from the row model of rich text: "\trowd" and "\cellxN"
// define a row's cells, paragraphs marked "\intbl" fill them, "\cell" moves
// to the next cell and "\row" closes the row. The table is created lazily,
// when the first table paragraph brings content, and left when a paragraph
// without "\intbl" follows. Malformed rows (more cells than defined, \cell
// outside a table) still land in a cell instead of being lost.
class RtfTableWriter {
  public:
    explicit RtfTableWriter(QTextCursor& cursor) : cursor_(cursor) {}

    void defineRow();
    void addCellBoundary(std::int32_t twips);

    // Called before content goes into the current paragraph, with whether
    // that paragraph belongs to a table; positions the cursor accordingly.
    void prepareContent(bool inTable);
    void endCell();
    void endRow();

    // Every cell made so far, in all tables, for the reader to bound.
    qsizetype cellsCreated() const { return cellsCreated_; }

  private:
    void startTable();
    void dropEmptyParagraph();
    void moveToCell();

    QTextCursor& cursor_;
    QTextTable* table_ = nullptr;
    QList<int> boundaries_;
    int row_ = 0;
    int column_ = 0;
    bool rowOpen_ = false;
    bool cellPending_ = false;
    qsizetype cellsCreated_ = 0;
};

}  // namespace lettrix::rtf
