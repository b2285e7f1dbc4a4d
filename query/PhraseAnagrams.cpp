#include "query/PhraseAnagrams.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "query/LetterTiles.h"
#include "query/Quoted.h"

namespace lettrix::query {
namespace {

// Letter counts padded to 32 bytes, so that the fit test below is a few
// vector instructions.
using Counts = std::array<std::uint8_t, 32>;

struct Candidate {
    Counts counts{};
    std::uint32_t mask = 0;  // bit i: the word holds letter 'a' + i
    std::size_t letters = 0;
    std::string_view text;
};

std::uint32_t maskOf(const Counts& counts) {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < 26; ++i)
        mask |= static_cast<std::uint32_t>(counts[i] != 0) << i;
    return mask;
}

// How many of the word's letters the letters left lack: what blanks must
// cover. Branch-free, so the compiler can do all 32 counts at once.
unsigned shortfall(const Counts& word, const Counts& left) noexcept {
    unsigned lacking = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        lacking += word[i] > left[i] ? static_cast<unsigned>(word[i] - left[i]) : 0u;
    return lacking;
}

// Letter counts as a key, padding cleared.
Counts keyOf(const Counts& counts) {
    Counts key{};
    std::copy(counts.begin(), counts.begin() + 26, key.begin());
    return key;
}

struct CountsHash {
    std::size_t operator()(const Counts& counts) const noexcept {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(counts.data()), counts.size()));
    }
};

// The tiles still to place, and the phrase so far.
struct Left {
    Counts counts{};
    std::uint32_t mask = 0;
    std::size_t blanks = 0;
    std::size_t total = 0;  // letters and blanks

    bool takes(const Candidate& c) const noexcept {
        if (c.letters > total) return false;
        if (blanks == 0 && (c.mask & ~mask) != 0) return false;
        return shortfall(c.counts, counts) <= blanks;
    }
    Left after(const Candidate& c) const noexcept {
        Left next = *this;
        const unsigned lacking = shortfall(c.counts, counts);
        for (std::size_t i = 0; i < 26; ++i)
            next.counts[i] =
                static_cast<std::uint8_t>(counts[i] > c.counts[i] ? counts[i] - c.counts[i] : 0);
        next.mask = maskOf(next.counts);
        next.blanks -= lacking;
        next.total -= c.letters;
        return next;
    }
};

// A remainder of the search: the tiles left, how many words are placed and
// whether the word every phrase holds is among them. The search from one
// depends only on it and on the lowest candidate allowed next.
using Remainder = Counts;
using RemainderHash = CountsHash;

class PhraseSearch {
  public:
    PhraseSearch(const PhraseRequest& request, std::vector<Candidate> candidates,
                 const std::function<bool(std::string_view)>& accept,
                 const std::function<void(std::string_view)>& found)
        : request_(request), candidates_(std::move(candidates)), accept_(accept), found_(found) {
        words_ = request.enumeration ? request.enumeration->wordCount() : request.wordCount;
        chosen_.resize(words_);
        pools_.resize(words_ + 1);
        for (std::uint32_t i = 0; i < candidates_.size(); ++i) {
            byLetters_[keyOf(candidates_[i].counts)].push_back(i);
            for (std::uint32_t m = candidates_[i].mask; m != 0; m &= m - 1)
                withLetter_[static_cast<std::size_t>(std::countr_zero(m))].push_back(i);
            if (!request.mustHold.empty() && candidates_[i].text == request.mustHold) must_ = i;
        }
    }

    PhraseOutcome run(const Left& tiles) {
        if (!request_.mustHold.empty() && must_ == kNone) return outcome_;
        std::vector<std::uint32_t>& all = pools_[0];
        for (std::uint32_t i = 0; i < candidates_.size(); ++i)
            all.push_back(i);
        descend(0, tiles);
        return outcome_;
    }

  private:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    // Enough remainders to cut a search of hours to seconds, in well under a
    // gigabyte.
    static constexpr std::size_t kMostRemembered = std::size_t{1} << 22;
    static constexpr std::uint64_t kCheckpointSteps = std::uint64_t{1} << 8;

