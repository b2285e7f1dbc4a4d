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

std::vector<AnchoredLetter> Pattern::anchoredLetters() const {
    // Before the first star, or anywhere without one, a place counts from
    // the word's start.
    const std::size_t fixed = hasStar_ ? headLength_ : classes_.size();
    std::vector<AnchoredLetter> anchors;
    for (std::size_t i = 0; i < fixed; ++i)
        if (const char letter = singleLetter(classes_[i]); letter != 0)
            anchors.push_back({i, letter});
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
