// A slot's text, "N=L[:FLAGS]", read as the window's grid holds a slot.
#include <gtest/gtest.h>

#include <string>

#include "query/SlotText.h"
#include "query/WholeNumber.h"
#include "text/Language.h"

namespace lettrix::query {
namespace {

struct SlotCase {
    const char* text;
    int number;
    const char* letter;  // the slot's text once read
    bool pos, rel, no;
    const char* error;  // "" when it reads
};

TEST(SlotText, ReadsTheSlotItsLetterAndFlags) {
    const SlotCase cases[] = {
        {"3=e", 3, "E", false, false, false, ""},
        {"12=S:rel", 12, "S", false, true, false, ""},
        {"1=_:pos", 1, " ", true, false, false, ""},
        {"5= ", 5, " ", false, false, false, ""},
        {"3=e:pos,not", 3, "E", true, false, true, ""},
        {"3e", 0, "", false, false, false,
         "--slot '3e': expected N=L[:FLAGS], for example 3=e:pos"},
        {"13=a", 0, "", false, false, false, "--slot '13=a': the slot number must be 1 to 12"},
        {"+1=a", 0, "", false, false, false, "--slot '+1=a': the slot number must be 1 to 12"},
        // The number is read even when the rest is wrong, so that a slot
        // given twice is said before what else is wrong with it.
        {"4=ab", 4, "", false, false, false,
         "--slot 4: 'ab' is not a letter a-z (a blank slot is ' ' or _)"},
        {"4=a:top", 4, "A", false, false, false,
         "--slot 4: unknown flag 'top' (the flags are pos, rel and not)"},
        {"4=a:rel,pos", 4, "A", true, true, false,
         "--slot 4: the relative lock (rel) cannot be combined with pos or not"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SlotText slot = readSlot(c.text, text::english(), "--slot");
        EXPECT_EQ(slot.error, c.error);
        EXPECT_EQ(slot.number, c.number);
        if (*c.letter) {
            EXPECT_EQ(slot.entry.letterText, c.letter);
        }
        if (!*c.error) {
            EXPECT_EQ(slot.entry.positionLockFlag, c.pos);
            EXPECT_EQ(slot.entry.relativeLockFlag, c.rel);
            EXPECT_EQ(slot.entry.notFlag, c.no);
        }
    }
}

TEST(SlotText, FoldsTheLetterAsTheLanguageWritesIt) {
    const std::optional<text::Language> french = text::languageNamed("fr");
    ASSERT_TRUE(french);
    EXPECT_EQ(readSlot("1=\xc3\x89:pos", *french, "--slot").entry.letterText, "E");
    EXPECT_FALSE(readSlot("1=\xc3\x89", text::english(), "--slot").ok());
}

TEST(WholeNumber, ReadsDigitsAloneAndCapsWhatIsTooLarge) {
    EXPECT_EQ(wholeNumber("35"), 35u);
    EXPECT_EQ(wholeNumber("0"), 0u);
    for (const char* text : {"", " 3", "3 ", "+3", "-3", "3.0", "x"})
        EXPECT_FALSE(wholeNumber(text)) << text;
    EXPECT_EQ(wholeNumber("1001", 1000), 1000u);
    EXPECT_EQ(wholeNumber("99999999999999999999999999", 1000), 1000u);
}

// A length is written as a number: blanks around a sign and digits with a
// fraction, however long; nothing else reads as one.
TEST(WholeNumber, ADecimalNumberHasBlanksASignDigitsAndAFraction) {
    const std::string huge = "1" + std::string(400, '0');
    for (const std::string text : {"5", " 7 ", "\t6\t", "2.9", "-3", "+4", ".5", "12.", "007",
                                   huge.c_str()})
        EXPECT_TRUE(isDecimalNumber(text)) << text;
    for (const char* text : {"", " ", ".", "+", "-", "+-4", "--5", "5 5", "1e3", "0x10", "inf",
                             "nan", "12abc", "abc", "4.5.6", "٣"})
        EXPECT_FALSE(isDecimalNumber(text)) << text;
}

}  // namespace
}  // namespace lettrix::query
