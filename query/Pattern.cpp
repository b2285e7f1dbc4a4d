#include "Pattern.h"

#include <algorithm>

#include "Quoted.h"

namespace lettrix::query {
namespace {

constexpr unsigned char lowered(unsigned char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

// Reads a pattern's text into runs of classes split by the stars.
class PatternBuilder {
  public:
    static constexpr std::size_t kMaxTables = 32;

    explicit PatternBuilder(std::string_view text) : text_(text) {}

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
                push(ByteClass::ofLetters(kVowels));
                ++at_;
                return;
            case '#':
                push(ByteClass::ofLetters(kConsonants));
                ++at_;
                return;
            case '[':
                readSet();
                return;
            default: {
                ByteClass literal;
                literal.addEitherCase(c);
                const unsigned char lower = lowered(c);
                if (lower >= 'a' && lower <= 'z')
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
            ++at_;  // the ']'
            if (negated) set.invert();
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

    void push(const ByteClass& c, std::uint8_t variable = 0) {
        runs_.back().push_back(c);
        variables_.push_back(variable);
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

    Pattern assemble() {
        Pattern pattern;
        const bool hasStar = runs_.size() > 1;
        if (hasVariables_) recordVariables(pattern);
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const auto& run = runs_[i];
            const bool inMiddle = i > 0 && i + 1 < runs_.size();
            if (inMiddle && !run.empty()) pattern.middle_.push_back(segment(pattern, run));
            pattern.classes_.insert(pattern.classes_.end(), run.begin(), run.end());
        }
        pattern.headLength_ = runs_.front().size();
        for (const ByteClass& c : runs_.front())
            pattern.narrowHead_ |= c.letterCount() <= 3;
        pattern.tailLength_ = hasStar ? runs_.back().size() : 0;
        pattern.hasStar_ = hasStar;
        pattern.lengths_ = LengthBounds(pattern.classes_.size(),
                                        hasStar ? Pattern::kUnbounded : pattern.classes_.size());
        return pattern;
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
    std::vector<std::vector<ByteClass>> runs_;
    std::vector<std::uint8_t> variables_;  // per position, in pattern order
    std::string literalLetters_;
    bool hasVariables_ = false;
    std::string error_;
};

PatternCompile Pattern::compile(std::string_view text) {
    return PatternBuilder(text).build();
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
