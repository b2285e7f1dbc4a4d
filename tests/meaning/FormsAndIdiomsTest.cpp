// The search by meaning reads a definition as a crossword writes it: its
// answers agree with it in number, tense and degree, and its idioms ("not
// X", a hyphenated word) lead where WordNet has them. On a small WordNet of
// one synset a case.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meaning/FormAgreement.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningOrder.h"
#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "meaning/WordNetNames.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

class FormsWordNet : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        auto open = lexicon::WordNet::open(testing::fixture("meaning-forms"));
        ASSERT_NE(open.wordnet, nullptr) << open.error;
        wordnet_ = std::move(open.wordnet);
        glosses_ = std::make_unique<GlossIndex>(GlossIndex::build(*wordnet_));
    }
    static void TearDownTestSuite() {
        glosses_.reset();
        wordnet_.reset();
    }
    static RelatedWords related(const std::string& text) {
        return MeaningSearch(*wordnet_, glosses_.get()).related(text);
    }

    static inline std::unique_ptr<lexicon::WordNet> wordnet_;
    static inline std::unique_ptr<GlossIndex> glosses_;
};

struct Case {
    const char* name;
    const char* text;
    const char* word;    // among the related words
    const char* reason;  // its reason
    const char* absent;  // a spelling that must not be offered
};

const Case kForms[] = {
    {"RegularPlural", "big cats", "lions", "plural of lion, a kind of big cat", "lion's"},
    {"IrregularPlural", "birds", "geese", "plural of goose, a kind of bird", "gooses"},
    // Oats are spoken of in the plural, whatever the definition's number;
    // rice in either.
    {"UsuallyPlural", "grain", "oats", "plural of oat, a kind of grain", "rices"},
    {"IrregularPluralOfAnother", "rodents", "mice", "plural of mouse, a kind of rodent", "mouses"},
    {"RegularPast", "strolled", "sauntered", "past of saunter, synonym of stroll", ""},
    {"PastOfABroaderTerm", "marched", "walked", "past of walk, broader than march", ""},
    {"IrregularPast", "began", "started", "past of start, synonym of begin", ""},
    {"RegularPastBesideIrregularOnes", "fibbed", "lied", "past of lie, broader than fib", ""},
    {"NoRegularPastThatIsAVerbOfItsOwn", "glimpsed", "saw", "past of see, broader than glimpse",
     "seed"},
    {"Participle", "strolling", "sauntering", "-ing form of saunter, synonym of stroll", ""},
    {"Comparative", "quicker", "faster", "comparative of fast, synonym of quick", ""},
    {"Superlative", "quickest", "fastest", "superlative of fast, synonym of quick", ""},
    {"IrregularComparative", "finer", "better", "comparative of good, similar to fine", "gooder"},
    {"ConsonantY", "smaller", "tinier", "comparative of tiny, similar to small", "tinyer"},
    {"Doubling", "bigger", "fatter", "comparative of fat, similar to big", ""},
};

class Forms : public FormsWordNet, public ::testing::WithParamInterface<Case> {};

