// What a pattern asks of a loaded list's per-word data before its words are
// read: the tests of WordPrefilter that every word it takes passes.
#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

#include "query/Pattern.h"

namespace lettrix::query {
namespace {

// The kinds (WordSignature::kindOf) of the bytes a position takes.
std::uint32_t kindsOf(const ByteClass& position) noexcept {
    std::uint32_t kinds = 0;
    for (unsigned byte = 0; byte < 256; ++byte)
        if (position.contains(static_cast<unsigned char>(byte)))
            kinds |= WordSignature::kindOf(static_cast<unsigned char>(byte));
    return kinds;
}

// Whether the position takes every byte of each kind it takes any of: then
// the kind of a word's byte tells whether the position takes the byte.
bool exactInKinds(const ByteClass& position) noexcept {
    const std::uint32_t kinds = kindsOf(position);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        if (position.contains(b) != ((WordSignature::kindOf(b) & kinds) != 0)) return false;
    }
    return true;
}

// Whether a position takes some byte, and only bytes `inside` holds.
template <typename Inside>
bool takesOnly(const ByteClass& position, Inside&& inside) noexcept {
    bool any = false;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        if (!position.contains(b)) continue;
        if (!inside(b)) return false;
        any = true;
    }
    return any;
}

bool isVowel(unsigned char b) noexcept {
    return kVowels.find(static_cast<char>(b | 0x20)) != std::string_view::npos &&
           ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'));
}

bool isOtherLetter(unsigned char b) noexcept {
    return ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) && !isVowel(b);
}

}  // namespace

// The longest run of neighbouring places that every matching word holds
// where each takes only vowels (and, apart, only other letters): within the
// head, a middle segment or the tail, which lie whole in the word.
void Pattern::addLetterRuns(WordPrefilter& filter) const {
    std::vector<std::pair<std::size_t, std::size_t>> stretches = {{0, headLength_}};
    for (const Segment& segment : middle_)
        stretches.emplace_back(segment.begin, segment.length);
    if (hasStar_) stretches.emplace_back(classes_.size() - tailLength_, tailLength_);
    std::size_t mostVowels = 0;
    std::size_t mostOthers = 0;
    for (const auto& [begin, length] : stretches) {
        std::size_t vowels = 0;
        std::size_t others = 0;
        for (std::size_t i = begin; i < begin + length; ++i) {
            vowels = takesOnly(classes_[i], isVowel) ? vowels + 1 : 0;
            others = takesOnly(classes_[i], isOtherLetter) ? others + 1 : 0;
            mostVowels = std::max(mostVowels, vowels);
            mostOthers = std::max(mostOthers, others);
        }
    }
    filter.leastVowelRun = static_cast<std::uint32_t>(std::min<std::size_t>(mostVowels, 15));
    filter.leastOtherRun = static_cast<std::uint32_t>(std::min<std::size_t>(mostOthers, 15));
}

WordPrefilter Pattern::prefilter() const {
    WordPrefilter filter;
    filter.setLengths(lengths_.min(), lengths_.max());
    // A position that takes one letter only (in either case) puts that
    // letter in every word at a place of its own.
    std::array<std::uint32_t, 26> held{};
    bool anyOnly = true;
    for (const ByteClass& position : classes_) {
        const std::uint32_t kinds = kindsOf(position);
        anyOnly &= position == ByteClass::any();
        if (std::has_single_bit(kinds) && (kinds & WordSignature::kAtoZ) != 0)
            ++held[static_cast<std::size_t>(std::countr_zero(kinds))];
    }
    for (std::size_t letter = 0; letter < held.size(); ++letter) {
        const std::uint32_t bit = std::uint32_t{1} << letter;
        if (held[letter] >= 1) filter.need |= bit;
        if (held[letter] >= 2) filter.needTwice |= bit;
        if (held[letter] >= 3) filter.needThrice |= bit;
    }
    // The places the data records: the first two from the start, the last
    // two from the end, each where the pattern fixes it.
    const std::size_t size = classes_.size();
    const std::size_t head = hasStar_ ? headLength_ : size;
    const std::size_t tail = hasStar_ ? tailLength_ : size;
    if (head >= 1) filter.firstIn = kindsOf(classes_[0]);
    if (head >= 2) filter.secondIn = kindsOf(classes_[1]);
    if (tail >= 2) filter.penultIn = kindsOf(classes_[size - 2]);
    if (tail >= 1) filter.lastIn = kindsOf(classes_[size - 1]);
    // Every position one of those places and told by kinds alone: the data
    // decides.
    const bool placesDecide = !hasVariables_ && middle_.empty() &&
                              (hasStar_ ? head <= 2 && tail <= 2 : size <= 4) &&
                              std::all_of(classes_.begin(), classes_.end(), exactInKinds);
    // Each variable stands for a letter of its own, held as often as the
    // variable occurs.
    const auto often = [this](std::uint32_t times) {
        return static_cast<std::uint32_t>(
            std::count_if(variableCounts_.begin(), variableCounts_.end(),
                          [times](std::uint32_t count) { return count >= times; }));
    };
    // One variable first and last: both ends hold one letter.
    const auto lastPlace = static_cast<std::int32_t>(classes_.size()) - 1;
    for (const FixedCheck& check : fixedChecks_)
        filter.endsAlike |= check.equal && check.first == 0 &&
                            (check.second == -1 || (!hasStar_ && check.second == lastPlace));
    if (hasVariables_) {
        filter.onceSome = filter.twiceSome = filter.thriceSome = variableLetters_;
        filter.leastOnce = often(1);
        filter.leastTwice = often(2);
        filter.leastThrice = often(3);
    }
    addLetterRuns(filter);
    const bool lengthsExact = lengths_.min() < 255 && (!hasStar_ || lengths_.max() == kUnbounded);
    const bool countsExact =
        countsDecide_ && !variableCounts_.empty() && variableCounts_.front() <= 3;
    filter.decides = lengthsExact && ((anyOnly && !hasVariables_) || countsExact || placesDecide);
    return filter;
}

}  // namespace lettrix::query
