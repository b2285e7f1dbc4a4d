#pragma once

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lettrix::ui {

class CanvasWidget;
class ResultListView;

// One row of the slot grid; row k stands for word position k + 1.
struct SlotRow {
    QCheckBox* notFlag = nullptr;       // Check4_k, under "(NOT)"
    QLineEdit* letter = nullptr;        // Text1_k
    QCheckBox* positionLock = nullptr;  // Check1_k
    QCheckBox* relativeLock = nullptr;  // Check3_k
};

// Every control of the main window, named as the window is designed.
struct MainControls {
    CanvasWidget* canvas = nullptr;
    std::array<SlotRow, 12> rows;
    QLabel* label1 = nullptr;    // "Specified length (if any)"
    QLineEdit* text2 = nullptr;  // the length box
    QLabel* label2 = nullptr;    // "Find words containing..."
    QPushButton* helpbutton = nullptr;
    QCheckBox* check2 = nullptr;   // include shorter
    QCheckBox* check7 = nullptr;   // include longer
    QPushButton* count = nullptr;  // hidden: the length histogram
    ResultListView* richTextBox1 = nullptr;
    QCheckBox* check5 = nullptr;      // "Lock positions to end of word"
    QCheckBox* check6 = nullptr;      // "Search within this set."
    QPushButton* findword = nullptr;  // GO / Stop
    QPushButton* clearall = nullptr;
    QPushButton* end = nullptr;       // "Exit"
    QPushButton* backward = nullptr;  // hidden: the reversal search

    // The same controls by what they do, for code that is not a line-by-line
    // reading of the design.
    QLineEdit* lengthBox() const { return text2; }
    QCheckBox* includeShorterBox() const { return check2; }
    QCheckBox* includeLongerBox() const { return check7; }
    QCheckBox* lockToEndBox() const { return check5; }
    QCheckBox* withinSetBox() const { return check6; }
    QPushButton* goButton() const { return findword; }
    QPushButton* clearButton() const { return clearall; }
    QPushButton* exitButton() const { return end; }
    QPushButton* reversalButton() const { return backward; }
    QPushButton* histogramButton() const { return count; }
    ResultListView* resultView() const { return richTextBox1; }
};

// The designed colour of the GO button.
inline constexpr int kGoRed = 192, kGoGreen = 255, kGoBlue = 192;

// Creates every control of the main window at its designed place, with its
// caption, font, initial state and tab order.
MainControls buildMainControls(QWidget& window);

}  // namespace lettrix::ui
