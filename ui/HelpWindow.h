#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextDocument;
class QTextEdit;

namespace lettrix::ui {

// The help window: a separate top-level window, not owned by the main window
// and not modal, that shows the help document. The file is read once, when
// the window is built; showing and hiding the window never reads it again.
// Its rich text is only laid out when the document is first wanted (shown or
// asked for): that is most of the cost of building the window, and many
// sessions never open help. Closing the window only hides it, so it keeps its
// document and its scroll position for the next time.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(const QString& documentPath);

    // Shows the window, or brings it to the front if it is already shown.
    void showHelp();

    // The document shown, read from the bytes the file held when the window
    // was built. The same document object from construction on.
    QTextDocument* document() const;

  private:
    void buildControls();
    void loadDocument(const QString& path);
    void layOutDocument() const;

    QTextEdit* text_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QString path_;
    // The file's bytes as read at construction, until they are laid out.
    mutable QByteArray pending_;
    mutable bool hasPending_ = false;
};

}  // namespace lettrix::ui
