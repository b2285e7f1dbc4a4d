#pragma once

// Stand-ins for the window's drawing surface, results box and run controls.
// Each records what it was asked to do, so a test can read back what the
// window would show and in which order the engine asked for it.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/Canvas.h"
#include "search/CriteriaCompiler.h"
#include "search/ResultView.h"
#include "search/Rgb.h"
#include "search/RunWindow.h"
#include "search/SearchCriteria.h"

namespace lettrix::testing {

// One element of the canvas's display list.
struct DrawnItem {
    enum class Kind { Text, Rectangle };

    Kind kind = Kind::Text;
    double x = 0;  // text: its top-left corner; rectangle: the first corner
    double y = 0;
    double toX = 0;  // rectangle: the second corner
    double toY = 0;
    std::string text;
    double fontSize = 0;
    Rgb colour;

    bool operator==(const DrawnItem&) const = default;
};

// Keeps a display list as the window's canvas does. Texts are measured
// crudely (a fixed width per character, a line height from the font size);
// tests compare positions the engine sets, not the font's metrics.
class FakeCanvas : public Canvas {
  public:
    static constexpr double kCharWidth = 100;
    static constexpr double kTwipsPerPoint = 20;

    static double lineHeight(double points) { return points * kTwipsPerPoint; }

    void clear() override {
        items.clear();
        cursor_ = {};
        ++clearCount;
    }
    void moveTo(Point to) override { cursor_ = to; }
    Point cursor() const override { return cursor_; }
    void setFontSize(double points) override { fontSize_ = points; }
    double fontSize() const override { return fontSize_; }

    void print(std::string_view text, bool lineEnd) override {
        DrawnItem item;
        item.x = cursor_.x;
        item.y = cursor_.y;
        item.text = std::string(text);
        item.fontSize = fontSize_;
        items.push_back(item);
        printed.emplace_back(text);
        if (lineEnd) {
            cursor_ = {0, cursor_.y + lineHeight(fontSize_)};
        } else {
            cursor_.x += kCharWidth * static_cast<double>(text.size());
        }
    }

    void rectangle(Point from, Point to, Rgb colour) override {
        DrawnItem item;
        item.kind = DrawnItem::Kind::Rectangle;
        item.x = from.x;
        item.y = from.y;
        item.toX = to.x;
        item.toY = to.y;
        item.colour = colour;
        items.push_back(item);
        cursor_ = to;
    }

    // Items of one kind, in drawing order, from the current display list.
    std::vector<DrawnItem> ofKind(DrawnItem::Kind kind) const {
        std::vector<DrawnItem> found;
        for (const DrawnItem& item : items)
            if (item.kind == kind) found.push_back(item);
        return found;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const DrawnItem& item : ofKind(DrawnItem::Kind::Text))
            found.push_back(item.text);
        return found;
    }

    std::vector<DrawnItem> items;      // what is on the canvas now
    std::vector<std::string> printed;  // every text ever printed, clears included
    int clearCount = 0;

  private:
    Point cursor_;
    double fontSize_ = 14;  // what start-up leaves in effect
};

// The results box: its lines and whether it is shown.
class FakeResultView : public ResultView {
  public:
    void hide() override { visible = false; }
    void show() override { visible = true; }
    void clear() override { lines.clear(); }
    void appendLine(std::string_view line) override { lines.emplace_back(line); }

    bool loadFile(const std::filesystem::path& file) override {
        ++fileLoads;
        lines.clear();
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return true;
    }

    void setLines(const std::vector<std::string>& source, int count) override {
        const auto shown = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(source));
        lines.assign(source.begin(), source.begin() + shown);
    }

    std::vector<std::string> lines;
    bool visible = false;
    int fileLoads = 0;
};

// The main window's run controls. The slots and options are what the
// window's controls hold: tests set them, the write-backs change them as the
// real controls would. `calls` logs every call by name, in order.
class FakeRunWindow : public RunWindow {
  public:
    SlotEntries readSlots() const override { return slots; }
    SearchOptions readOptions() const override { return options; }

    void applyPreparedOptions(const PreparedOptions& prepared) override {
        log("applyPreparedOptions");
        if (prepared.lengthTextSetTo2) options.lengthText = "2";
        if (prepared.lockToEndCleared) options.lockToEnd = false;
    }
    void clearSlotFlags(int slot) override {
        log("clearSlotFlags " + std::to_string(slot));
        SlotEntry& entry = slots[static_cast<std::size_t>(slot)];
        entry.notFlag = entry.positionLockFlag = entry.relativeLockFlag = false;
    }

    void setCriteriaEnabled(bool enabled) override {
        log(enabled ? "setCriteriaEnabled true" : "setCriteriaEnabled false");
        criteriaEnabled = enabled;
    }
    void setIdleControlsVisible(bool visible) override {
        log(visible ? "setIdleControlsVisible true" : "setIdleControlsVisible false");
        idleControlsVisible = visible;
    }

    void setButtonCaption(const std::string& caption) override {
        log("setButtonCaption " + caption);
        buttonCaption = caption;
    }
    void setButtonColour(Rgb colour) override {
        log("setButtonColour");
        buttonColour_ = colour;
    }
    Rgb buttonColour() const override { return buttonColour_; }

    void setWithinSetEnabled(bool enabled) override {
        log(enabled ? "setWithinSetEnabled true" : "setWithinSetEnabled false");
        withinSetEnabled = enabled;
    }
    void setWithinSetShown() override {
        log("setWithinSetShown");
        withinSetShown = true;
    }
    void untickWithinSet() override {
        log("untickWithinSet");
        options.searchWithinSet = false;
    }

    void showMessage(const std::string& text) override {
        log("showMessage");
        messages.push_back(text);
    }

    // A test simulates the user here, e.g. a Stop click during a run.
    void processPendingEvents() override {
        ++pendingEventRounds;
        if (onProcessEvents) onProcessEvents();
    }

    // Calls other than processPendingEvents named `name`, or starting with it.
    int callCount(std::string_view name) const {
        int n = 0;
        for (const std::string& call : calls)
            if (call.starts_with(name)) ++n;
        return n;
    }

    SlotEntries slots;
    SearchOptions options;
    bool criteriaEnabled = true;
    bool idleControlsVisible = true;
    std::string buttonCaption = "GO";
    bool withinSetEnabled = false;
    bool withinSetShown = false;
    std::vector<std::string> messages;
    int pendingEventRounds = 0;
    std::function<void()> onProcessEvents;
    std::vector<std::string> calls;

  private:
    void log(std::string call) { calls.push_back(std::move(call)); }

    Rgb buttonColour_{240, 240, 240};
};

}  // namespace lettrix::testing
