#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace lettrix {
struct RunState;
struct WordData;
}  // namespace lettrix

namespace lettrix::ui {}  // namespace lettrix::ui
namespace lettrix::lexicon {
class Lexicon;
}  // namespace lettrix::lexicon
namespace lettrix::ui {

// "Why not…?" in the results view's menu: asks for a word in a one-line
// dialog and answers in a message box, criterion by criterion, with the
// criteria of the GO run whose words fill the view. Offered only while a
// GO run's words are shown.
class WhyNotCommand : public QObject {
    Q_OBJECT
  public:
    // Asks for the word; nothing when the user cancels.
    using AskWord = std::function<std::optional<QString>(QWidget* parent)>;
    using ShowMessage = std::function<void(const QString& text)>;

    WhyNotCommand(QMenu& menu, QWidget& parent, const RunState& state, const WordData& data,
                  lexicon::Lexicon& lexicon, ShowMessage showMessage);

    // Tests answer for the dialog.
    void setWordAsker(AskWord ask) { ask_ = std::move(ask); }
    QAction* action() const { return action_; }

    void ask();
    // The explanation of `word` against the last run, as the message shows it.
    QString answer(const QString& word) const;

  private:
    void updateAvailability();

    QWidget& parent_;
    const RunState& state_;
    const WordData& data_;
    lexicon::Lexicon& lexicon_;
    ShowMessage message_;
    AskWord ask_;
    QAction* action_ = nullptr;
};

}  // namespace lettrix::ui