TEST_P(Forms, TheAnswerTakesTheDefinitionsForm) {
    const Case& c = GetParam();
    const RelatedWords found = related(c.text);
    ASSERT_TRUE(found.contains(c.word)) << c.text;
    EXPECT_EQ(found.at(c.word).reason, c.reason) << c.text;
    if (*c.absent) {
        EXPECT_FALSE(found.contains(c.absent)) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Inflections, Forms, ::testing::ValuesIn(kForms),
                         [](const auto& test) { return std::string(test.param.name); });

const Case kLinks[] = {
    // "large" is a synonym of "big", and "big cat" an entry.
    {"ModifierSynonymMakesAnEntry", "large cats", "lions", "plural of lion, a kind of big cat", ""},
    // "small" has more links than a hub may, yet its similar words are near.
    {"SimilarTwoStepsThroughAHub", "tiny", "minuscule", "similar to small (similar to tiny)", ""},
    // "settler" is itself a noun: no form of the verb "settle".
    {"AListedWordIsNotStemmed", "settler", "colonist", "synonym of settler", "colonize"},
    // honey's own definition speaks of bees, which are no form of "be".
    {"AWordOfTheTextsDefinition", "honey maker", "bee", "used in the definition of honey", "be"},
    // "rowing" is a sport, and a form of "row", which is to propel with oars.
    {"ADefinitionOfAnotherBaseForm", "rowing blade", "oar", "used in the definition of rowing", ""},
    // A sty is a pen for swine, and a pig is a kind of swine.
    {"ADefinitionUsingABroaderWord", "pig's home", "sty",
     "its definition uses swine (broader than pig)", ""},
    // kitten's definition says "felid" where the text says "feline".
    {"ADefinitionUsingASynonym", "feline", "kitten",
     "its definition uses felid (synonym of feline)", ""},
    // A sleeping bag rolls up like a bedroll, a kind of bedding.
    {"ADefinitionUsingANarrowerWord", "camper's bedding", "sleeping bag",
     "its definition uses bedroll (a kind of bedding)", ""},
    // An alarm clock is said to wake a sleeper: the verb of "waker".
    {"ADefinitionUsingADerivedWord", "bedside waker", "alarm clock",
     "its definition uses wake (related to waker)", ""},
};

class Links : public FormsWordNet, public ::testing::WithParamInterface<Case> {};

TEST_P(Links, LeadWhereWordNetLinks) {
    const Case& c = GetParam();
    const RelatedWords found = related(c.text);
    ASSERT_TRUE(found.contains(c.word)) << c.text;
    EXPECT_EQ(found.at(c.word).reason, c.reason) << c.text;
    if (*c.absent) {
        EXPECT_FALSE(found.contains(c.absent)) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Leads, Links, ::testing::ValuesIn(kLinks),
                         [](const auto& test) { return std::string(test.param.name); });

const Case kIdioms[] = {
    {"Not", "not happy", "sad", "opposite of happy", "glad"},
    {"OppositeOf", "opposite of happy", "unhappy", "similar to sad (opposite of happy)", "glad"},
    {"PossessiveOpposite", "happy's opposite", "sad", "opposite of happy", "glad"},
    {"OppositeThroughASimilarWord", "not glad", "sad", "opposite of happy", "happy"},
    // The adjective's opposite, though ten senses of the noun come first.
    {"OppositeOfALaterPart", "not present", "absent", "opposite of present", ""},
    // An adverb the adjective's "-ly" spells and WordNet derives from it,
    // then the adverbs of the adjectives similar to it.
    {"InAWay", "in a happy way", "happily", "adverb of happy", "happy"},
    {"InAManner", "in a glad manner", "gladly", "adverb of glad", "glad"},
    {"InAWayOfASimilarWord", "in a happy fashion", "gladly", "adverb of glad", ""},
    // WordNet has "sadly", but not as said of sadness: the words are
    // searched as they are.
    {"NoAdverbFallsBackToTheWords", "in a sad way", "unhappy", "similar to sad", "sadly"},
    // The doer WordNet derives from the verb, a kind of person; the song is
    // derived from it too, but is no person.
    {"OneWho", "one who sings", "singer", "one who sings", "song"},
    {"PersonWho", "person who sings", "vocalist", "one who sings", "song"},
    {"HyphenAsABlank", "run-down", "shabby", "synonym of run down", ""},
    {"HyphenAsNothing", "any-more", "any longer", "synonym of anymore", ""},
    {"TwoWordsWordNetJoins", "any more", "any longer", "synonym of anymore", "anymore"},
    // A whole text that WordNet has as an entry, small words and all.
    {"AnEntryBeginningWithSmallWords", "on the whole", "all in all", "synonym of on the whole", ""},
    // A part asked for is among WordNet's parts of the whole, never a kind of it.
    {"WholeThenPart", "flower part", "perianth", "part of flower", "rose"},
    {"PartOfAWhole", "part of a flower", "floral leaf", "part of flower", "rose"},
    {"PossessiveWholeThenPiece", "bloom's piece", "perianth", "part of bloom", "rose"},
    {"AKindOfAPart", "flower part", "sepal", "a kind of floral leaf (part of flower)", "rose"},
    {"APartOfAPart", "piece of the flower", "petal", "part of perianth (part of flower)", "rose"},
    // A home is a kind of housing, or a definition says it is one, that
    // names the dweller or a broader kind of it; a feather names birds but
    // is no home, a goose is a bird.
    {"HomeNamingTheDweller", "bird's home", "henhouse", "its definition uses bird", "goose"},
    {"HomeNamingABroaderKind", "home of a bird", "nest",
     "its definition uses animal (broader than bird)", "feather"},
    {"AKindOfAHome", "bird's home", "dovecote", "a kind of henhouse (its definition uses bird)",
     "feather"},
    // A warren names rabbits and is a burrow, which a definition says
    // shelters; a pelt names them too, but a hide is merely described with
    // a broader word of homes.
    {"AKindOfWhatShelters", "rabbit's home", "warren", "its definition uses rabbit", "pelt"},
};

INSTANTIATE_TEST_SUITE_P(Idioms, Links, ::testing::ValuesIn(kIdioms),
                         [](const auto& test) { return std::string(test.param.name); });

// Where WordNet has no opposite, the words are searched as they are.
TEST_F(FormsWordNet, NoOppositeFallsBackToTheWords) {
    EXPECT_TRUE(related("not tiny").contains("small"));
}

// A kind three levels below the head is too far to reach by itself, but
// comes where the narrowing word's definitions confirm it: a python is a
// large boa, the anaconda is not said to be large.
TEST_F(FormsWordNet, AFarKindComesWhereTheNarrowingWordConfirmsIt) {
    EXPECT_FALSE(related("snake").contains("python"));
    const RelatedWords large = related("large snake");
    ASSERT_TRUE(large.contains("python"));
    EXPECT_EQ(large.at("python").reason, "a kind of snake");
    EXPECT_FALSE(large.contains("anaconda"));
    // Without the definitions, nothing confirms it.
    EXPECT_FALSE(MeaningSearch(*wordnet_, nullptr).related("large snake").contains("python"));
}

// A narrowing word few definitions use is followed up from them: a fire
// engine, four levels below vehicle, carries firemen, who are firefighters;
// the dump truck beside it carries none.
TEST_F(FormsWordNet, ARareNarrowingWordConfirmsAKindHoweverFarDown) {
    EXPECT_FALSE(related("vehicle").contains("fire engine"));
    const RelatedWords found = related("vehicle for firefighters");
    ASSERT_TRUE(found.contains("fire engine"));
    EXPECT_EQ(found.at("fire engine").reason, "a kind of vehicle");
    EXPECT_FALSE(found.contains("dump truck"));
}

// A rare narrowing word is followed however far below the head its
// definitions are (the zebra, eight levels below creature), and is rare by
// its rarest form: "striped" is also cut down to "strip", which many
// definitions use. Confirmed, the far kind outranks a direct kind that
// nothing confirms.
TEST_F(FormsWordNet, ARareWordConfirmsAKindEightLevelsDownAboveUnconfirmedKinds) {
    EXPECT_FALSE(related("creature").contains("zebra"));
    const RelatedWords found = related("striped creature");
    ASSERT_TRUE(found.contains("zebra"));
    EXPECT_EQ(found.at("zebra").reason, "a kind of creature");
    ASSERT_TRUE(found.contains("larva"));
    EXPECT_GT(found.at("zebra").score, found.at("larva").score);
}

// A kind whose definition the narrowing word confirms passes that on to its
// own kinds: a constrictor crushes its prey, so the boa, the python and
// the anaconda below it are confirmed; the adder, a viper, is not.
TEST_F(FormsWordNet, AConfirmedKindConfirmsItsOwnKinds) {
    const RelatedWords found = related("crushing snake");
    for (const char* kind : {"python", "anaconda"}) {
        ASSERT_TRUE(found.contains(kind)) << kind;
        EXPECT_EQ(found.at(kind).reason, "a kind of snake") << kind;
    }
    ASSERT_TRUE(found.contains("boa") && found.contains("adder"));
    EXPECT_GT(found.at("boa").score, found.at("adder").score);
}

// A far kind is confirmed by what it does: a spade, three levels below tool,
// is what one spades with, and to spade is a kind of digging. It outranks
// the hammer, a direct kind of tool that does not dig.
TEST_F(FormsWordNet, AFarKindIsConfirmedByItsVerb) {
    const RelatedWords found = related("digging tool");
    ASSERT_TRUE(found.contains("spade"));
    EXPECT_EQ(found.at("spade").reason, "a kind of tool");
    ASSERT_TRUE(found.contains("hammer"));
    EXPECT_GT(found.at("spade").score, found.at("hammer").score);
}

// A kind the narrowing word confirms outranks one as near the head that
// nothing confirms, each through its own kind of link.
TEST_F(FormsWordNet, AConfirmedKindOutranksOneNothingConfirms) {
    const struct {
        const char* clue;
        const char* above;
        const char* below;
        const char* why;
    } cases[] = {
        {"evergreen tree", "pine", "palm",
         "evergreen is similar to coniferous, said of conifers; the pine is a conifer three "
         "levels below tree, the palm a direct kind"},
        {"prickly plant", "cactus", "fern",
         "prickly is said of spines, and the cactus's definition has them"},
        {"evergreen shrub", "holly", "broom",
         "the holly's definition says it is a tree or shrub and uses evergreen, however many "
         "definitions use shrub"},
        {"poisonous snake", "viper", "constrictor",
         "poisonous and venomous are both similar to toxic, and a viper is venomous"},
        {"poisonous snake", "adder", "boa", "the adder is a viper, confirmed with it"},
    };
    for (const auto& c : cases) {
        const RelatedWords found = related(c.clue);
        ASSERT_TRUE(found.contains(c.above) && found.contains(c.below)) << c.clue;
        EXPECT_GT(found.at(c.above).score, found.at(c.below).score) << c.clue << ": " << c.why;
    }
}

// A rare narrowing word's definition whose broader term is defined with the
// head is a kind of it: the attic, just below the roof, is a storey, rooms
// at one level. Without the roof nothing leads there.
TEST_F(FormsWordNet, AKindOfWhatTheHeadDefinesIsConfirmedByTheNarrowingWord) {
    const RelatedWords found = related("room under the roof");
    ASSERT_TRUE(found.contains("attic"));
    EXPECT_EQ(found.at("attic").reason, "a kind of storey (its definition uses room)");
    EXPECT_FALSE(related("room").contains("attic"));
}

// A narrowing word in the definition of a kind the head reaches confirms
// it, however many other definitions use that word: the vase, a jar that
// holds flowers, comes ahead of the boat, a nearer kind of vessel, and of
// the urn, a jar too, that the flowers do not confirm.
TEST_F(FormsWordNet, ANarrowingWordInAReachedKindsDefinitionConfirmsIt) {
    const RelatedWords found = related("vessel for flowers");
    ASSERT_TRUE(found.contains("vase"));
    ASSERT_TRUE(found.contains("boat"));
    EXPECT_GT(found.at("vase").score, found.at("boat").score);
    EXPECT_GT(found.at("vase").score, found.at("urn").score);
}

// A text WordNet has as an entry is that entry, whatever its last word:
// "chess piece" asks for a kind of chess piece. A whole WordNet lists no
// parts of is searched as its words are.
TEST_F(FormsWordNet, APartIdiomYieldsToAnEntryAndToAWholeWithoutParts) {
    const RelatedWords chess = related("chess piece");
    ASSERT_TRUE(chess.contains("pawn"));
    EXPECT_EQ(chess.at("pawn").reason, "a kind of chess piece");
    const RelatedWords lion = related("lion part");
    ASSERT_TRUE(lion.contains("big cat"));
}

// A broader term is closer than a word whose definition merely uses the
// text's word.
TEST_F(FormsWordNet, ABroaderTermRanksAboveADefinitionThatUsesTheWord) {
    const RelatedWords found = related("lion");
    ASSERT_TRUE(found.contains("pride"));
    EXPECT_EQ(found.at("pride").reason, "its definition uses lion");
    EXPECT_GT(found.at("big cat").score, found.at("pride").score);
}

// A form ranks where its base would rank for the base definition, and ahead
// of the base itself, which no longer agrees.
TEST_F(FormsWordNet, AFormRanksWhereItsBaseRanks) {
    const RelatedWords plural = related("big cats");
    const RelatedWords birds = related("animals");
    for (const auto* found : {&plural, &birds}) {
        const double lion = found->at("lion").score, lions = found->at("lions").score;
        EXPECT_GT(lions, lion);
        EXPECT_DOUBLE_EQ(found->at("tigers").score / found->at("tiger").score, lions / lion);
    }
    EXPECT_DOUBLE_EQ(birds.at("geese").score / birds.at("goose").score,
                     birds.at("lions").score / birds.at("lion").score);
    EXPECT_FALSE(related("big cat").contains("lions"));

    // Only the spellings the list has are answers.
    const std::vector<std::string_view> list = {"lion", "lionses", "tigers", "lions"};
    const auto order = orderByMeaning(list, plural, [](std::string_view) { return 0; });
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(list[order[2]], "lion");
}

// A base reached in another part too ("hoover", reached as a verb and as a
// noun) stays an answer, but behind the forms of the definition's own part
// reached as strongly ("washed"); a base only of that part falls further.
TEST_F(FormsWordNet, ABaseOfAnotherPartYieldsToTheDefinitionsForms) {
    constexpr unsigned kVerb = partBit(lexicon::PartOfSpeech::Verb);
    constexpr unsigned kNoun = partBit(lexicon::PartOfSpeech::Noun);
    RelatedWords found = {{"hoover", {0.5, "a kind of clean", kVerb | kNoun}},
                          {"wash", {0.5, "a kind of clean", kVerb}}};
    agreeWithForm(found, Form::Past, false, Inflections(*wordnet_), {});
    ASSERT_TRUE(found.contains("washed"));
    EXPECT_GT(found.at("washed").score, found.at("hoover").score);
    EXPECT_GT(found.at("hoover").score, found.at("wash").score);
}

// The definition's own words, in any form, are no answer to it.
// "forks" asks for plurals, and cutlery falls behind its own plural; things
// named together ("knives and forks") are answered as well by what they
// make up.
TEST_F(FormsWordNet, ThingsNamedTogetherKeepWhatTheyMakeUp) {
    const RelatedWords forks = related("forks");
    ASSERT_TRUE(forks.contains("cutlery") && forks.contains("cutleries"));
    EXPECT_LT(forks.at("cutlery").score, forks.at("cutleries").score);
    const RelatedWords both = related("knives and forks");
    ASSERT_TRUE(both.contains("cutlery") && both.contains("cutleries"));
    EXPECT_GE(both.at("cutlery").score, both.at("cutleries").score);
    EXPECT_EQ(both.at("cutlery").reason, "broader than fork");
}

// "without hair" asks for what lacks hair: the adjective whose definition
// says so ranks with the strongest words, above one that merely uses hair.
TEST_F(FormsWordNet, WithoutAThingFindsWhatLacksIt) {
    for (const char* text : {"without hair", "lacking hair", "devoid of hair"}) {
        SCOPED_TRACE(text);
        const RelatedWords found = related(text);
        ASSERT_TRUE(found.contains("bald") && found.contains("hairless"));
        EXPECT_EQ(found.at("bald").reason, "its definition says lacking hair");
        if (found.contains("hairy")) {
            EXPECT_GT(found.at("bald").score, found.at("hairy").score);
        }
    }
}

// "full of joy" asks for joy's adjective and those similar to it, above
// whatever else the words find.
TEST_F(FormsWordNet, FullOfAThingFindsItsAdjectives) {
    const RelatedWords found = related("full of joy");
    ASSERT_TRUE(found.contains("joyful") && found.contains("jubilant"));
    EXPECT_EQ(found.at("joyful").reason, "related to joy");
    EXPECT_EQ(found.at("jubilant").reason, "similar to joyful (related to joy)");
    for (const auto& [word, relatedness] : found)
        if (word != "joyful" && word != "jubilant") {
            EXPECT_GT(found.at("jubilant").score, relatedness.score) << word;
        }
}

TEST_F(FormsWordNet, TheTextsOwnFormsAreNoAnswer) {
    EXPECT_FALSE(related("big cats").contains("cats"));
    EXPECT_FALSE(related("strolled").contains("strolled"));
}

}  // namespace
}  // namespace lettrix::meaning

