/*
 * Keeps the lines as 8-bit strings and decodes one only when a view asks for its row. Without an
 * arrangement the rows index lines_ directly; with one they index shown_, whose views point into
 * the strings of lines_. A change to lines_ must therefore clear or rebuild shown_ within the same
 * model reset, or the views would dangle.
 */
#include "ui/ResultListModel.h"

namespace lettrix::ui {

QString fromEngineText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toEngineText(const QString& text) {
    return text.toLatin1().toStdString();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    if (parent.isValid()) return 0;
    return static_cast<int>(arrange_ ? shown_.size() : lines_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return textOf(shownLine(index.row()));
}

void ResultListModel::clear() {
    beginResetModel();
    lines_.clear();
    shown_.clear();
    endResetModel();
}

void ResultListModel::append(std::string_view line) {
    if (arrange_) {
        // The new line may belong anywhere; and growing the vector may move
        // the lines that the arranged views point into.
        beginResetModel();
        lines_.emplace_back(line);
        rearrange();
        endResetModel();
        return;
    }
    // The new row's number is the count before the append: with three lines, row 3 is inserted.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    lines_.emplace_back(line);
    endInsertRows();
}

void ResultListModel::replace(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    rearrange();
    endResetModel();
}

void ResultListModel::setArrange(Arrange arrange) {
    beginResetModel();
    arrange_ = std::move(arrange);
    rearrange();
    endResetModel();
}

void ResultListModel::setEncoding(ListEncoding encoding) {
    // Returning early avoids a needless reset, which would drop the view's selection.
    if (encoding == encoding_) return;
    beginResetModel();
    encoding_ = encoding;
    endResetModel();
}

void ResultListModel::rearrange() {
    shown_.clear();
    if (!arrange_) return;
    shown_.assign(lines_.begin(), lines_.end());
    arrange_(shown_);
}

std::string_view ResultListModel::shownLine(int row) const {
    const auto at = static_cast<std::size_t>(row);
    return arrange_ ? shown_[at] : std::string_view(lines_[at]);
}

std::vector<std::string_view> ResultListModel::shownLines() const {
    if (arrange_) return shown_;
    return {lines_.begin(), lines_.end()};
}

}  // namespace lettrix::ui
