/*
 * Splits a clue into words, finds the pieces each word can stand for, and tries the pieces and the
 * printed letters in the kinds of wordplay to see which give an answer that fits. solveClue makes
 * the words once, then calls readWordplay for each split of the clue, with one PieceBox shared by
 * all so that no text is looked up twice. Each call runs a fresh WordplayReader, which looks for
 * indicators at every word and then tries charades from every word. The readings are not ranked
 * here and may repeat an answer; solveClue scores them and keeps the best for each.
 */
#include "wordplay/ClueReadings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "text/Letter.h"
#include "wordplay/Abbreviations.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {
namespace {

// The synonyms of a word worth trying as pieces, the closest first.
constexpr std::size_t kMostSynonyms = 300;
// The pieces of a word a charade tries, the closest first: a charade joins
// two or three of them, so the far synonyms would cost more than they find.
constexpr std::size_t kCharadePieces = 120;
// The most words a run of anagram fodder or of a reversal takes.
constexpr std::size_t kMostFodderWords = 4;

// Shows the bare letters, not the printed form, so "Sleep, each" is quoted as 'sleep each'.
std::string quotedWords(const std::vector<ClueWord>& words, std::size_t first, std::size_t end) {
    std::string text = "'";
    for (std::size_t i = first; i < end; ++i) {
        if (i > first) text.push_back(' ');
        text += words[i].letters;
    }
    return text + "'";
}

// Joins the words without spaces, as wordplay ignores the breaks between them: "sleep each" gives
// "sleepeach".
std::string lettersOfRun(const std::vector<ClueWord>& words, std::size_t first, std::size_t end) {
    std::string letters;
    for (std::size_t i = first; i < end; ++i)
        letters += words[i].letters;
    return letters;
}

// Reverses byte by byte, which spells the word backwards as long as each letter is one byte.
std::string reversedOf(std::string_view letters) {
    return std::string(letters.rbegin(), letters.rend());
}

// An indicator of `kind` at word i: its width in words (one or two), or 0.
std::size_t indicatorAt(const std::vector<ClueWord>& words, std::size_t i, IndicatorKind kind,
                        const IndicatorLists& lists, const Indicator** found = nullptr) {
    // The two-word phrase is tried first, so a listed phrase wins over its own first word. `found`
    // is set only when the width returned is not 0, so a caller must check the width before using
    // the indicator.
    if (i + 1 < words.size()) {
        const std::string two = words[i].letters + " " + words[i + 1].letters;
        if (const Indicator* indicator = lists.find(kind, two)) {
            if (found) *found = indicator;
            return 2;
        }
    }
    if (const Indicator* indicator = lists.find(kind, words[i].letters)) {
        if (found) *found = indicator;
        return 1;
    }
    return 0;
}

// An article may stand before its word in a run of two without changing what the word gives;
// piecesOf refuses other link words there.
bool isArticle(std::string_view letters) {
    return letters == "a" || letters == "an" || letters == "the";
}

// The runs of words next to an indicator at [at, at + width): those that
// end just before it and those that start just after it, each [first, end).
std::vector<std::pair<std::size_t, std::size_t>> runsBeside(std::size_t count, std::size_t at,
                                                            std::size_t width, std::size_t most) {
    // With 6 words, an indicator of width 1 at 2 and `most` 4, the runs are [1,2) and [0,2) before
    // it, then [3,4), [3,5) and [3,6) after it. The loop bounds keep each run inside the clue and
    // off the indicator.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t n = 1; n <= most && n <= at; ++n)
        runs.emplace_back(at - n, at);
    for (std::size_t n = 1; n <= most && at + width + n <= count; ++n)
        runs.emplace_back(at + width, at + width + n);
    return runs;
}

// The runs of one word or two beside an indicator, each [first, end): a
// word, an article and its word ("around a tree"), or two words read as one
// ("farm animal").
std::vector<std::pair<std::size_t, std::size_t>> wordsBeside(std::size_t count, std::size_t at,
                                                             std::size_t width, bool before,
                                                             bool after) {
    // With 5 words and an indicator of width 1 at 2, this gives [1,2) and [0,2) before it, [3,4)
    // and [3,5) after it. No run is longer than two words, which piecesOf relies on.
    std::vector<std::pair<std::size_t, std::size_t>> near;
    if (before && at >= 1) near.emplace_back(at - 1, at);
    if (before && at >= 2) near.emplace_back(at - 2, at);
    const std::size_t next = at + width;
    if (after && next < count) near.emplace_back(next, next + 1);
    if (after && next + 1 < count) near.emplace_back(next, next + 2);
    return near;
}

// Reads one wordplay part. It keeps references to the part, the sources and the box, and a plain
// pointer to the sounds, so all of them must outlive it. Positions and masks count from the start
// of the part, not of the whole clue.
class WordplayReader {
  public:
    WordplayReader(const std::vector<ClueWord>& part, const ClueSources& sources, PieceBox& box,
                   const lexicon::Pronunciations* sounds)
        : words_(part), sources_(sources), answers_(sources.answers), box_(box), sounds_(sounds) {}