namespace lettrix::meaning {
namespace {

// WordNet's proper names: the lemmas it writes with a capital, as written.
TEST_F(FormsWordNet, NamesAreTheCapitalisedLemmasAsWritten) {
    const auto texts = [](const std::vector<lexicon::Phrase>& names) {
        std::vector<std::string> shown;
        for (const lexicon::Phrase& name : names)
            shown.push_back(name.text + "/" + name.letters);
        return shown;
    };
    const std::vector<std::string> single = {"France/france", "Italy/italy", "Paris/paris",
                                             "Rome/rome"};
    EXPECT_EQ(texts(wordNetNames(*wordnet_, nullptr, false)), single);
    const auto table = SynsetTable::build(*wordnet_);
    ASSERT_TRUE(table);
    EXPECT_EQ(texts(wordNetNames(*wordnet_, &*table, false)), single);
    const std::vector<std::string> many = {"City of Light/cityoflight",
                                           "Elton John/eltonjohn",
                                           "France/france",
                                           "Italy/italy",
                                           "Paris/paris",
                                           "Rome/rome"};
    EXPECT_EQ(texts(wordNetNames(*wordnet_, &*table, true)), many);

    // A phrase that is a name in lower case gives way to the name.
    std::vector<lexicon::Phrase> phrases = {{"big cat", "bigcat"}, {"elton john", "eltonjohn"}};
    addNames(phrases, wordNetNames(*wordnet_, nullptr, true));
    EXPECT_EQ(phrases.size(), 7u);
    EXPECT_EQ(std::count_if(phrases.begin(), phrases.end(),
                            [](const auto& p) { return p.letters == "eltonjohn"; }),
              1);
}

// A name takes part in the search through its instance and part links:
// Paris is an instance of a national capital and part of France.
TEST_F(FormsWordNet, ANameIsReachedByItsInstanceAndPartLinks) {
    const RelatedWords found = related("capital of France");
    ASSERT_TRUE(found.contains("paris"));
    ASSERT_TRUE(found.contains("rome"));
    EXPECT_GT(found.at("paris").score, found.at("rome").score);
    const auto order =
        orderByMeaning({"Rome", "Paris", "Italy"}, found, [](std::string_view) { return 0; });
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 1u);
    EXPECT_TRUE(related("singer").contains("elton john"));
}

}  // namespace
}  // namespace lettrix::meaning
