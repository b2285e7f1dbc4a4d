#pragma once

#include <array>
#include <string>
#include <vector>

namespace lettrix {

inline constexpr int kSlotCount = 12;

// What one row of the slot grid holds; slot k stands for word position k + 1.
struct SlotEntry {
    std::string letterText;
    bool notFlag = false;
    bool positionLockFlag = false;
    bool relativeLockFlag = false;
};
using SlotEntries = std::array<SlotEntry, kSlotCount>;

// The run options as read from the window.
struct SearchOptions {
    std::string lengthText;
    bool includeShorter = false;
    bool includeLonger = false;
    bool lockToEnd = false;
    bool searchWithinSet = false;
};

struct LetterAtPosition {
    char letter;   // 'a'..'z'
    int position;  // 1-based word position (shifted when locked to the end)
};

struct RequiredLetter {
    char letter;  // 'a'..'z'
    int count;    // minimum number of occurrences, 1..12
};

// The compiled criteria of one run.
struct SearchCriteria {
    std::vector<RequiredLetter> requiredLetters;  // distinct, alphabetical
    std::vector<LetterAtPosition> positionLocks;  // slot order
    std::vector<char> excludedLetters;            // slot order, repeats kept
    std::vector<LetterAtPosition> excludedAtPosition;
    std::string relativePattern;  // letters and '?', in force when relativeCount > 1
    int relativeCount = 0;
    int patternLength = 0;
    // Whole number held as a double; may exceed every integer range. 0 means
    // no length was given. +infinity stands for a length beyond double.
    double specifiedLength = 0;
    bool noLength = true;
    int endSpan = 0;
    bool lockToEnd = false;
    bool includeShorter = false;
    bool includeLonger = false;
};

}  // namespace lettrix