    // Moves the readings out at the end, so a reader serves for one call. The order matters on
    // equal scores: solveClue then keeps the reading that came first.
    std::vector<Reading> read() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            readHidden(i);
            readAnagram(i);
            readReversal(i);
            readContainer(i);
            readDeletion(i);
            readHomophone(i);
        }
        // A charade has no indicator to start from, so each word is tried as its first. Words left
        // over before or after it are allowed, and cost the reading some coverage in solveClue.
        for (std::size_t start = 0; start < words_.size(); ++start)
            readCharade(start, start, {}, {}, 0);
        return std::move(readings_);
    }

  private:
    // Drops an answer that already stands as a word in the part, since a clue does not print its
    // own answer there. Every kind of reading goes through here, so the check holds for all of
    // them.
    void add(std::string answer, std::string text, WordMask used, bool indicated = true) {
        if (std::any_of(words_.begin(), words_.end(),
                        [&](const ClueWord& w) { return w.letters == answer; }))
            return;
        readings_.push_back({std::move(answer), std::move(text), used, indicated});
    }

    // The pieces of one word, or of two: those of an article's word, or the
    // synonyms of the two read as one.
    const std::vector<Piece>& piecesOf(std::size_t first, std::size_t end) {
        // Expects a run of one word or two. "a tree" gives the pieces of "tree", while "farm
        // animal" gives only synonyms of the phrase, as neither word stands alone there. The
        // article test must come before the link word test, because articles are link words too
        // and would otherwise give nothing.
        if (end - first == 1) return box_.piecesOf(words_[first]);
        if (isArticle(words_[first].letters)) return box_.piecesOf(words_[first + 1]);
        // A link word makes no phrase: "boat for" means no more than "boat".
        static const std::vector<Piece> none;
        if (isLinkWord(words_[first].letters) || isLinkWord(words_[first + 1].letters)) return none;
        return box_.synonymsOf(words_[first].letters + " " + words_[first + 1].letters);
    }

    std::size_t at(std::size_t i, IndicatorKind kind, const Indicator** found = nullptr) const {
        return indicatorAt(words_, i, kind, sources_.indicators, found);
    }

    // Hidden forwards after or before a hidden indicator; reversed beside
    // a reversal indicator. The words the answer spans count as used.
    void readHidden(std::size_t i) {
        // Both kinds are looked up because the same word may be listed under each. Their widths
        // can differ, so each works out its own letters before and after the indicator.
        const std::size_t hidden = at(i, IndicatorKind::Hidden);
        const std::size_t reversal = at(i, IndicatorKind::Reversal);
        for (const bool reversed : {false, true}) {
            const std::size_t width = reversed ? reversal : hidden;
            if (width == 0) continue;
            hideIn(i + width, words_.size(), reversed, wordsIn(i, i + width));
            hideIn(0, i, reversed, wordsIn(i, i + width));
        }
    }

    // Joins the letters of [first, end) and notes in wordOf which word each came from, then tests
    // every stretch of an answer's length. In "sleep each" the letters are "sleepeach"; "peach" is
    // found at 4, where wordOf gives word 0 for its first letter and word 1 for its last, so both
    // words count as used.
    void hideIn(std::size_t first, std::size_t end, bool reversed, WordMask indicator) {
        if (first >= end) return;
        std::vector<std::size_t> wordOf;
        std::string letters;
        for (std::size_t w = first; w < end; ++w) {
            letters += words_[w].letters;
            wordOf.insert(wordOf.end(), words_[w].letters.size(), w);
        }
        // Both are reversed together so that wordOf[s] still names the word of letters[s].
        if (reversed) {
            std::reverse(letters.begin(), letters.end());
            std::reverse(wordOf.begin(), wordOf.end());
        }
        for (std::size_t length = answers_.shortest(); length <= answers_.longest(); ++length)
            for (std::size_t s = 0; s + length <= letters.size(); ++s) {
                const std::string_view candidate = std::string_view(letters).substr(s, length);
                if (!answers_.contains(candidate)) continue;
                // In reversed letters the word numbers fall from left to right, so the first
                // letter may belong to the later word; min and max put the two in clue order.
                const std::size_t a = std::min(wordOf[s], wordOf[s + length - 1]);
                const std::size_t b = std::max(wordOf[s], wordOf[s + length - 1]);
                // A word inside one word of the clue is a weaker reading.
                const WordMask used = b > a ? wordsIn(a, b + 1) | indicator : indicator;
                add(std::string(candidate),
                    (reversed ? "reversed in " : "hidden in ") + quotedWords(words_, a, b + 1),
                    used);
            }
    }

    // Uses the printed letters of up to four words on either side, never synonyms.
    void readAnagram(std::size_t i) {
        const std::size_t width = at(i, IndicatorKind::Anagram);
        if (width == 0) return;
        for (const auto& [first, end] : runsBeside(words_.size(), i, width, kMostFodderWords)) {
            const std::string fodder = lettersOfRun(words_, first, end);
            // The fodder unchanged is no anagram, even when it is made of several words that join
            // into an answer.
            for (const std::string_view answer : answers_.anagramsOf(fodder))
                if (answer != fodder)
                    add(std::string(answer), "anagram of " + quotedWords(words_, first, end),
                        wordsIn(first, end) | wordsIn(i, i + width));
        }
    }

    // Works in two passes: first the printed letters, so 'pots' gives "stop", then the pieces the
    // words stand for.
    void readReversal(std::size_t i) {
        const std::size_t width = at(i, IndicatorKind::Reversal);
        if (width == 0) return;
        for (const auto& [first, end] : runsBeside(words_.size(), i, width, 2)) {
            const std::string back = reversedOf(lettersOfRun(words_, first, end));
            if (answers_.contains(back))
                add(back, "reversal of " + quotedWords(words_, first, end),
                    wordsIn(first, end) | wordsIn(i, i + width));
        }
        for (const auto& [first, end] : wordsBeside(words_.size(), i, width, true, true))
            for (const Piece& piece : piecesOf(first, end)) {
                const std::string back = reversedOf(piece.letters);
                // A piece equal to the printed run was tried in the first pass. For "a tree" the
                // run is "atree", so the piece "tree" differs from it and is still tried here.
                if (piece.letters != lettersOfRun(words_, first, end) && answers_.contains(back))
                    add(back, "reversal of " + piece.shown,
                        wordsIn(first, end) | wordsIn(i, i + width));
            }
    }

    // Needs a run on each side, so an indicator at the first word gives nothing. The indicator's
    // outerFirst says whether the run before it is the container or the contents.
    void readContainer(std::size_t i) {
        const Indicator* indicator = nullptr;
        const std::size_t width = at(i, IndicatorKind::Container, &indicator);
        if (width == 0 || i == 0) return;
        using Run = std::pair<std::size_t, std::size_t>;
        for (const Run& before : wordsBeside(words_.size(), i, width, true, false))
            for (const Run& after : wordsBeside(words_.size(), i, width, false, true)) {
                const Run& outer = indicator->outerFirst ? before : after;
                const Run& inner = indicator->outerFirst ? after : before;
                // Both arguments are references into the box, and the second call may add entries
                // to it; std::map leaves existing elements where they are, so the first stays
                // valid.
                contain(piecesOf(outer.first, outer.second), piecesOf(inner.first, inner.second),
                        wordsIn(before.first, before.second) | wordsIn(after.first, after.second) |
                            wordsIn(i, i + width));
            }
    }

    // Puts each inner piece at every place strictly inside each outer one. With outer "boat" and
    // inner "l" the length 5 is checked first, then cut 1 gives "bloat", shown as "b(l)oat".
    void contain(const std::vector<Piece>& outers, const std::vector<Piece>& inners,
                 WordMask used) {
        for (const Piece& outer : outers)
            for (const Piece& inner : inners) {
                const std::size_t length = outer.letters.size() + inner.letters.size();
                // An outer piece of one letter has no inside. The length test comes before the
                // cuts because the pairs are many and it rules out a pair without building a
                // string.
                if (outer.letters.size() < 2 || !answers_.fitsLength(length)) continue;
                // The cut starts at 1 and stops before the last letter's end, so outer letters
                // remain on both sides; otherwise it would be a charade.
                for (std::size_t cut = 1; cut < outer.letters.size(); ++cut) {
                    std::string answer =
                        outer.letters.substr(0, cut) + inner.letters + outer.letters.substr(cut);
                    if (!answers_.contains(answer)) continue;
                    add(std::move(answer),
                        outer.letters.substr(0, cut) + "(" + inner.letters + ")" +
                            outer.letters.substr(cut) + ": " + inner.shown + " in " + outer.shown,
                        used);
                }
            }
    }

    // Makes every deletion of each piece beside the indicator and keeps those of the one kind this
    // indicator signals.
    void readDeletion(std::size_t i) {
        const Indicator* indicator = nullptr;
        const std::size_t width = at(i, IndicatorKind::Deletion, &indicator);
        if (width == 0) return;
        for (const auto& [first, end] : wordsBeside(words_.size(), i, width, true, true))
            for (const Piece& piece : piecesOf(first, end))
                for (const Deleted& deleted : deletionsOf(piece.letters))
                    if (deleted.kind == indicator->deletes && answers_.contains(deleted.letters))
                        add(deleted.letters,
                            std::string(deletionName(deleted.kind)) + " " + piece.shown,
                            wordsIn(first, end) | wordsIn(i, i + width));
    }

    // Without sounds there is nothing to compare, and the clue simply has no homophone readings.
    void readHomophone(std::size_t i) {
        const std::size_t width = at(i, IndicatorKind::Homophone);
        if (width == 0 || !sounds_) return;
        for (const auto& [first, end] : wordsBeside(words_.size(), i, width, true, true))
            for (const Piece& piece : piecesOf(first, end))
                for (const std::string& alike : sounds_->homophones(piece.letters))
                    if (answers_.contains(alike))
                        add(alike, "sounds like " + piece.shown,
                            wordsIn(first, end) | wordsIn(i, i + width));
    }

    // Pieces of consecutive words from `start`, each word giving one, the
    // link words between them free to give none.
    void readCharade(std::size_t start, std::size_t next, const std::string& letters,
                     const std::string& shown, std::size_t pieces) {
        // The search goes on after a match, since a third piece may lead to a longer answer. A
        // link word skipped after the last piece adds the same charade again with that word in its
        // mask, and solveClue keeps the better score.
        if (pieces >= 2 && answers_.contains(letters))
            add(letters, "charade " + shown, wordsIn(start, next), false);
        if (pieces == 3 || next >= words_.size()) return;
        // Link words are skipped only after a first piece, as a later start covers a charade
        // without them. Skipping does not rule out using the word: the loop below still tries its
        // own pieces, such as the letter "a".
        if (pieces > 0 && isLinkWord(words_[next].letters))
            readCharade(start, next + 1, letters, shown, pieces);
        for (const std::size_t width : {1u, 2u}) {
            if (next + width > words_.size()) break;
            // The recursion may add entries to the box while this reference is in use; it stays
            // valid because std::map does not move its elements.
            const std::vector<Piece>& choices = piecesOf(next, next + width);
            for (std::size_t c = 0; c < choices.size() && c < kCharadePieces; ++c) {
                const Piece& piece = choices[c];
                const std::string joined = letters + piece.letters;
                // Keeps the search small: unless some answer begins with the joined letters, no
                // further piece can help. If "sunset" is the only answer, "sun" goes on to the
                // next word while "star" is dropped at once.
                if (joined.size() > answers_.longest() || !answers_.hasPrefix(joined)) continue;
                readCharade(start, next + width, joined,
                            shown.empty() ? piece.shown : shown + "+" + piece.shown, pieces + 1);
            }
        }
    }

    const std::vector<ClueWord>& words_;
    const ClueSources& sources_;
    const CrypticWords& answers_;
    PieceBox& box_;
    const lexicon::Pronunciations* sounds_;
    std::vector<Reading> readings_;
};

}  // namespace