    // The lengths the word at `depth` may have with `left.total` tiles to
    // place: the enumeration's; or, longest first, at least its share of
    // what is left and short enough to leave a letter for each word after.
    std::pair<std::size_t, std::size_t> lengthsAt(std::size_t depth, const Left& left) const {
        if (request_.enumeration) {
            const std::size_t length = request_.enumeration->lengths[depth];
            return {length, length};
        }
        const std::size_t words = words_ - depth;
        if (left.total < words) return {1, 0};
        return {(left.total + words - 1) / words, left.total - (words - 1)};
    }

    // The smallest candidate index allowed at `depth`, so that each set of
    // words is found once: no smaller than the word before (all of them
    // without an enumeration; those of the same length with one).
    std::uint32_t lowestAt(std::size_t depth) const {
        for (std::size_t d = depth; d-- > 0;)
            if (!request_.enumeration ||
                request_.enumeration->lengths[d] == request_.enumeration->lengths[depth])
                return chosen_[d];
        return 0;
    }

    bool mustPlaced(std::size_t depth) const {
        if (must_ == kNone) return true;
        return std::find(chosen_.begin(), chosen_.begin() + static_cast<std::ptrdiff_t>(depth),
                         must_) != chosen_.begin() + static_cast<std::ptrdiff_t>(depth);
    }

    // Without an enumeration the words come in candidate order, so every
    // letter left must lie in a word at or after the one placed now: the
    // word placed now lies no later than the last word of the pool holding
    // the rarest of them. The end of the positions worth trying; 0 when a
    // letter left is in no word at all.
    std::size_t coverEnd(const std::vector<std::uint32_t>& pool, const Left& left) const {
        if (request_.enumeration || left.blanks > 0) return pool.size();
        std::uint32_t need = left.mask;
        for (std::size_t k = pool.size(); k-- > 0;) {
            need &= ~candidates_[pool[k]].mask;
            if (need == 0) return k + 1;
        }
        return 0;
    }

    Remainder remainderOf(std::size_t depth, const Left& left, bool placed) const {
        Remainder r{};
        std::copy(left.counts.begin(), left.counts.begin() + 26, r.begin());
        r[26] = static_cast<std::uint8_t>(left.blanks);
        r[27] = static_cast<std::uint8_t>(depth);
        r[28] = placed;
        return r;
    }

    bool checkpoint() {
        if (!request_.checkpoint || ++steps_ % kCheckpointSteps != 0) return true;
        const double share = pools_[0].empty() ? 1.0
                                               : static_cast<double>(topDone_) /
                                                     static_cast<double>(pools_[0].size());
        if (request_.checkpoint(share)) return true;
        outcome_.interrupted = stopped_ = true;
        return false;
    }

    void descend(std::size_t depth, const Left& left) {
        const bool placed = mustPlaced(depth);
        if (!placed && shortfall(candidates_[must_].counts, left.counts) > left.blanks) return;
        if (depth + 1 == words_ && left.blanks == 0) return lastByLetters(depth, left);
        if (!checkpoint()) return;
        const std::uint32_t lowest = lowestAt(depth);
        const bool remembers = remembersAt(depth);
        Remainder remainder{};
        if (remembers) {
            remainder = remainderOf(depth, left, placed);
            if (const auto it = dead_.find(remainder); it != dead_.end() && it->second <= lowest)
                return;
        }
        const std::size_t fitsBefore = fits_;
        if (depth + 2 == words_ && left.blanks == 0 && !request_.enumeration) {
            lastPair(depth, left, lowest);
        } else {
            tryEach(depth, left, lowest);
        }
        if (remembers && !stopped_ && fits_ == fitsBefore && dead_.size() < kMostRemembered) {
            const auto [it, added] = dead_.try_emplace(remainder, lowest);
            if (!added) it->second = std::min(it->second, lowest);
        }
    }

