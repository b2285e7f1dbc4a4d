/*
 * Compares ShortClass with ByteClass: for each class and short word, the mask returned by in()
 * must equal one built byte by byte with contains. Bit i stands for byte i of the word. A second
 * test gives classes for which ShortClass::of must return no value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "query/ByteClass.h"
#include "query/ShortClass.h"

namespace lettrix::query {
namespace {

// Works on its own copy of the class. The cast keeps bytes above 127 from turning negative where
// char is signed.
ByteClass withBytes(ByteClass c, std::string_view bytes) {
    for (const char b : bytes)
        c.addEitherCase(static_cast<unsigned char>(b));
    return c;
}

ByteClass inverted(ByteClass c) {
    c.invert();
    return c;
}

// Whatever way a class is asked of a short word, each byte must be taken
// exactly when the class holds it.
TEST(ShortClass, TakesExactlyTheBytesTheClassHolds) {
    const struct {
        const char* name;
        ByteClass bytes;
    } classes[] = {
        {"vowels", ByteClass::ofLetters(kVowels)},
        {"consonants (tested by the letters they lack)", ByteClass::ofLetters(kConsonants)},
        {"any byte", ByteClass::any()},
        {"no byte", ByteClass()},
        {"every letter", ByteClass::ofLetters("abcdefghijklmnopqrstuvwxyz")},
        {"not s", inverted(ByteClass::ofLetters("s"))},
        {"a hyphen", withBytes(ByteClass(), "-")},
        {"letters and a few others", withBytes(ByteClass::ofLetters("xyz"), "'- ")},
    };
    // The bytes "@[`{" lie just outside the two letter ranges, and "\x7f\x80\xff" straddles the
    // end of ASCII. The longest word has 15 bytes.
    const std::vector<std::string> words = {
        "",    "aeiou",       "AEIOU", "rhythms",      "o'clock",   "well-being",
        "e e", "caf\xc3\xa9", "@[`{",  "\x7f\x80\xff", "Sassafras", "xyzXYZ-'0123456",
    };
    for (const auto& c : classes) {
        const std::optional<ShortClass> tested = ShortClass::of(c.bytes);
        ASSERT_TRUE(tested) << c.name;
        for (const std::string& word : words) {
            // For the vowels in "o'clock", the o at 0 and at 4 give bits 0 and 4, so 0x11.
            std::uint32_t expected = 0;
            for (std::size_t i = 0; i < word.size(); ++i)
                expected |= std::uint32_t{c.bytes.contains(static_cast<unsigned char>(word[i]))}
                            << i;
            EXPECT_EQ(tested->in(ShortWord(word)), expected) << c.name << " on " << word;
        }
    }
}

// The test above accepts three bytes besides letters, "'- "; a fourth is refused here.
TEST(ShortClass, RefusesWhatItCannotAskAtOnce) {
    ByteClass smallOnly;
    smallOnly.add('a');
    EXPECT_FALSE(ShortClass::of(smallOnly)) << "a letter in one case only";
    EXPECT_FALSE(ShortClass::of(withBytes(ByteClass(), "0123"))) << "four bytes besides letters";
    EXPECT_FALSE(ShortClass::of(inverted(withBytes(ByteClass(), "-"))))
        << "every byte but a hyphen";
}

}  // namespace
}  // namespace lettrix::query
