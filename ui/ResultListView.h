#pragma once

#include <QListView>

#include "search/ResultView.h"
#include "ui/ResultListModel.h"

namespace lettrix::ui {

// The main window's results box: a virtualised, read-only list of words with
// selection and copy, so that 174,000 lines show at once.
class ResultListView : public QListView, public lettrix::ResultView {
    Q_OBJECT
  public:
    explicit ResultListView(QWidget* parent = nullptr);

    void hide() override { QListView::hide(); }
    void show() override { QListView::show(); }
    void clear() override { model_.clear(); }
    void appendLine(std::string_view line) override { model_.append(line); }
    bool loadFile(const std::filesystem::path& file) override;
    void setLines(const std::vector<std::string>& lines, int count) override;

    // The lines in the order given, and as the view shows them (the user
    // may have chosen another order).
    const std::vector<std::string>& lines() const { return model_.lines(); }
    std::vector<std::string_view> shownLines() const { return model_.shownLines(); }
    std::string_view shownLine(int row) const { return model_.shownLine(row); }
    void setArrange(ResultListModel::Arrange arrange) { model_.setArrange(std::move(arrange)); }
    void setEncoding(ListEncoding encoding) { model_.setEncoding(encoding); }
    // The selected words, or every word when none is selected, as the view
    // shows them, one a line with no line end after the last.
    QString copyText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ResultListModel model_;
};

}  // namespace lettrix::ui