    // A remainder once shown to have no completion from some candidate on
    // has none from any later one either. The last two words are found
    // faster than a remainder is looked up.
    bool remembersAt(std::size_t depth) const {
        return !request_.enumeration && depth > 0 && depth + 2 < words_;
    }

    bool knownDead(std::size_t depth, const Left& left, std::uint32_t lowest) const {
        if (!remembersAt(depth)) return false;
        const auto it = dead_.find(remainderOf(depth, left, mustPlaced(depth)));
        return it != dead_.end() && it->second <= lowest;
    }

    // Each word of the pool that may come at `depth`, and the search on.
    void tryEach(std::size_t depth, const Left& left, std::uint32_t lowest) {
        const auto [shortest, longest] = lengthsAt(depth, left);
        const std::vector<std::uint32_t>& pool = pools_[depth];
        const std::size_t end = coverEnd(pool, left);
        for (std::size_t k = 0; k < end && !stopped_; ++k) {
            if (depth == 0) topDone_ = k;
            const std::uint32_t index = pool[k];
            const Candidate& c = candidates_[index];
            if (index < lowest || c.letters > longest) continue;
            if (c.letters < shortest) {
                if (!request_.enumeration) break;  // the rest are shorter still
                continue;
            }
            if (!left.takes(c)) continue;
            chosen_[depth] = index;
            const Left next = left.after(c);
            if (depth + 1 == words_) {
                if (next.total == 0) emit();
                continue;
            }
            if (knownDead(depth + 1, next, index)) continue;
            // The last words are looked up by their letters: they need no pool.
            if (depth + 3 < words_ || next.blanks > 0 || request_.enumeration)
                narrow(depth + 1, next, request_.enumeration ? 0 : k,
                       shortestAfter(depth, next, c));
            descend(depth + 1, next);
        }
    }

