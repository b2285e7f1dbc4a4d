#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextDocument;
class QTextEdit;

namespace lettrix::ui {

// The help window: a separate top-level window, not owned by the main window
// and not modal, that shows the help document. The document is read once,
// when the window is built; showing and hiding the window never reads it
// again. Closing the window only hides it, so it keeps its document and its
// scroll position for the next time.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(const QString& documentPath);

    // Shows the window, or brings it to the front if it is already shown.
    void showHelp();

    QTextDocument* document() const;

  private:
    void buildControls();
    void loadDocument(const QString& path);

    QTextEdit* text_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace lettrix::ui
