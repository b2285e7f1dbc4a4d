#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::ui {

// The words of the results view, one a row. Rows keep the engine's 8-bit
// text and become QStrings only when a row is painted, so filling the view
// with 174,000 words costs one vector, not 174,000 QStrings.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void clear();
    void append(std::string_view line);
    void replace(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The engine's words are 8-bit text; Latin-1 maps each byte to one character
// and back without loss.
QString fromEngineText(std::string_view text);
std::string toEngineText(const QString& text);

}  // namespace lettrix::ui
