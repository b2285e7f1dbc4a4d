#include "rtf/RtfTables.h"

#include <algorithm>

namespace lettrix::rtf {

namespace {

// A document cannot hold more fonts or colours than this, nor a longer font
// name; beyond these a malformed table is simply cut off.
constexpr qsizetype kMaxEntries = 4096;
constexpr qsizetype kMaxNameLength = 256;

}  // namespace

void RtfFontTable::select(std::int32_t number) {
    current_ = number >= 0 ? number : -1;
    name_.clear();
}

void RtfFontTable::addText(QByteArrayView text) {
    for (char c : text) {
        if (c != ';') {
            if (name_.size() < kMaxNameLength) name_.append(c);
            continue;
        }
        if (current_ >= 0 && names_.size() < kMaxEntries) {
            names_.insert(current_, QString::fromLatin1(name_).trimmed());
        }
        name_.clear();
    }
}

bool RtfColourTable::applyWord(const QByteArray& word, std::int32_t parameter) {
    const int value = std::clamp(parameter, 0, 255);
    if (word == "red") {
        red_ = value;
    } else if (word == "green") {
        green_ = value;
    } else if (word == "blue") {
        blue_ = value;
    } else {
        return false;
    }
    hasComponent_ = true;
    return true;
}

void RtfColourTable::addText(QByteArrayView text) {
    for (char c : text) {
        if (c != ';' || colours_.size() >= kMaxEntries) continue;
        colours_.append(hasComponent_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        hasComponent_ = false;
    }
}

}  // namespace lettrix::rtf