    // The last two words, no blank left and no enumeration: one of them
    // holds the rarest letter left, so only the words holding it are tried,
    // each with the word of exactly the letters it leaves. The pairs are
    // handed on in candidate order, as a scan of every first word would
    // find them.
    void lastPair(std::size_t depth, const Left& left, std::uint32_t lowest) {
        std::size_t rarest = 26;
        for (std::uint32_t m = left.mask; m != 0; m &= m - 1) {
            const auto letter = static_cast<std::size_t>(std::countr_zero(m));
            if (rarest == 26 || withLetter_[letter].size() < withLetter_[rarest].size())
                rarest = letter;
        }
        if (rarest == 26) return;
        const std::vector<std::uint32_t>& holders = holdersOf(depth, rarest);
        const std::uint32_t bit = std::uint32_t{1} << rarest;
        // Neither word is longer than the word before, so neither is shorter
        // than what that length leaves of the letters; the holders run
        // longest first.
        const std::size_t longest = depth > 0 ? candidates_[lowest].letters : left.total;
        const std::size_t shortest = left.total > longest ? left.total - longest : 1;
        std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = pairs_;
        pairs.clear();
        for (auto it = std::lower_bound(holders.begin(), holders.end(), lowest);
             it != holders.end(); ++it) {
            const Candidate& c = candidates_[*it];
            if (c.letters < shortest) break;
            if (c.letters >= left.total || !left.takes(c)) continue;
            const auto other = byLetters_.find(keyOf(left.after(c).counts));
            if (other == byLetters_.end()) continue;
            for (const std::uint32_t index : other->second) {
                // A pair whose words both hold the letter is taken from its first.
                if ((candidates_[index].mask & bit) != 0 && index < *it) continue;
                if (std::min(index, *it) < lowest) continue;
                pairs.emplace_back(std::min(index, *it), std::max(index, *it));
            }
        }
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [first, second] : pairs) {
            if (stopped_) return;
            chosen_[depth] = first;
            chosen_[depth + 1] = second;
            emit();
        }
    }

    // The fewest letters a word after `placed` (at `depth`) may have:
    // without an enumeration the later words are no longer than it, so the
    // shortest of them is what the others leave at most; with one, the
    // shortest length still to come.
    std::size_t shortestAfter(std::size_t depth, const Left& next, const Candidate& placed) const {
        if (request_.enumeration)
            return *std::min_element(
                request_.enumeration->lengths.begin() + static_cast<std::ptrdiff_t>(depth + 1),
                request_.enumeration->lengths.end());
        const std::size_t others = (words_ - depth - 2) * placed.letters;
        return next.total > others ? next.total - others : 1;
    }

    // The words that may come at `depth` of the last two and hold `letter`:
    // those of the pool the word before was taken from (every word that
    // fits what was left then), kept per letter until that pool changes.
    const std::vector<std::uint32_t>& holdersOf(std::size_t depth, std::size_t letter) {
        if (depth == 0) return withLetter_[letter];
        if (poolHoldersMade_[letter] != poolsMade_) {
            std::vector<std::uint32_t>& holders = poolHolders_[letter];
            holders.clear();
            const std::uint32_t bit = std::uint32_t{1} << letter;
            for (const std::uint32_t index : pools_[depth - 1])
                if ((candidates_[index].mask & bit) != 0) holders.push_back(index);
            poolHoldersMade_[letter] = poolsMade_;
        }
        return poolHolders_[letter];
    }

    // The pool of the next level: the words of this one, from `from` on,
    // that still fit what is left and have at least `shortest` letters. The
    // pool runs longest first, so the scan ends at the first shorter word.
    void narrow(std::size_t depth, const Left& left, std::size_t from, std::size_t shortest) {
        const std::vector<std::uint32_t>& pool = pools_[depth - 1];
        std::vector<std::uint32_t>& next = pools_[depth];
        next.clear();
        ++poolsMade_;
        for (std::size_t k = from; k < pool.size(); ++k) {
            const Candidate& c = candidates_[pool[k]];
            if (c.letters < shortest && !request_.enumeration) break;
            if (c.letters >= shortest && left.takes(c)) next.push_back(pool[k]);
        }
    }

    // The last word, when no blank is left: exactly the letters left, found
    // by its letters rather than by a scan.
    void lastByLetters(std::size_t depth, const Left& left) {
        const auto [shortest, longest] = lengthsAt(depth, left);
        if (left.total < shortest || left.total > longest) return;
        const auto it = byLetters_.find(keyOf(left.counts));
        if (it == byLetters_.end()) return;
        const std::uint32_t lowest = lowestAt(depth);
        const bool placed = mustPlaced(depth);
        for (const std::uint32_t index : it->second) {
            if (stopped_) return;
            if (index < lowest || (!placed && index != must_)) continue;
            chosen_[depth] = index;
            emit();
        }
    }

    void emit() {
        if (!mustPlaced(words_)) return;
        ++fits_;
        std::vector<std::string_view> words;
        for (const std::uint32_t index : chosen_)
            words.push_back(candidates_[index].text);
        std::string phrase;
        if (request_.enumeration) {
            phrase = request_.enumeration->join(words);
        } else {
            for (const std::string_view word : words)
                (phrase += phrase.empty() ? "" : " ") += word;
        }
        if (accept_ && !accept_(phrase)) return;
        if (outcome_.found == request_.maxResults) {
            outcome_.limitReached = true;
            stopped_ = true;
            return;
        }
        ++outcome_.found;
        found_(phrase);
    }

    const PhraseRequest& request_;
    std::vector<Candidate> candidates_;  // longest first, then in list order
    const std::function<bool(std::string_view)>& accept_;
    const std::function<void(std::string_view)>& found_;
    std::size_t words_ = 0;
    std::uint32_t must_ = kNone;  // the candidate every phrase holds
    std::unordered_map<Counts, std::vector<std::uint32_t>, CountsHash> byLetters_;
    std::array<std::vector<std::uint32_t>, 26> withLetter_;   // per letter: the words holding it
    std::array<std::vector<std::uint32_t>, 26> poolHolders_;  // holdersOf's
    std::array<std::uint64_t, 26> poolHoldersMade_{};         // the poolsMade_ each was made at
    std::uint64_t poolsMade_ = 1;                             // pools made so far
    // Remainders with no completion, each with the lowest candidate it was
    // searched from.
    std::unordered_map<Remainder, std::uint32_t, RemainderHash> dead_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;  // lastPair's, reused
    std::vector<std::uint32_t> chosen_;
    std::vector<std::vector<std::uint32_t>> pools_;  // per level: the words that fit
    std::size_t fits_ = 0;  // phrases whose letters fit, the caller's filter aside
    std::uint64_t steps_ = 0;
    std::size_t topDone_ = 0;  // first words tried
    PhraseOutcome outcome_;
    bool stopped_ = false;
};

