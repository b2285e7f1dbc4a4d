#include "query/Pattern.h"

#include <algorithm>

#include "query/Quoted.h"
#include "text/Letter.h"

namespace lettrix::query {
namespace {

constexpr unsigned char lowered(unsigned char c) noexcept {
    return static_cast<unsigned char>(text::lowerCased(static_cast<char>(c)));
}

}  // namespace

// Reads a pattern's text into runs of classes split by the stars.
class PatternBuilder {
  public:
    static constexpr std::size_t kMaxTables = 32;
    static constexpr std::size_t kMostShortClasses = Pattern::kMostShortClasses;

    PatternBuilder(std::string_view text, Pattern::Vowels vowels) : text_(text), vowels_(vowels) {}

    PatternCompile build() {
        runs_.emplace_back();
        while (at_ < text_.size() && error_.empty())
            readElement();
        if (error_.empty() && hasVariables_ && runs_.size() - 1 > Pattern::kMaxVariableStars)
            fail("a pattern with letter variables takes at most " +
                 std::to_string(Pattern::kMaxVariableStars) + " stars");
        if (!error_.empty()) return {std::nullopt, error_};
        return {assemble(), {}};
    }

  private:
    void readElement() {
        start_ = at_;
        const auto c = static_cast<unsigned char>(text_[at_]);
        switch (c) {
            case '*':
                runs_.emplace_back();
                ++at_;
                return;
            case '?':
            case '.':
                push(ByteClass::any());
                ++at_;
                return;
            case '@':
                push(ByteClass::ofLetters(vowels_.vowels));
                ++at_;
                return;
            case '#':
                push(ByteClass::ofLetters(vowels_.consonants));
                ++at_;
                return;
            case '[':
                readSet();
                return;
            default: {
                ByteClass literal;
                literal.addEitherCase(c);
                const unsigned char lower = lowered(c);
                if (text::isSmallLetter(static_cast<char>(lower)))
                    literalLetters_.push_back(static_cast<char>(lower));
                if (c >= '1' && c <= '9') hasVariables_ = true;
                push(literal, c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0);
                ++at_;
            }
        }
    }

    // [abc], [^abc], [!abc], with ranges a-e; at_ stands on the '['.
    void readSet() {
        const std::size_t open = at_++;
        start_ = open;
        bool negated = false;
        if (at_ < text_.size() && (text_[at_] == '^' || text_[at_] == '!')) {
            negated = true;
            ++at_;
        }
        ByteClass set;
        bool members = false;
        while (at_ < text_.size() && text_[at_] != ']') {
            if (!readMember(set)) return;
            members = true;
        }
        if (at_ >= text_.size()) {
            fail("the [ at position " + std::to_string(open + 1) + " is never closed");
        } else if (!members) {
            fail("the set at position " + std::to_string(open + 1) + " is empty");
        } else {
            if (negated) set.invert();
            ++at_;  // the ']'
            push(set);
        }
    }

    // One character of a set, or a range such as a-e. A '-' first or last in
    // the set stands for itself.
    bool readMember(ByteClass& set) {
        const auto first = lowered(static_cast<unsigned char>(text_[at_]));
        const bool range = at_ + 2 < text_.size() && text_[at_ + 1] == '-' && text_[at_ + 2] != ']';
        if (!range) {
            set.addEitherCase(first);
            ++at_;
            return true;
        }
        const auto last = lowered(static_cast<unsigned char>(text_[at_ + 2]));
        if (last < first) {
            fail("the range " + quoted(text_.substr(at_, 3)) + " at position " +
                 std::to_string(at_ + 1) + " runs backwards");
            return false;
        }
        for (unsigned c = first; c <= last; ++c)
            set.addEitherCase(static_cast<unsigned char>(c));
        at_ += 3;
        return true;
    }

    // Every element but a set is one character long; a set is pushed once
    // its ']' is read.
    void push(const ByteClass& c, std::uint8_t variable = 0) {
        runs_.back().push_back(c);
        variables_.push_back(variable);
        const std::size_t end = std::max(at_, start_ + 1);
        spans_.emplace_back(static_cast<std::uint32_t>(start_),
                            static_cast<std::uint32_t>(end - start_));
    }
    void fail(const std::string& what) { error_ = "pattern " + quoted(text_) + ": " + what; }