// Expects lower-case letters without punctuation. A word added to the list affects more than
// charades: piecesOf stops reading it as half of a phrase, and solveClue gives it part of the
// coverage when a reading leaves it unused.
bool isLinkWord(std::string_view letters) {
    static constexpr std::string_view kLinks[] = {
        "a",    "an",   "the",  "for",       "is",     "in",    "of",   "to",     "and",
        "with", "from", "by",   "gives",     "give",   "makes", "make", "making", "giving",
        "as",   "at",   "on",   "that",      "its",    "being", "has",  "get",    "gets",
        "here", "s",    "some", "producing", "yields", "so"};
    return std::find(std::begin(kLinks), std::end(kLinks), letters) != std::end(kLinks);
}

std::vector<ClueWord> clueWordsOf(std::string_view clue) {
    // The enumeration in brackets at the end is no part of the wordplay.
    if (const std::size_t open = clue.rfind('('); open != std::string_view::npos) {
        // For "Stain (5)" the text after the last bracket is "5)", which starts with a digit, so
        // the clue is cut to "Stain ". A bracket followed by anything else stays part of the clue.
        const std::string_view inside = clue.substr(open + 1);
        if (!inside.empty() && inside.front() >= '0' && inside.front() <= '9')
            clue = clue.substr(0, open);
    }
    std::vector<ClueWord> words;
    std::size_t i = 0;
    while (i < clue.size()) {
        while (i < clue.size() && (clue[i] == ' ' || clue[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < clue.size() && clue[i] != ' ' && clue[i] != '\t')
            ++i;
        // After trailing blanks the token is empty, and one of digits or punctuation alone is
        // trimmed to nothing; neither has letters, so neither becomes a word.
        std::string_view token = clue.substr(start, i - start);
        // Punctuation around a word is not shown with it.
        while (!token.empty() && !text::isLetter(token.front()))
            token.remove_prefix(1);
        while (!token.empty() && !text::isLetter(token.back()))
            token.remove_suffix(1);
        // "one's" reads as "ones", "set-up" as "setup".
        std::string letters = lettersOf(token);
        if (!letters.empty()) words.push_back({std::string(token), std::move(letters)});
    }
    return words;
}

// An empty result is kept too, so a text with no related words is not searched again. The returned
// reference stays good for the life of the box.
const meaning::RelatedWords& PieceBox::related(const std::string& text) {
    auto found = related_cache_.find(text);
    if (found == related_cache_.end()) found = related_cache_.emplace(text, related_(text)).first;
    return found->second;
}

// The order is the word itself, its abbreviations, then its synonyms, closest first. Charades take
// only the first kCharadePieces, so the order decides what they lose: the far synonyms, before the
// word or its abbreviations.
const std::vector<Piece>& PieceBox::piecesOf(const ClueWord& word) {
    auto found = pieces_.find(word.letters);
    if (found != pieces_.end()) return found->second;
    std::vector<Piece> pieces{{word.letters, word.letters}};
    for (const std::string_view letters : abbreviationsOf(word.letters))
        pieces.push_back({std::string(letters), std::string(letters) + " (" + word.letters + ")"});
    const std::vector<Piece>& synonyms = synonymsOf(word.letters);
    pieces.insert(pieces.end(), synonyms.begin(), synonyms.end());
    return pieces_.emplace(word.letters, std::move(pieces)).first->second;
}

const std::vector<Piece>& PieceBox::synonymsOf(const std::string& text) {
    auto found = synonyms_.find(text);
    if (found != synonyms_.end()) return found->second;
    std::vector<Piece> pieces;
    // Synonyms, closest first; multi-word entries are not pieces.
    const meaning::RelatedWords& related = this->related(text);
    // Holds pointers to the keys in the cached result rather than copies; they stay valid because
    // that result is not changed while they are used.
    std::vector<std::pair<double, const std::string*>> closest;
    // Only keys wholly of the letters a to z pass, so a space, hyphen, apostrophe or capital rules
    // an entry out.
    for (const auto& [key, relatedness] : related)
        if (key.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
            closest.emplace_back(relatedness.score, &key);
    // Equal scores are put in alphabetical order, so which synonyms survive the cut at
    // kMostSynonyms does not depend on the order of the container.
    std::sort(closest.begin(), closest.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : *a.second < *b.second;
    });
    if (closest.size() > kMostSynonyms) closest.resize(kMostSynonyms);
    for (const auto& [score, key] : closest)
        pieces.push_back({*key, *key + " (" + text + ")"});
    return synonyms_.emplace(text, std::move(pieces)).first->second;
}

std::vector<Reading> readWordplay(const std::vector<ClueWord>& part, const ClueSources& sources,
                                  PieceBox& pieces, const lexicon::Pronunciations* sounds) {
    // With no answers or no words no reading is possible, so the search is not started.
    if (sources.answers.empty() || part.empty()) return {};
    return WordplayReader(part, sources, pieces, sounds).read();
}

}  // namespace lettrix::wordplay
