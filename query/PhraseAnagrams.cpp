#include "PhraseAnagrams.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "LetterTiles.h"
#include "Quoted.h"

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

std::string keyOf(const Counts& counts) {
    return std::string(reinterpret_cast<const char*>(counts.data()), 26);
}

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

class PhraseSearch {
  public:
    PhraseSearch(const PhraseRequest& request, std::vector<Candidate> candidates,
                 const std::function<bool(std::string_view)>& accept,
                 const std::function<void(std::string_view)>& found)
        : request_(request), candidates_(std::move(candidates)), accept_(accept), found_(found) {
        words_ = request.enumeration ? request.enumeration->wordCount() : request.wordCount;
        chosen_.resize(words_);
        pools_.resize(words_ + 1);
        for (std::uint32_t i = 0; i < candidates_.size(); ++i)
            byLetters_[keyOf(candidates_[i].counts)].push_back(i);
    }

    PhraseOutcome run(const Left& tiles) {
        std::vector<std::uint32_t>& all = pools_[0];
        for (std::uint32_t i = 0; i < candidates_.size(); ++i)
            all.push_back(i);
        descend(0, tiles);
        return outcome_;
    }

  private:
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

    void descend(std::size_t depth, const Left& left) {
        if (depth + 1 == words_ && left.blanks == 0) return lastByLetters(depth, left);
        const auto [shortest, longest] = lengthsAt(depth, left);
        const std::uint32_t lowest = lowestAt(depth);
        const std::vector<std::uint32_t>& pool = pools_[depth];
        for (std::size_t k = 0; k < pool.size() && !stopped_; ++k) {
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
            narrow(depth + 1, next, request_.enumeration ? 0 : k);
            descend(depth + 1, next);
        }
    }

    // The pool of the next level: the words of this one, from `from` on,
    // that still fit what is left.
    void narrow(std::size_t depth, const Left& left, std::size_t from) {
        const std::vector<std::uint32_t>& pool = pools_[depth - 1];
        std::vector<std::uint32_t>& next = pools_[depth];
        next.clear();
        for (std::size_t k = from; k < pool.size(); ++k)
            if (left.takes(candidates_[pool[k]])) next.push_back(pool[k]);
    }

    // The last word, when no blank is left: exactly the letters left, found
    // by its letters rather than by a scan.
    void lastByLetters(std::size_t depth, const Left& left) {
        const auto [shortest, longest] = lengthsAt(depth, left);
        if (left.total < shortest || left.total > longest) return;
        const auto it = byLetters_.find(keyOf(left.counts));
        if (it == byLetters_.end()) return;
        const std::uint32_t lowest = lowestAt(depth);
        for (const std::uint32_t index : it->second) {
            if (stopped_) return;
            if (index < lowest) continue;
            chosen_[depth] = index;
            emit();
        }
    }

    void emit() {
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
    std::unordered_map<std::string, std::vector<std::uint32_t>> byLetters_;
    std::vector<std::uint32_t> chosen_;
    std::vector<std::vector<std::uint32_t>> pools_;  // per level: the words that fit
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
        if (c == '?') {
            ++tiles.blanks;
        } else {
            const auto letters = tileLetters(std::string_view(&c, 1));
            if (!letters || c == '\'' || c == '-' || c == ' ')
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

// The words the tiles can spell at all, each once, longest first.
std::vector<Candidate> candidatesFor(const std::vector<std::string_view>& words,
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
        if (c.letters == 0 || !tiles.takes(c) || !seen.insert(word).second) continue;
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
    PhraseSearch search(request, candidatesFor(words, tiles), accept, found);
    return search.run(tiles);
}

}  // namespace lettrix::query