    // Each variable's position accepts the letters a-z, in either case,
    // that the pattern does not write out.
    void settleVariables() {
        ByteClass variable;
        for (char c = 'a'; c <= 'z'; ++c)
            if (literalLetters_.find(c) == std::string::npos)
                variable.addEitherCase(static_cast<unsigned char>(c));
        std::size_t at = 0;
        for (auto& run : runs_)
            for (ByteClass& c : run)
                if (variables_[at++] != 0) c = variable;
    }

    // What matching needs to know of the variables: each position's, how
    // often each occurs, and which middle segments hold any.
    void recordVariables(Pattern& pattern) {
        settleVariables();
        pattern.variableOf_ = variables_;
        std::array<std::uint32_t, 10> counts{};
        for (const std::uint8_t v : variables_)
            ++counts[v];
        for (std::size_t v = 1; v < counts.size(); ++v)
            if (counts[v] > 0) pattern.variableCounts_.push_back(counts[v]);
        std::sort(pattern.variableCounts_.rbegin(), pattern.variableCounts_.rend());
        for (std::size_t i = 1, at = runs_.front().size(); i + 1 < runs_.size(); ++i) {
            if (runs_[i].empty()) continue;
            const auto begin = variables_.begin() + static_cast<std::ptrdiff_t>(at);
            const auto end = begin + static_cast<std::ptrdiff_t>(runs_[i].size());
            const bool holds = std::any_of(begin, end, [](std::uint8_t v) { return v != 0; });
            pattern.middleHasVariable_.push_back(holds);
            pattern.middleBinds_ |= holds;
            at += runs_[i].size();
        }
    }

    // The checks of the variables at fixed places: the head and the tail
    // (every place, without a star). With no variable in a middle segment
    // they are all the variables need.
    static void recordFixedChecks(Pattern& pattern) {
        const std::size_t size = pattern.classes_.size();
        std::vector<std::pair<std::int32_t, std::uint8_t>> fixed;  // place, variable
        for (std::size_t i = 0; i < size; ++i) {
            const bool head = !pattern.hasStar_ || i < pattern.headLength_;
            const bool tail = pattern.hasStar_ && i >= size - pattern.tailLength_;
            if (pattern.variableOf_[i] == 0 || !(head || tail)) continue;
            fixed.emplace_back(head
                                   ? static_cast<std::int32_t>(i)
                                   : static_cast<std::int32_t>(i) - static_cast<std::int32_t>(size),
                               pattern.variableOf_[i]);
        }
        std::array<std::int32_t, 10> firstPlace{};
        std::array<bool, 10> seen{};
        for (const auto& [place, variable] : fixed) {
            if (seen[variable]) {
                pattern.fixedChecks_.push_back({firstPlace[variable], place, true});
                continue;
            }
            for (std::size_t other = 1; other < seen.size(); ++other)
                if (seen[other]) pattern.fixedChecks_.push_back({firstPlace[other], place, false});
            seen[variable] = true;
            firstPlace[variable] = place;
        }
    }

    Pattern assemble() {
        Pattern pattern;
        const bool hasStar = runs_.size() > 1;
        if (hasVariables_) recordVariables(pattern);
        pattern.hasVariables_ = hasVariables_;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const auto& run = runs_[i];
            const bool inMiddle = i > 0 && i + 1 < runs_.size();
            if (inMiddle && !run.empty()) pattern.middle_.push_back(segment(pattern, run));
            pattern.classes_.insert(pattern.classes_.end(), run.begin(), run.end());
        }
        for (std::size_t i = 0; i < pattern.variableOf_.size(); ++i)
            if (pattern.variableOf_[i] != 0)
                for (unsigned letter = 0; letter < 26; ++letter)
                    if (pattern.classes_[i].contains(static_cast<unsigned char>('a' + letter)))
                        pattern.variableLetters_ |= std::uint32_t{1} << letter;
        pattern.headLength_ = runs_.front().size();
        for (const ByteClass& c : runs_.front())
            pattern.narrowHead_ |= c.letterCount() <= 3;
        pattern.tailLength_ = hasStar ? runs_.back().size() : 0;
        pattern.hasStar_ = hasStar;
        pattern.text_ = std::string(text_);
        pattern.spans_ = spans_;
        pattern.loneMiddle_ = pattern.middleBinds_ && pattern.middleIsLoneVariables();
        if (pattern.loneMiddle_)
            for (const Pattern::Segment& segment : pattern.middle_)
                for (std::size_t i = 0; i < segment.length; ++i)
                    ++pattern.loneNeed_[pattern.variableOf_[segment.begin + i]];
        pattern.countsDecide_ =
            pattern.loneMiddle_ && pattern.headLength_ == 0 && pattern.tailLength_ == 0 &&
            pattern.variableCounts_.size() == 1 && pattern.variableLetters_ == (1u << 26) - 1 &&
            std::all_of(pattern.middle_.begin(), pattern.middle_.end(),
                        [](const Pattern::Segment& segment) { return segment.length == 1; });
        pattern.lengths_ = LengthBounds(pattern.classes_.size(),
                                        hasStar ? Pattern::kUnbounded : pattern.classes_.size());
        if (hasVariables_) recordFixedChecks(pattern);
        recordShortClasses(pattern);
        return pattern;
    }

