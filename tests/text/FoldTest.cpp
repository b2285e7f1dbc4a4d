#include "text/Fold.h"

#include <gtest/gtest.h>

#include <string>

namespace lettrix::text {
namespace {

struct FoldCase {
    const char* language;
    const char* spelling;  // UTF-8
    const char* letters;
};

std::ostream& operator<<(std::ostream& out, const FoldCase& c) {
    return out << c.language << ": " << c.spelling;
}

class LetterFold : public testing::TestWithParam<FoldCase> {};

TEST_P(LetterFold, GivesTheLettersAGridBoxHolds) {
    const FoldCase& c = GetParam();
    const std::optional<Language> language = languageNamed(c.language);
    ASSERT_TRUE(language);
    EXPECT_EQ(lettersOf(c.spelling, *language), c.letters);
}

// One table per language: each row is a rule of how its crosswords write
// the word.
const FoldCase kEnglish[] = {
    {"en", "Apple", "Apple"},              // case folds at match time, a capital stays
    {"en", "don't", "don't"},              // ASCII as it is
    {"en", "caf\xC3\xA9", "caf\xC3\xA9"},  // no fold at all: bytes, as before
};
const FoldCase kFrench[] = {
    {"fr", "éléphant", "elephant"},  // 8 letters
    {"fr", "élève", "eleve"},
    {"fr", "forêt", "foret"},
    {"fr", "Noël", "Noel"},
    {"fr", "garçon", "garcon"},
    {"fr", "œuvre", "oeuvre"},
    {"fr", "Œdipe", "Oedipe"},
    {"fr", "cæcum", "caecum"},
    {"fr", "où", "ou"},
    {"fr", "maïs", "mais"},
    {"fr", "L'Haÿ", "L'Hay"},
    {"fr", "ÉLÉPHANT", "ELEPHANT"},  // case kept, folded at match time
    {"fr", "aujourd'hui", "aujourd'hui"},
    {"fr", "e\xCC\x81t\xC3\xA9", "ete"},  // a combining acute goes with the mark
};
const FoldCase kGerman[] = {
    {"de", "Straße", "Strasse"},  // 7 letters
    {"de", "Äpfel", "Aepfel"},   {"de", "schön", "schoen"},
    {"de", "Übung", "Uebung"},   {"de", "müde", "muede"},
    {"de", "GROẞ", "GROSS"},     {"de", "Café", "Cafe"},  // other marks dropped
};
const FoldCase kSpanish[] = {
    {"es", "niño", "ni\xF1o"},  // ñ is a letter of its own
    {"es", "Ñandú",
     "\xF1"
     "andu"},
    {"es", "canción", "cancion"},
    {"es", "pingüino", "pinguino"},
    {"es", "árbol", "arbol"},
};
const FoldCase kItalian[] = {
    {"it", "città", "citta"}, {"it", "perché", "perche"}, {"it", "così", "cosi"},
    {"it", "però", "pero"},   {"it", "più", "piu"},
};
const FoldCase kOtherCodes[] = {
    {"pl", "łódź", "lodz"},     {"pl", "Łódź", "Lodz"},  // capitals of Latin Extended-A
    {"cs", "Dvořák", "Dvorak"}, {"nl", "ĳs", "ijs"},    {"da", "smørrebrød", "smorrebrod"},
    {"fr", "αβ", "\x7F\x7F"},  // no letter of the alphabet: one box that matches none
    {"fr", "×", "\x7F"},       // a sign, not a letter
};

INSTANTIATE_TEST_SUITE_P(English, LetterFold, testing::ValuesIn(kEnglish));
INSTANTIATE_TEST_SUITE_P(French, LetterFold, testing::ValuesIn(kFrench));
INSTANTIATE_TEST_SUITE_P(German, LetterFold, testing::ValuesIn(kGerman));
INSTANTIATE_TEST_SUITE_P(Spanish, LetterFold, testing::ValuesIn(kSpanish));
INSTANTIATE_TEST_SUITE_P(Italian, LetterFold, testing::ValuesIn(kItalian));
INSTANTIATE_TEST_SUITE_P(OtherCodes, LetterFold, testing::ValuesIn(kOtherCodes));

TEST(LetterFoldEncoding, ALatin1WordIsReadAsLatin1) {
    const Language french = *languageNamed("fr");
    EXPECT_EQ(lettersOf("\xE9l\xE9phant", french), "elephant");  // not valid UTF-8
    EXPECT_EQ(lettersOf("\xE9l\xE9phant", french, Encoding::Latin1), "elephant");
    // A list decided to be Latin-1 reads a word as Latin-1 even where its
    // bytes would form UTF-8: é in UTF-8 is Ã and ©.
    EXPECT_EQ(lettersOf("caf\xC3\xA9", french, Encoding::Latin1), "cafA\x7F");
}

TEST(LetterFoldEncoding, AMalformedByteOfAUtf8ListIsOneBoxThatMatchesNothing) {
    const Language french = *languageNamed("fr");
    EXPECT_EQ(lettersOf("a\xE9z", french, Encoding::Utf8), "a\x7Fz");
    EXPECT_EQ(lettersOf("\xC3", french, Encoding::Utf8), "\x7F");                  // cut short
    EXPECT_EQ(lettersOf("\xC0\xAF", french, Encoding::Utf8), "\x7F\x7F");          // overlong
    EXPECT_EQ(lettersOf("\xED\xA0\x80", french, Encoding::Utf8), "\x7F\x7F\x7F");  // surrogate
}

TEST(LetterFoldCost, AnAsciiWordOrAnEnglishListNeedsNoCopy) {
    EXPECT_TRUE(foldsNothing("caf\xC3\xA9", english()));
    EXPECT_TRUE(foldsNothing("elephant", *languageNamed("fr")));
    EXPECT_FALSE(foldsNothing("éléphant", *languageNamed("fr")));
}

}  // namespace
}  // namespace lettrix::text
