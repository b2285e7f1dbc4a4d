/*
 * Holds the built-in vocabulary of clue signals and looks phrases up in it. standardIndicators
 * builds one list per kind of wordplay on first use and shares them read-only; find picks a list
 * through of and scans it for an exact phrase. A phrase may stand in several lists, as round does
 * for reversal and container, so a result speaks for the requested kind alone. Entries view string
 * literals, so copying the lists copies no text and the copies stay valid.
 */
#include "wordplay/Indicators.h"

#include <algorithm>
#include <utility>

namespace lettrix::wordplay {
namespace {

using enum DeletionKind;

// Leaves deletes and outerFirst at their defaults, which mean nothing for the anagram, reversal,
// hidden and homophone lists built with it. The entries keep only views, so the phrases must
// outlive the list; the string literals passed below last for the whole program.
std::vector<Indicator> plain(std::initializer_list<std::string_view> words) {
    std::vector<Indicator> list;
    for (const std::string_view word : words)
        list.push_back({word});
    return list;
}

// Words that say the letters that follow are to be rearranged: damage,
// disorder, movement, cooking, invention.
std::vector<Indicator> anagramIndicators() {
    // Entries need lower case and single blanks because find compares exactly: "rubbed out"
    // matches, "Rubbed Out" does not. Spelling variants each need an entry, as organised and
    // organized have.
    return plain(
        {"broken",    "rubbed",    "rubbed out", "mixed",     "mixed up",  "confused",  "wild",
         "wildly",    "crazy",     "mad",        "madly",     "badly",     "poorly",    "shaken",
         "stirred",   "cooked",    "baked",      "scrambled", "upset",     "messy",     "messed",
         "ruined",    "wrecked",   "smashed",    "shattered", "damaged",   "strange",   "oddly",
         "odd",       "weird",     "novel",      "new",       "fresh",     "altered",   "changed",
         "converted", "arranged",  "rearranged", "sorted",    "designed",  "built",     "made",
         "organised", "organized", "dancing",    "drunk",     "tipsy",     "wandering", "moving",
         "out",       "off",       "unusual",    "awful",     "terrible",  "twisted",   "twisting",
         "tortured",  "bent",      "loose",      "free",      "reformed",  "repaired",  "fixed",
         "treated",   "processed", "excited",    "agitated",  "disturbed", "troubled",  "chaotic",
         "anyhow",    "spilled",   "spilt",      "exploded",  "erupting",  "bursting",  "developed",
         "working",   "playing",   "unruly",     "riotous",   "revolting", "rioting",   "shuffled",
         "tangled"});
}

// Words that send letters backwards (or, in a down clue, upwards).
std::vector<Indicator> reversalIndicators() {
    // Round, around and about are container indicators too, so finding one here does not rule out
    // that reading.
    return plain({"back",       "backward",     "backwards",     "going back", "coming back",
                  "sent back",  "brought back", "turned back",   "returns",    "returned",
                  "returning",  "return",       "reversed",      "reversing",  "reverse",
                  "in reverse", "round",        "turned",        "turning",    "over",
                  "overturned", "retiring",     "retreating",    "retreat",    "recalled",
                  "recoiling",  "rejected",     "rising",        "up",         "upwards",
                  "lifted",     "raised",       "mounting",      "climbing",   "reflected",
                  "reflecting", "receding",     "from the east", "westward",   "left",
                  "about",      "around",       "flipped",       "inverted",   "revolutionary",
                  "withdrawn"});
}

// Words that say the answer lies in the letters of the words that follow.
std::vector<Indicator> hiddenIndicators() {
    // A phrase does not match through its first word, so "hidden in" and "held by" have entries
    // beside hidden and held.
    return plain({"in",         "inside",    "within",    "found in",  "hidden in",   "hidden",
                  "hides",      "hiding",    "concealed", "conceals",  "concealing",  "buried",
                  "buried in",  "some",      "part",      "part of",   "partly",      "in part",
                  "partially",  "held by",   "holds",     "held",      "holding",     "contains",
                  "containing", "carried",   "carries",   "carrying",  "among",       "amid",
                  "amidst",     "inside of", "secret",    "secretly",  "keeps",       "kept in",
                  "shows",      "showing",   "reveals",   "revealing", "displays",    "harbours",
                  "harbouring", "housed in", "lodged in", "captured",  "captured by", "features",
                  "embraces",   "stuck in",  "found"});
}

// Words that say the answer sounds like what the wordplay gives.
std::vector<Indicator> homophoneIndicators() {
    // "its said" has no apostrophe because wordsOf drops it: "it's said" becomes its and said,
    // which joinWords turns into this entry.
    return plain({"we hear",       "i hear",       "they say",    "so to speak", "reportedly",
                  "reported",      "report",       "heard",       "hear",        "hearing",
                  "said",          "say",          "aloud",       "out loud",    "on the radio",
                  "broadcast",     "broadcasting", "announced",   "audibly",     "audible",
                  "vocal",         "vocally",      "spoken",      "verbally",    "by the sound",
                  "sounds",        "sound",        "sounded",     "sounding",    "on air",
                  "on the air",    "to the ear",   "for the ear", "in speech",   "orally",
                  "told",          "pronounced",   "its said",    "rumoured",    "to listeners",
                  "for listeners", "in audition",  "overheard"});
}

// Words that say which letters of a word go.
std::vector<Indicator> deletionIndicators() {
    // Each entry names its kind, since leaving it out would silently mean Headless. Almost is
    // Endless, so stone would give ston; heartless would give stne. The single word neverending
    // also serves never-ending, which wordsOf runs together.
    return {{"headless", Headless},
            {"beheaded", Headless},
            {"topless", Headless},
            {"decapitated", Headless},
            {"leaderless", Headless},
            {"heading off", Headless},
            {"first off", Headless},
            {"unopened", Headless},
            {"not starting", Headless},
            {"missing leader", Headless},
            {"leaving", Headless},
            {"without opener", Headless},
            {"endless", Endless},
            {"curtailed", Endless},
            {"tailless", Endless},
            {"unfinished", Endless},
            {"incomplete", Endless},
            {"almost", Endless},
            {"nearly", Endless},
            {"mostly", Endless},
            {"shortly", Endless},
            {"briefly", Endless},
            {"short", Endless},
            {"docked", Endless},
            {"cut", Endless},
            {"not finished", Endless},
            {"interminable", Endless},
            {"neverending", Endless},
            {"heartless", Heartless},
            {"gutless", Heartless},
            {"disheartened", Heartless},
            {"heartlessly", Heartless},
            {"centreless", Heartless},
            {"coreless", Heartless},
            {"losing heart", Heartless},
            {"cored", Heartless},
            {"hollow", Heartless},
            {"emptied", Heartless}};
}

// Words that put one piece inside another. `outerFirst`: the piece before
// the indicator goes around the one after it ("A holding B").
std::vector<Indicator> containerIndicators() {
    // Headless only fills the place before outerFirst and has no meaning for a container. In "be
    // around as", the first piece is the outer one: be around as makes base.
    const auto outside = [](std::string_view w) { return Indicator{w, Headless, true}; };
    // Here the piece after the indicator is the outer one: "as in be" makes base as well.
    const auto inside = [](std::string_view w) { return Indicator{w, Headless, false}; };
    return {
        outside("around"),      outside("round"),      outside("about"),      outside("holding"),
        outside("holds"),       outside("keeping"),    outside("keeps"),      outside("embracing"),
        outside("embraces"),    outside("hugging"),    outside("grabbing"),   outside("clutching"),
        outside("swallowing"),  outside("eating"),     outside("containing"), outside("contains"),
        outside("nursing"),     outside("housing"),    outside("boxing"),     outside("caging"),
        outside("surrounding"), outside("outside"),    outside("having"),     outside("taking in"),
        outside("taking"),      outside("guarding"),   outside("capturing"),  outside("wrapping"),
        outside("welcoming"),   outside("accepting"),  outside("harbouring"), inside("in"),
        inside("inside"),       inside("into"),        inside("within"),      inside("entering"),
        inside("enters"),       inside("held by"),     inside("kept by"),     inside("caught in"),
        inside("among"),        inside("amid"),        inside("boxed by"),    inside("trapped in"),
        inside("interrupting"), inside("breaking"),    inside("splitting"),   inside("piercing"),
        inside("going into"),   inside("penetrating"), inside("invading")};
}

}  // namespace

// Container is returned after the switch, as is the result for any value without a case. A new
// kind not given a case here would silently get the container list.
const std::vector<Indicator>& IndicatorLists::of(IndicatorKind kind) const {
    switch (kind) {
        case IndicatorKind::Anagram:
            return anagram;
        case IndicatorKind::Reversal:
            return reversal;
        case IndicatorKind::Hidden:
            return hidden;
        case IndicatorKind::Homophone:
            return homophone;
        case IndicatorKind::Deletion:
            return deletion;
        case IndicatorKind::Container:
            break;
    }
    return container;
}

// as_const selects the const overload; without it this function would call itself endlessly.
// Casting the const away is allowed because this overload runs only on a non-const object.
std::vector<Indicator>& IndicatorLists::of(IndicatorKind kind) {
    return const_cast<std::vector<Indicator>&>(std::as_const(*this).of(kind));
}

// Returns the first equal entry, or null. The pointer leads into the list's own storage, so adding
// entries to that list can leave it dangling.
const Indicator* IndicatorLists::find(IndicatorKind kind, std::string_view words) const {
    const std::vector<Indicator>& list = of(kind);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [words](const Indicator& i) { return i.text == words; });
    return found == list.end() ? nullptr : &*found;
}

// The lists are built once, even if several threads make the first call together, and live until
// the program ends, so pointers found in them stay valid. To change entries, copy the lists and
// edit the copy.
const IndicatorLists& standardIndicators() {
    // The order must follow the members of IndicatorLists: all six have the same type, so two
    // swapped calls would still compile and put phrases under the wrong kind.
    static const IndicatorLists lists{anagramIndicators(),  reversalIndicators(),
                                      hiddenIndicators(),   homophoneIndicators(),
                                      deletionIndicators(), containerIndicators()};
    return lists;
}

}  // namespace lettrix::wordplay
