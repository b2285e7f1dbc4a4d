#include <algorithm>
#include <string>
#include <vector>

#include "query/Pattern.h"

namespace lettrix::query {
namespace {

// The letter a position takes, in either case and nothing else; 0 for any
// other position.
char singleLetter(const ByteClass& position) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (position == ByteClass::ofLetters(std::string_view(&letter, 1))) return letter;
    return 0;
}

// The letters a-z that every byte a position takes is, read with its case
// bit set (as a scan compares them), when they are few enough to be sought;
// "" when the position takes another byte too, or too many letters.
std::string foldedLetters(const ByteClass& position) {
    constexpr unsigned char kCaseBit = 0x20;
    std::string letters;
    for (int byte = 0; byte < 256; ++byte) {
        if (!position.contains(static_cast<unsigned char>(byte))) continue;
        const auto folded = static_cast<char>(byte | kCaseBit);
        if (folded < 'a' || folded > 'z') return {};
        if (letters.find(folded) == std::string::npos) letters += folded;
    }
    if (letters.size() > kMostAnchoredLetters) return {};
    std::sort(letters.begin(), letters.end());
    return letters;
}

}  // namespace

std::string Pattern::requiredRun() const {
    // The positions of a word's stretches between stars lie side by side in
    // the word: the head, each middle segment, the tail.
    std::vector<std::pair<std::size_t, std::size_t>> stretches = {{0, headLength_}};
    for (const Segment& segment : middle_)
        stretches.emplace_back(segment.begin, segment.length);
    if (hasStar_) stretches.emplace_back(classes_.size() - tailLength_, tailLength_);
    std::string longest;
    for (const auto& [begin, length] : stretches) {
        std::string run;
        for (std::size_t i = begin; i <= begin + length; ++i) {
            const char letter = i < begin + length ? singleLetter(classes_[i]) : 0;
            if (letter != 0) {
                run += letter;
                continue;
            }
            if (run.size() > longest.size()) longest = run;
            run.clear();
        }
    }
    return longest;
}

std::string Pattern::endingRun() const {
    // After the last star, or anywhere without one, a place counts from the
    // word's end.
    const std::size_t fixed = hasStar_ ? tailLength_ : classes_.size();
    std::string run;
    for (std::size_t i = classes_.size(); i > classes_.size() - fixed; --i) {
        const char letter = singleLetter(classes_[i - 1]);
        if (letter == 0) break;
        run.insert(run.begin(), letter);
    }
    return run;
}

std::vector<AnchoredLetter> Pattern::anchoredLetters() const {
    // Before the first star, or anywhere without one, a place counts from
    // the word's start.
    const std::size_t fixed = hasStar_ ? headLength_ : classes_.size();
    std::vector<AnchoredLetter> anchors;
    for (std::size_t i = 0; i < fixed; ++i)
        if (const std::string letters = foldedLetters(classes_[i]); !letters.empty()) {
            AnchoredLetter anchor{i, letters[0]};
            std::copy(letters.begin() + 1, letters.end(), anchor.others.begin());
            anchors.push_back(anchor);
        }
    return anchors;
}

std::string requiredRunOf(const std::vector<Pattern>& patterns) {
    std::string longest;
    for (const Pattern& pattern : patterns)
        if (std::string run = pattern.requiredRun(); run.size() > longest.size())
            longest = std::move(run);
    return longest;
}

}  // namespace lettrix::query
