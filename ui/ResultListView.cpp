/*
 * Shows the model's lines in a read-only list, filled from a file or from a vector. Both ways end
 * in the model's replace, which applies the arrangement in effect to the new lines. A file that
 * cannot be opened leaves the list empty.
 */
#include "ui/ResultListView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "wordlist/TextLines.h"

namespace lettrix::ui {

ResultListView::ResultListView(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    // Lets the view measure one row and take its size for the others, which matters for long
    // lists.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
}

bool ResultListView::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        model_.clear();
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        model_.clear();
        return false;
    }
    model_.replace(splitLines(text));
    return true;
}

void ResultListView::setLines(const std::vector<std::string>& lines, int count) {
    // Negative counts become 0 before the cast, which would turn them into huge numbers. With
    // three lines, a count of 5 shows 3 and -1 shows none.
    const auto shown = std::min(static_cast<std::size_t>(std::max(count, 0)), lines.size());
    model_.replace(std::vector<std::string>(lines.begin(), lines.begin() + shown));
}

QString ResultListView::copyText() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    // The selection need not come in row order: rows picked as 7, then 2, are copied as 2, 7.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList words;
    if (rows.isEmpty()) {
        for (const std::string_view line : model_.shownLines())
            words << model_.textOf(line);
    } else {
        for (const QModelIndex& row : rows)
            words << row.data().toString();
    }
    return words.join('\n');
}

void ResultListView::keyPressEvent(QKeyEvent* event) {
    // Handled here because the base class would copy only the current item, not the whole
    // selection.
    if (event->matches(QKeySequence::Copy)) {
        // An empty view leaves the clipboard as it was.
        if (const QString text = copyText(); !text.isEmpty())
            QApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace lettrix::ui
