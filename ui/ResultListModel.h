#pragma once

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ListEncoding.h"

namespace lettrix::ui {

// The words of the results view, one a row. Rows keep the engine's 8-bit
// text and become QStrings only when a row is painted, so filling the view
// with 174,000 words costs one vector, not 174,000 QStrings.
//
// The lines are kept in the order they were given; an arrangement (a sort
// chosen by the user) changes only which of them the rows show, and in what
// order.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // Reorders views of the lines in place, and may drop some; empty: all
    // lines in the given order.
    using Arrange = std::function<void(std::vector<std::string_view>&)>;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void clear();
    void append(std::string_view line);
    void replace(std::vector<std::string> lines);
    // Applies `arrange` now and to every later content.
    void setArrange(Arrange arrange);
    // How the rows show the lines' bytes: the word list's own encoding.
    void setEncoding(ListEncoding encoding);
    // A line as the rows show it.
    QString textOf(std::string_view line) const { return decodeListText(line, encoding_); }

    // In the order given.
    const std::vector<std::string>& lines() const { return lines_; }
    // The line shown in `row`, and all of them in the order shown.
    std::string_view shownLine(int row) const;
    std::vector<std::string_view> shownLines() const;

  private:
    void rearrange();

    std::vector<std::string> lines_;
    Arrange arrange_;
    ListEncoding encoding_ = ListEncoding::Latin1;
    // The rows' lines while an arrangement is in effect; unused otherwise,
    // so the usual order costs nothing.
    std::vector<std::string_view> shown_;
};

// The engine's words are 8-bit text; Latin-1 maps each byte to one character
// and back without loss.
QString fromEngineText(std::string_view text);
std::string toEngineText(const QString& text);

}  // namespace lettrix::ui
