#include "ResultListModel.h"

namespace lettrix::ui {

QString fromEngineText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toEngineText(const QString& text) { return text.toLatin1().toStdString(); }

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return fromEngineText(lines_[static_cast<std::size_t>(index.row())]);
}

void ResultListModel::clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

void ResultListModel::append(std::string_view line) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    lines_.emplace_back(line);
    endInsertRows();
}

void ResultListModel::replace(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

}  // namespace lettrix::ui
