#include "text/Language.h"

#include <gtest/gtest.h>

namespace lettrix::text {
namespace {

TEST(Language, EachKnownCodeNamesItsListThesaurusAndVowels) {
    struct Row {
        const char* code;
        const char* list;
        const char* package;
        const char* thesaurus;
    };
    const Row rows[] = {
        {"fr", "/usr/share/dict/french", "wfrench", "/usr/share/mythes/th_fr_FR_v2"},
        {"de", "/usr/share/dict/ngerman", "wngerman", "/usr/share/mythes/th_de_DE_v2"},
        {"es", "/usr/share/dict/spanish", "wspanish", "/usr/share/mythes/th_es_ES_v2"},
        {"it", "/usr/share/dict/italian", "witalian", "/usr/share/mythes/th_it_IT_v2"},
    };
    for (const Row& row : rows) {
        const std::optional<Language> language = languageNamed(row.code);
        ASSERT_TRUE(language) << row.code;
        EXPECT_EQ(language->wordList, row.list);
        EXPECT_EQ(language->listPackage, row.package);
        EXPECT_EQ(language->thesaurus, row.thesaurus);
        EXPECT_FALSE(language->english());
    }
    EXPECT_TRUE(languageNamed("en")->english());
    EXPECT_EQ(languageNamed("fr")->vowels, "aeiouy");
}

TEST(Language, AnyOtherCodeDropsMarksAndHasNoList) {
    const std::optional<Language> polish = languageNamed("pl");
    ASSERT_TRUE(polish);
    EXPECT_EQ(polish->fold, FoldRule::Marks);
    EXPECT_TRUE(polish->wordList.empty());
    EXPECT_TRUE(polish->name.empty());
}

TEST(Language, ACodeMustBeSmallLetters) {
    for (const char* code : {"", "f", "FR", "fr_FR", "f1", "abcdefghi", "../x"})
        EXPECT_FALSE(languageNamed(code)) << code;
}

TEST(Language, OnlySpanishHasAnEnye) {
    EXPECT_TRUE(languageNamed("es")->hasLetter(kEnye));
    EXPECT_FALSE(languageNamed("fr")->hasLetter(kEnye));
    EXPECT_TRUE(languageNamed("fr")->hasLetter('q'));
    EXPECT_FALSE(languageNamed("es")->hasLetter('Q'));  // letters as the criteria hold them
}

}  // namespace
}  // namespace lettrix::text