    // The classes of the middle segments as ShortClass tests, each distinct
    // one once, when all of them can be asked of a short word at once.
    static void recordShortClasses(Pattern& pattern) {
        pattern.shortClassOf_.assign(pattern.classes_.size(), 0);
        std::vector<ByteClass> distinct;
        for (const Pattern::Segment& segment : pattern.middle_) {
            if (segment.length > ShortWord::kMaxBytes) return;
            for (std::size_t i = segment.begin; i < segment.begin + segment.length; ++i) {
                const ByteClass& c = pattern.classes_[i];
                auto known = std::find(distinct.begin(), distinct.end(), c);
                if (known == distinct.end()) {
                    const std::optional<ShortClass> tested = ShortClass::of(c);
                    if (!tested || distinct.size() == kMostShortClasses) return;
                    pattern.shortClasses_.push_back(*tested);
                    known = distinct.insert(distinct.end(), c);
                }
                pattern.shortClassOf_[i] = static_cast<std::uint8_t>(known - distinct.begin());
            }
        }
        pattern.shortMiddle_ = true;
    }

    // A middle run, with its table when it fits in 64 bits. Only the first
    // kMaxTables runs get one (2 KB each), so that a pattern of thousands of
    // stars, however odd, cannot take hundreds of megabytes; the others are
    // searched position by position, with the same result.
    static Pattern::Segment segment(Pattern& pattern, const std::vector<ByteClass>& run) {
        Pattern::Segment segment{static_cast<std::uint32_t>(pattern.classes_.size()),
                                 static_cast<std::uint32_t>(run.size()), Pattern::kNoTable};
        if (run.size() > 64 || pattern.tables_.size() >= kMaxTables) return segment;
        Pattern::SegmentTable table{};
        for (unsigned byte = 0; byte < 256; ++byte)
            for (std::size_t i = 0; i < run.size(); ++i)
                if (run[i].contains(static_cast<unsigned char>(byte)))
                    table[byte] |= std::uint64_t{1} << i;
        segment.table = static_cast<std::uint32_t>(pattern.tables_.size());
        pattern.tables_.push_back(table);
        return segment;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t start_ = 0;  // where the element being read begins
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans_;
    std::vector<std::vector<ByteClass>> runs_;
    std::vector<std::uint8_t> variables_;  // per position, in pattern order
    Pattern::Vowels vowels_;
    std::string literalLetters_;
    bool hasVariables_ = false;
    std::string error_;
};

PatternCompile Pattern::compile(std::string_view text, Vowels vowels) {
    return PatternBuilder(text, vowels).build();
}

std::vector<Pattern::FixedPosition> Pattern::fixedPositions() const {
    const std::size_t fixedHead = hasStar_ ? headLength_ : classes_.size();
    const std::size_t tailBegin = classes_.size() - tailLength_;
    const ByteClass any = ByteClass::any();
    std::vector<FixedPosition> fixed;
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        const bool inHead = i < fixedHead;
        // A letter variable's place is tied to its other places, so it
        // belongs to the shape rather than standing alone.
        const bool variable = !variableOf_.empty() && variableOf_[i] != 0;
        if ((!inHead && i < tailBegin) || classes_[i] == any || variable) continue;
        const auto [start, length] = spans_[i];
        fixed.push_back({i, inHead ? i + 1 : classes_.size() - i, !inHead,
                         std::string_view(text_).substr(start, length)});
    }
    return fixed;
}

