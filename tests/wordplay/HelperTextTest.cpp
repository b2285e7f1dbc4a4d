// A helper's text is recorded only when there is something to work on.
#include <gtest/gtest.h>

#include <string>

#include "wordplay/HelperText.h"

namespace lettrix::wordplay {
namespace {

// Each call fills the field of the helper it is given and returns "" on success, so one request
// can gather several helpers' texts in turn.
TEST(HelperText, RecordsTheTextOfItsOwnHelper) {
    WordplayRequest request;
    EXPECT_EQ(setHelperText(request, TextHelper::Hidden, "sleep each"), "");
    EXPECT_EQ(setHelperText(request, TextHelper::SoundsLike, "knight"), "");
    EXPECT_EQ(request.hidden, "sleep each");
    EXPECT_EQ(request.soundsLike, "knight");
    // None of these three was given a text, so a text stored under the wrong helper would show up
    // here.
    EXPECT_FALSE(request.alternate || request.deletion || request.cryptic);
}

TEST(HelperText, RefusesATextWithNothingToWorkOn) {
    // This sits exactly on the limit for the text: 1000 letters are recorded, and the "b" appended
    // below makes 1001, which is refused.
    const std::string letters1000(1000, 'a');
    const struct {
        TextHelper helper;
        std::string text;
        std::string error;  // "" when it is recorded
    } cases[] = {
        {TextHelper::Hidden, "12 - 3", "--hidden \"12 - 3\": no letters to work on"},
        {TextHelper::Deletion, "", "--deletion \"\": no letters to work on"},
        {TextHelper::Alternate, letters1000, ""},
        {TextHelper::Alternate, letters1000 + "b",
         "--alternate: the text is too long (at most 1000 letters)"},
        {TextHelper::Cryptic, "?!", "--cryptic \"?!\": no letters to work on"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 20 characters so that a failing long case does not print a thousand
        // letters.
        SCOPED_TRACE(c.text.substr(0, 20));
        WordplayRequest request;
        EXPECT_EQ(setHelperText(request, c.helper, c.text), c.error);
    }
}

TEST(HelperText, RefusesAClueOfMoreWordsThanAnyClueHas) {
    std::string clue;
    // Each word ends in a space, so adding "more" below starts a thirty-first word instead of
    // lengthening the thirtieth.
    for (int i = 0; i < 30; ++i)
        clue += "word ";
    WordplayRequest request;
    EXPECT_EQ(setHelperText(request, TextHelper::Cryptic, clue), "");
    EXPECT_EQ(setHelperText(request, TextHelper::Cryptic, clue + "more"),
              "--cryptic: the clue is too long (at most 30 words)");
    // A refused text must leave the one recorded before it untouched.
    EXPECT_EQ(request.cryptic, clue);
}

}  // namespace
}  // namespace lettrix::wordplay
