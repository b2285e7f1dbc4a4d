/*
 * Checks a helper's text against size limits and stores it in the request field belonging to that
 * helper. slotOf ties each helper to its option name and field, so the checks and messages are
 * shared. A failed check returns its message before the request is touched; an empty string means
 * the text was stored.
 */
#include "wordplay/HelperText.h"

#include <optional>
#include <string_view>

#include "query/Quoted.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {
namespace {

constexpr std::size_t kMostTextLetters = 1000;
// Applies to the cryptic helper alone, on top of the letter limit.
constexpr std::size_t kMostClueWords = 30;

struct HelperSlot {
    std::string_view option;
    // A pointer to member: it names a field of the request type and needs a request object to
    // reach a value.
    std::optional<std::string> WordplayRequest::*text;
};

HelperSlot slotOf(TextHelper helper) {
    switch (helper) {
        case TextHelper::Hidden:
            return {"--hidden", &WordplayRequest::hidden};
        case TextHelper::Alternate:
            return {"--alternate", &WordplayRequest::alternate};
        case TextHelper::Deletion:
            return {"--deletion", &WordplayRequest::deletion};
        case TextHelper::SoundsLike:
            return {"--sounds-like", &WordplayRequest::soundsLike};
        case TextHelper::Cryptic:
            break;
    }
    return {"--cryptic", &WordplayRequest::cryptic};
}

}  // namespace

std::string setHelperText(WordplayRequest& request, TextHelper helper, const std::string& text) {
    const HelperSlot slot = slotOf(helper);
    // Counted by wordsOf, so set-up is one word and a bare number or dash is none.
    if (helper == TextHelper::Cryptic && wordsOf(text).size() > kMostClueWords)
        return "--cryptic: the clue is too long (at most " + std::to_string(kMostClueWords) +
               " words)";
    const std::size_t letters = lettersOf(text).size();
    if (letters == 0)
        return std::string(slot.option) + " " + query::quoted(text) + ": no letters to work on";
    if (letters > kMostTextLetters)
        return std::string(slot.option) + ": the text is too long (at most " +
               std::to_string(kMostTextLetters) + " letters)";
    // Stores the text as typed, not its letters, replacing any earlier value.
    request.*slot.text = text;
    return {};
}

}  // namespace lettrix::wordplay
