/*
 * Holds a fixed table that pairs a clue's word with the letters it can stand for, and searches it
 * both ways: from a word to all its letters, and from letters to whether some word yields them.
 * Both searches fetch the table through abbreviations() and walk it from the front, so a new row
 * reaches both without further change. They compare whole strings byte for byte, and the rows are
 * in lower case, so a caller must pass lower case to get a match.
 */
#include "wordplay/Abbreviations.h"

#include <algorithm>

namespace lettrix::wordplay {

// The stand-ins a daily cryptic uses most: compass points, hands, roman
// numerals, chemical symbols of the familiar elements, and the shorthand of
// ranks, units and common phrases.
const std::vector<Abbreviation>& abbreviations() {
    // Built on the first call and kept until the program ends; C++ guarantees that a local static
    // is initialised once even when threads race to it. Each row is a single pair, so a word with
    // several readings takes several rows, and these need not be neighbours: "love" gives "o" near
    // the top and "nil" far below. Letters repeat across words just as freely. A key with a space,
    // such as "that is", is found only when the whole phrase is passed as one string. The views
    // point at string literals, so they never dangle.
    static const std::vector<Abbreviation> list = {
        {"north", "n"},       {"south", "s"},        {"east", "e"},        {"west", "w"},
        {"left", "l"},        {"right", "r"},        {"about", "c"},       {"about", "ca"},
        {"about", "re"},      {"on", "re"},          {"concerning", "re"}, {"love", "o"},
        {"nothing", "o"},     {"zero", "o"},         {"ring", "o"},        {"duck", "o"},
        {"one", "i"},         {"one", "a"},          {"five", "v"},        {"ten", "x"},
        {"fifty", "l"},       {"hundred", "c"},      {"thousand", "m"},    {"six", "vi"},
        {"four", "iv"},       {"nine", "ix"},        {"eleven", "xi"},     {"kiss", "x"},
        {"cross", "x"},       {"times", "x"},        {"gold", "au"},       {"gold", "or"},
        {"silver", "ag"},     {"iron", "fe"},        {"lead", "pb"},       {"tin", "sn"},
        {"copper", "cu"},     {"carbon", "c"},       {"oxygen", "o"},      {"hydrogen", "h"},
        {"nitrogen", "n"},    {"sulphur", "s"},      {"potassium", "k"},   {"son", "s"},
        {"daughter", "d"},    {"husband", "h"},      {"wife", "w"},        {"married", "m"},
        {"married", "wed"},   {"king", "k"},         {"king", "r"},        {"queen", "q"},
        {"queen", "er"},      {"queen", "r"},        {"bishop", "b"},      {"knight", "n"},
        {"knight", "kt"},     {"soldier", "gi"},     {"soldiers", "or"},   {"men", "or"},
        {"sailor", "ab"},     {"sailor", "tar"},     {"sailors", "rn"},    {"doctor", "dr"},
        {"doctor", "mo"},     {"doctor", "gp"},      {"doctor", "mb"},     {"engineers", "re"},
        {"artist", "ra"},     {"graduate", "ba"},    {"graduate", "ma"},   {"journalist", "ed"},
        {"editor", "ed"},     {"quiet", "p"},        {"quiet", "sh"},      {"soft", "p"},
        {"loud", "f"},        {"very", "v"},         {"time", "t"},        {"hour", "h"},
        {"minute", "m"},      {"second", "s"},       {"second", "mo"},     {"moment", "mo"},
        {"the", "t"},         {"learner", "l"},      {"student", "l"},     {"new", "n"},
        {"old", "o"},         {"old", "ex"},         {"former", "ex"},     {"good", "g"},
        {"good", "pi"},       {"pious", "pi"},       {"saint", "st"},      {"saint", "s"},
        {"street", "st"},     {"road", "rd"},        {"avenue", "ave"},    {"church", "ch"},
        {"church", "ce"},     {"company", "co"},     {"firm", "co"},       {"society", "s"},
        {"key", "a"},         {"key", "b"},          {"key", "c"},         {"key", "d"},
        {"key", "e"},         {"key", "f"},          {"key", "g"},         {"note", "do"},
        {"note", "re"},       {"note", "mi"},        {"note", "te"},       {"note", "la"},
        {"note", "so"},       {"note", "n"},         {"first", "i"},       {"i", "i"},
        {"a", "a"},           {"an", "a"},           {"in", "in"},         {"at", "at"},
        {"home", "in"},       {"fashionable", "in"}, {"popular", "in"},    {"like", "as"},
        {"when", "as"},       {"that", "i"},         {"this", "i"},        {"it", "sa"},
        {"sex appeal", "sa"}, {"appeal", "sa"},      {"say", "eg"},        {"example", "eg"},
        {"that is", "ie"},    {"penny", "p"},        {"pence", "p"},       {"pound", "l"},
        {"pound", "lb"},      {"weight", "lb"},      {"pole", "n"},        {"pole", "s"},
        {"point", "n"},       {"point", "e"},        {"point", "s"},       {"point", "w"},
        {"quarter", "n"},     {"quarter", "e"},      {"quarter", "s"},     {"quarter", "w"},
        {"fellow", "f"},      {"female", "f"},       {"male", "m"},        {"man", "he"},
        {"he", "he"},         {"she", "she"},        {"us", "us"},         {"american", "us"},
        {"america", "us"},    {"state", "ma"},       {"mother", "ma"},     {"father", "pa"},
        {"dad", "pa"},        {"mum", "ma"},         {"boy", "son"},       {"unknown", "x"},
        {"unknown", "y"},     {"unknown", "z"},      {"energy", "e"},      {"power", "p"},
        {"resistance", "r"},  {"current", "i"},      {"temperature", "t"}, {"hot", "h"},
        {"cold", "c"},        {"large", "l"},        {"small", "s"},       {"medium", "m"},
        {"river", "r"},       {"lake", "l"},         {"island", "i"},      {"isle", "i"},
        {"sea", "main"},      {"average", "par"},    {"normal", "par"},    {"city", "ec"},
        {"navy", "rn"},       {"party", "do"},       {"dance", "ball"},    {"bachelor", "b"},
        {"born", "b"},        {"died", "d"},         {"elderly", "old"},   {"spades", "s"},
        {"hearts", "h"},      {"clubs", "c"},        {"diamonds", "d"},    {"ace", "a"},
        {"one", "ace"},       {"number", "no"},      {"numbers", "nos"},   {"volume", "v"},
        {"book", "b"},        {"books", "nt"},       {"books", "ot"},      {"page", "p"},
        {"line", "l"},        {"lines", "ry"},       {"railway", "ry"},    {"railway", "br"},
        {"team", "xi"},       {"side", "xi"},        {"run", "r"},         {"runs", "r"},
        {"over", "o"},        {"maiden", "m"},       {"wicket", "w"},      {"caught", "c"},
        {"bowled", "b"},      {"extra", "bye"},      {"yes", "ay"},        {"yes", "aye"},
        {"agreement", "ok"},  {"fine", "ok"},        {"okay", "ok"},       {"all right", "ok"},
        {"alright", "ok"},    {"love", "nil"},       {"egg", "o"},         {"circle", "o"},
        {"round", "o"},       {"work", "op"},        {"works", "ops"},     {"opus", "op"},
        {"tax", "vat"},       {"exercise", "pe"},    {"exercise", "pt"},   {"gym", "pe"},
        {"hospital", "h"},    {"hotel", "h"},        {"horse", "gg"},      {"girl", "gal"},
        {"sister", "sis"},    {"brother", "bro"},    {"friend", "pal"},    {"mate", "pal"},
        {"ship", "ss"},       {"vessel", "ss"},      {"boat", "ss"},       {"tree", "ash"},
        {"tree", "elm"},      {"tree", "oak"},       {"tree", "fir"},      {"tree", "yew"},
    };
    // Handed out by reference, so a search copies nothing.
    return list;
}

// Walks the whole table instead of stopping at the first hit, because a word's rows may lie apart:
// "one" gives "i", "a" and, much later, "ace", in that order. The order of the rows is therefore
// the order of the result. Nothing removes repeats, so a pair entered twice would come back twice.
// A word without a row gives an empty vector. The returned views refer to the table's literals and
// not to the argument, so they stay valid after the argument is gone.
std::vector<std::string_view> abbreviationsOf(std::string_view word) {
    std::vector<std::string_view> found;
    for (const Abbreviation& a : abbreviations())
        if (a.word == word) found.push_back(a.letters);
    return found;
}

// Stops at the first row whose letters equal the argument in full; a part of a row's letters is
// not enough. So "ab" is accepted through "sailor", while "abc" is refused although it begins with
// those letters. The answer does not say which word matched, and several may: "r" stands for
// "right", "king", "river" and others.
bool isAbbreviation(std::string_view letters) {
    const auto& list = abbreviations();
    return std::any_of(list.begin(), list.end(),
                       [letters](const Abbreviation& a) { return a.letters == letters; });
}

}  // namespace lettrix::wordplay
