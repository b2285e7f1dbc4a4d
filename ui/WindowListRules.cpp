#include "ui/WindowListRules.h"

namespace lettrix::ui {
namespace {

// The position of the first word longer than the window takes, or 0.
int firstOverLongWord(const WordList& words) {
    for (int position = 1; position <= words.count(); ++position)
        if (words[position].size() > kLongestWindowWord) return position;
    return 0;
}

}  // namespace

void applyWindowListRules(const std::filesystem::path& file, ListArrival arrival,
                          WordListLoad& load) {
    if (!load.ok()) return;
    if (arrival == ListArrival::Dropped && load.words.count() == 0) {
        load.error = describeWordFileError(file, "it holds no words");
    } else if (const int position = firstOverLongWord(load.words); position > 0) {
        load.error = describeWordFileError(
            file, "word " + std::to_string(position) + " is " +
                      std::to_string(load.words[position].size()) +
                      " characters long, and the window takes words of at most " +
                      std::to_string(kLongestWindowWord));
    }
    // The refused words go at once, not when the list in use is replaced.
    if (!load.ok()) load.words = WordList();
}

}  // namespace lettrix::ui