Pattern Pattern::keepingOnly(std::size_t kept) const {
    Pattern relaxed = *this;
    for (const FixedPosition& position : fixedPositions())
        if (position.element != kept) relaxed.classes_[position.element] = ByteClass::any();
    relaxed.narrowHead_ = false;
    for (std::size_t i = 0; i < relaxed.headLength_; ++i)
        relaxed.narrowHead_ |= relaxed.classes_[i].letterCount() <= 3;
    return relaxed;
}

// The first place at or after `from` where the segment fits wholly before
// `to`, or `to` when there is none. With a table this is the shift-and
// search: after reading byte j, bit i of `state` says that the segment's
// first i + 1 positions fit the bytes ending at j. One table read, a shift
// and an and per byte, and no branch that depends on the letters.
std::size_t Pattern::findSegment(const Segment& segment, const unsigned char* bytes,
                                 std::size_t from, std::size_t to) const noexcept {
    if (to - from < segment.length) return to;
    if (segment.table == kNoTable) {
        for (std::size_t at = from; at + segment.length <= to; ++at)
            if (fits(bytes + at, segment.begin, segment.length)) return at;
        return to;
    }
    const SegmentTable& table = tables_[segment.table];
    const std::uint64_t last = std::uint64_t{1} << (segment.length - 1);
    std::uint64_t state = 0;
    for (std::size_t j = from; j < to; ++j) {
        state = ((state << 1) | 1u) & table[bytes[j]];
        if (state & last) return j + 1 - segment.length;
    }
    return to;
}

// Places the middle segments, in order and without overlap, inside
// bytes[from, to), each at its leftmost place after the one before.
//
// Why leftmost is enough: a word matches H*S1*...*Sk*T exactly when, after
// the fixed head H and tail T, the bytes between hold S1..Sk in this order
// without overlap (a star takes any run, so whatever lies between them is
// free). Suppose some placement puts S1 at p1, S2 at p2, ... Let q1 <= p1 be
// the leftmost place S1 fits. Then S2..Sk at p2.. still lie after S1 at q1,
// since p2 >= p1 + |S1| >= q1 + |S1|; so a placement with S1 at q1 exists.
// Repeating the argument for S2 from q1 + |S1| on, and so on, shows that the
// greedy leftmost placement succeeds whenever any placement does. Hence no
// backtracking is needed, and each segment's search starts where the
// previous segment ended.
bool Pattern::middleFits(const unsigned char* bytes, std::size_t from,
                         std::size_t to) const noexcept {
    for (const Segment& segment : middle_) {
        const std::size_t at = findSegment(segment, bytes, from, to);
        if (at == to) return false;
        from = at + segment.length;
    }
    return true;
}

}  // namespace lettrix::query

namespace lettrix::query {

// middleFits() for a word of at most sixteen bytes, with the same leftmost
// placement, but with no loop over the word's bytes: each class says at once
// which bytes it takes, and bit p of `fits` says that the segment fits the
// bytes from p on, every position of the segment shifted onto its start.
bool Pattern::middleFitsShort(const ShortWord& word, std::size_t from,
                              std::size_t to) const noexcept {
    std::array<std::uint32_t, kMostShortClasses> taken{};
    for (std::size_t i = 0; i < shortClasses_.size(); ++i)
        taken[i] = shortClasses_[i].in(word);
    for (const Segment& segment : middle_) {
        if (to < from || to - from < segment.length) return false;
        std::uint32_t fits = ~std::uint32_t{0};
        for (std::size_t i = 0; i < segment.length; ++i)
            fits &= taken[shortClassOf_[segment.begin + i]] >> i;
        const std::size_t last = to - segment.length;  // the last place it may start
        fits &= (std::uint32_t{2} << last) - 1;
        fits &= ~((std::uint32_t{1} << from) - 1);
        if (fits == 0) return false;
        from = static_cast<std::size_t>(__builtin_ctz(fits)) + segment.length;
    }
    return true;
}

}  // namespace lettrix::query