std::string checkRequest(const PhraseRequest& request, const Left& tiles) {
    if (tiles.total == 0) return "no letters given: a phrase needs at least one tile";
    if (tiles.total > PhraseRequest::kMostTiles)
        return "letters " + quoted(request.tiles) + ": a phrase takes at most " +
               std::to_string(PhraseRequest::kMostTiles) + " tiles";
    if (request.enumeration) {
        if (request.enumeration->letterCount() != tiles.total)
            return "the enumeration has " + std::to_string(request.enumeration->letterCount()) +
                   " letters, the tiles " + std::to_string(tiles.total);
        return {};
    }
    if (request.wordCount < 1 || request.wordCount > PhraseRequest::kMostWords)
        return "a phrase has 1 to " + std::to_string(PhraseRequest::kMostWords) + " words";
    return {};
}

// The tiles as counts; an error line for a character that is no tile.
std::string readTiles(const std::string& text, Left& tiles) {
    for (const char c : text) {
        if (c == ' ' || (c != '?' && std::ispunct(static_cast<unsigned char>(c)))) continue;
        if (c == '?') {
            ++tiles.blanks;
        } else {
            const auto letters = tileLetters(std::string_view(&c, 1));
            if (!letters)
                return "letters " + quoted(text) + ": " + quoted(std::string_view(&c, 1)) +
                       " is not a letter a-z or ?";
            for (std::size_t i = 0; i < 26; ++i)
                tiles.counts[i] = static_cast<std::uint8_t>(tiles.counts[i] + (*letters)[i]);
        }
        ++tiles.total;
    }
    tiles.mask = maskOf(tiles.counts);
    return {};
}

// Whether a word may be a word of a phrase by its number of letters.
bool longEnough(const PhraseRequest& request, const Candidate& c) {
    if (request.minWordLetters) return c.letters >= *request.minWordLetters;
    return c.letters > 1 || c.counts['a' - 'a'] == 1 || c.counts['i' - 'a'] == 1;
}

// The words the tiles can spell at all, each once, longest first.
std::vector<Candidate> candidatesFor(const PhraseRequest& request,
                                     const std::vector<std::string_view>& words,
                                     const Left& tiles) {
    std::vector<Candidate> candidates;
    std::unordered_set<std::string_view> seen;
    for (const std::string_view word : words) {
        const auto letters = tileLetters(word);
        if (!letters) continue;
        Candidate c;
        std::copy(letters->begin(), letters->end(), c.counts.begin());
        for (std::size_t i = 0; i < 26; ++i)
            c.letters += c.counts[i];
        c.mask = maskOf(c.counts);
        c.text = word;
        if (c.letters == 0 || !longEnough(request, c) || !tiles.takes(c) ||
            !seen.insert(word).second)
            continue;
        candidates.push_back(c);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.letters > b.letters; });
    return candidates;
}

}  // namespace

PhraseOutcome findPhraseAnagrams(const PhraseRequest& request,
                                 const std::vector<std::string_view>& words,
                                 const std::function<bool(std::string_view)>& accept,
                                 const std::function<void(std::string_view)>& found) {
    Left tiles;
    PhraseOutcome refused;
    refused.error = readTiles(request.tiles, tiles);
    if (refused.error.empty()) refused.error = checkRequest(request, tiles);
    if (!refused.ok()) return refused;
    PhraseSearch search(request, candidatesFor(request, words, tiles), accept, found);
    return search.run(tiles);
}

}  // namespace lettrix::query
