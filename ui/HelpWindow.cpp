#include "ui/HelpWindow.h"

#include "rtf/RtfReader.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

#include <QDir>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <utility>

namespace lettrix::ui {

HelpWindow::HelpWindow(const QString& documentPath) : QWidget(nullptr, Qt::Window) {
    setObjectName("Help");
    setWindowTitle("Lettrix   Help");
    // The help window must not keep the program alive on its own: the
    // program ends with the main window, whether or not help is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Never deleted on close: the title-bar close then only hides the
    // window, as "Close" does, and the document stays for the next time.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(twipsToPixels(9195), twipsToPixels(7260));
    buildControls();
    loadDocument(documentPath);
}

void HelpWindow::showHelp() {
    layOutDocument();
    if (isVisible()) raise();
    show();
    activateWindow();
}

QTextDocument* HelpWindow::document() const {
    layOutDocument();
    return text_->document();
}

void HelpWindow::buildControls() {
    text_ = new QTextEdit(this);
    text_->setObjectName("RichTextBox1");
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines wrap at the box's width, a word longer than the width too, so no
    // text ever needs a horizontal scroll bar.
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeInTwips(*text_, 240, 240, 8655, 6255);

    closeButton_ = new QPushButton("Close", this);
    closeButton_->setObjectName("Command1");
    closeButton_->setFont(designFont(13.5));
    placeInTwips(*closeButton_, 3480, 6600, 2295, 495);
    // Return and Enter on the focused button close the window, as Space does.
    closeButton_->setAutoDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
    // Escape closes the window from wherever its focus is, the text included,
    // as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, closeButton_, &QPushButton::click);

    setTabOrder(text_, closeButton_);
}

void HelpWindow::loadDocument(const QString& path) {
    rtf::RtfFileResult result = rtf::readRtfFileBytes(path);
    if (result.status == rtf::RtfFileResult::Status::Loaded) {
        // An empty document, given to the text box now so that the box shows
        // one document object throughout; the text follows on first use.
        auto* document = new QTextDocument(text_);
        text_->setDocument(document);
        path_ = path;
        pending_ = std::move(result.bytes);
        hasPending_ = true;
        return;
    }
    // Nothing else depends on the help document, so a missing one is only
    // reported here, in the window that would have shown it.
    const QString shownPath = QDir::toNativeSeparators(path);
    text_->setPlainText(result.status == rtf::RtfFileResult::Status::Missing
                            ? "The help document could not be found: " + shownPath
                            : "The help document could not be read: " + shownPath + " (" +
                                  result.reason + ")");
}

void HelpWindow::layOutDocument() const {
    if (!hasPending_) return;
    hasPending_ = false;
    const QByteArray bytes = std::exchange(pending_, QByteArray());
    QTextDocument& document = *text_->document();
    rtf::readRtfInto(document, bytes);
    if (document.toPlainText().trimmed().isEmpty()) {
        // A blank window would look broken; say what is wrong instead.
        text_->setPlainText("The help document is empty: " + QDir::toNativeSeparators(path_));
    }
    // Reading the document leaves the box's cursor after its last line, and
    // the box would scroll there when first shown: the reader starts at the
    // title instead.
    text_->moveCursor(QTextCursor::Start);
    text_->ensureCursorVisible();
}

}  // namespace lettrix::ui
