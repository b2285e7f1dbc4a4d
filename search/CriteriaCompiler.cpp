/*
 * Turns the grid's slots and options into the criteria for a search. prepareOptions goes first: it
 * corrects a length below 2 and drops an end lock when no slot is position-locked, and
 * compileCriteria takes its result. That function walks the slots once from left to right,
 * clearing the flags of blank ones while compileSlot fills the letter lists and the relative
 * pattern. The end span, the shift of positions and the tally come after the walk, as they need
 * the whole grid.
 */
#include "search/CriteriaCompiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/Letter.h"
#include "wordlist/LetterCase.h"

namespace lettrix {
namespace {

bool isSkippedInLength(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading number of `text` once blanks, tabs and line feeds are gone:
// sign, integer digits and fraction digits, each possibly empty.
struct LeadingNumber {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
};

// Packing comes first, so "1 2" reads as 12. Reading stops at the first character that doesn't
// fit: "5abc" gives 5, "1.2.3" gives 1.2, and "abc" leaves both digit strings empty.
LeadingNumber leadingNumber(const std::string& text) {
    std::string packed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(packed),
                 [](char c) { return !isSkippedInLength(c); });
    LeadingNumber number;
    std::size_t i = 0;
    if (i < packed.size() && (packed[i] == '+' || packed[i] == '-'))
        number.negative = packed[i++] == '-';
    while (i < packed.size() && isDigit(packed[i]))
        number.integerDigits += packed[i++];
    if (i < packed.size() && packed[i] == '.')
        for (++i; i < packed.size() && isDigit(packed[i]); ++i)
            number.fractionDigits += packed[i];
    return number;
}

// from_chars rather than strtod: the decimal point is "." whatever locale
// the window toolkit has installed.
double magnitudeOf(const LeadingNumber& number) {
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return 0;
    // An empty side is filled with 0, so ".5" is parsed as "0.5" and "5" as "5.0".
    const std::string digits = (number.integerDigits.empty() ? "0" : number.integerDigits) + "." +
                               (number.fractionDigits.empty() ? "0" : number.fractionDigits);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    // On a range error from_chars leaves value untouched, so the result has to be told from the
    // digits instead.
    if (error != std::errc::result_out_of_range) return value;
    // Out of range is either far too large or so small that it rounds to 0.
    const bool large = number.integerDigits.find_first_not_of('0') != std::string::npos;
    return large ? std::numeric_limits<double>::infinity() : 0.0;
}

// A slot's letter: a..z, or ñ (which only a language's slots take).
constexpr auto isLetter = text::isGridLetter;

// Sorts one slot into the lists. The pattern under construction holds a
// blank for every gap until it is finished.
void compileSlot(const SlotEntry& slot, char letter, int position, SearchCriteria& criteria,
                 std::string& pattern, std::vector<char>& required) {
    // NOT with a position lock bars the letter from that place only, NOT alone bars it from the
    // word. A locked letter without NOT goes into both the required letters and the position
    // locks.
    if (isLetter(letter)) {
        if (slot.notFlag && slot.positionLockFlag)
            criteria.excludedAtPosition.push_back({letter, position});
        else if (slot.notFlag)
            criteria.excludedLetters.push_back(letter);
        else
            required.push_back(letter);
        if (!slot.notFlag && slot.positionLockFlag)
            criteria.positionLocks.push_back({letter, position});
    }
    // Gaps are recorded only after the first relatively locked letter, so the pattern never starts
    // with one. A slot whose letter has no relative lock is a gap too.
    if (slot.relativeLockFlag) {
        ++criteria.relativeCount;
        pattern += letter;
    } else if (criteria.relativeCount > 0) {
        pattern += ' ';
    }
}

// Slots from the first position-locked one to the last slot of the grid, both included; 0 without
// a lock.
int endSpanOf(const SlotEntries& slots) {
    for (int k = 0; k < kSlotCount; ++k)
        if (slots[k].positionLockFlag) return kSlotCount - k;
    return 0;
}

// Counts the required letters and keeps each once, alphabetically.
std::vector<RequiredLetter> tally(const std::vector<char>& letters) {
    std::array<int, 256> counts{};
    // The cast keeps a letter beyond ASCII, such as ñ, from becoming a negative index where char
    // is signed.
    for (char letter : letters)
        ++counts[static_cast<unsigned char>(letter)];
    std::vector<RequiredLetter> result;
    for (std::size_t byte = 0; byte < counts.size(); ++byte)
        if (counts[byte] > 0) result.push_back({static_cast<char>(byte), counts[byte]});
    return result;
}

// Trailing gaps go; the remaining ones become wildcards.
std::string finishedPattern(std::string pattern) {
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    std::replace(pattern.begin(), pattern.end(), ' ', '?');
    return pattern;
}

}  // namespace

char slotLetter(const SlotEntry& slot) {
    return slot.letterText.empty() ? '\0' : lowerCased(slot.letterText.front());
}

double lengthTextValue(const std::string& text) {
    const LeadingNumber number = leadingNumber(text);
    const double magnitude = magnitudeOf(number);
    return number.negative ? -magnitude : magnitude;
}

PreparedOptions prepareOptions(const SlotEntries& slots, const SearchOptions& options) {
    PreparedOptions prepared{options};
    // A text without a number counts as 0 and is corrected as well; an empty text means no length
    // was asked for and stays empty.
    if (!options.lengthText.empty() && lengthTextValue(options.lengthText) < 2) {
        // Not `= "2"`: GCC 12 warns of an overlapping copy (-Wrestrict) that
        // cannot happen, inside the inlined string assignment.
        prepared.options.lengthText.assign(1, '2');
        prepared.lengthTextSetTo2 = true;
    }
    const bool anyLock = std::any_of(slots.begin(), slots.end(),
                                     [](const SlotEntry& slot) { return slot.positionLockFlag; });
    if (!anyLock && options.lockToEnd) {
        prepared.options.lockToEnd = false;
        prepared.lockToEndCleared = true;
    }
    return prepared;
}

CompiledCriteria compileCriteria(const SlotEntries& slots, const SearchOptions& options) {
    CompiledCriteria compiled;
    SearchCriteria& criteria = compiled.criteria;
    compiled.slots = slots;
    // Fractions are dropped: "7.9" asks for length 7. Because prepared text is never below 2, a
    // length of 0 can't come from text that went through prepareOptions.
    if (!options.lengthText.empty())
        criteria.specifiedLength = std::floor(lengthTextValue(options.lengthText));
    criteria.noLength = criteria.specifiedLength == 0;

    std::string pattern;
    std::vector<char> required;
    for (int k = 0; k < kSlotCount; ++k) {
        SlotEntry& slot = compiled.slots[k];
        const char letter = slotLetter(slot);
        if (!isLetter(letter)) {
            // Must happen before compileSlot and endSpanOf, which trust the flags: a lock left on
            // a blank slot would otherwise put a non-letter into the pattern or lengthen the end
            // span.
            slot.notFlag = slot.positionLockFlag = slot.relativeLockFlag = false;
            compiled.flagsCleared[k] = true;
        }
        compileSlot(slot, letter, k + 1, criteria, pattern, required);
    }

    criteria.endSpan = endSpanOf(compiled.slots);
    criteria.lockToEnd = options.lockToEnd;
    criteria.includeShorter = options.includeShorter;
    criteria.includeLonger = options.includeLonger;
    if (options.lockToEnd) {
        // Makes positions count from the first locked slot: with locks in slots 4 and 6 the shift
        // is 3, giving positions 1 and 3. Without a lock both lists are empty, so nothing moves.
        const int shift = kSlotCount - criteria.endSpan;
        for (auto& lock : criteria.positionLocks)
            lock.position -= shift;
        for (auto& excluded : criteria.excludedAtPosition)
            excluded.position -= shift;
    }
    // A single relatively locked letter has no neighbour to be held against, so it makes no
    // pattern. The pattern's length includes its inner gaps.
    if (criteria.relativeCount > 1) {
        criteria.relativePattern = finishedPattern(pattern);
        criteria.patternLength = static_cast<int>(criteria.relativePattern.size());
    }
    criteria.requiredLetters = tally(required);
    return compiled;
}

// Tests for text of any kind, not for letters; ticked flags on an empty slot don't count.
bool gridHasCriterion(const SlotEntries& slots, const SearchOptions& options) {
    return !options.lengthText.empty() ||
           std::any_of(slots.begin(), slots.end(),
                       [](const SlotEntry& slot) { return !slot.letterText.empty(); });
}

}  // namespace lettrix
