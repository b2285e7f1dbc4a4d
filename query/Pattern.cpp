#include "Pattern.h"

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
    explicit PatternBuilder(std::string_view text) : text_(text) {}

    PatternCompile build() {
        runs_.emplace_back();
        while (at_ < text_.size() && error_.empty())
            readElement();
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
                push(literal);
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
            fail("the range " + std::string(text_.substr(at_, 3)) + " at position " +
                 std::to_string(at_ + 1) + " runs backwards");
            return false;
        }
        for (unsigned c = first; c <= last; ++c)
            set.addEitherCase(static_cast<unsigned char>(c));
        at_ += 3;
        return true;
    }

    void push(const ByteClass& c) { runs_.back().push_back(c); }
    void fail(const std::string& what) { error_ = "pattern " + quoted(text_) + ": " + what; }

    Pattern assemble() {
        Pattern pattern;
        pattern.hasStar_ = runs_.size() > 1;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const auto& run = runs_[i];
            const bool inMiddle = i > 0 && i + 1 < runs_.size();
            if (inMiddle && !run.empty())
                pattern.middle_.push_back({static_cast<std::uint32_t>(pattern.classes_.size()),
                                           static_cast<std::uint32_t>(run.size())});
            pattern.classes_.insert(pattern.classes_.end(), run.begin(), run.end());
        }
        pattern.headLength_ = runs_.front().size();
        pattern.tailLength_ = pattern.hasStar_ ? runs_.back().size() : 0;
        return pattern;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::vector<ByteClass>> runs_;
    std::string error_;
};

PatternCompile Pattern::compile(std::string_view text) {
    return PatternBuilder(text).build();
}

bool Pattern::fits(const unsigned char* bytes, std::size_t first,
                   std::size_t count) const noexcept {
    const ByteClass* classes = classes_.data() + first;
    for (std::size_t i = 0; i < count; ++i)
        if (!classes[i].contains(bytes[i])) return false;
    return true;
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
        for (;;) {
            if (to - from < segment.length) return false;
            if (fits(bytes + from, segment.begin, segment.length)) break;
            ++from;
        }
        from += segment.length;
    }
    return true;
}

bool Pattern::matches(std::string_view word) const noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
    const std::size_t n = word.size();
    if (!hasStar_) return n == classes_.size() && fits(bytes, 0, n);
    // The head and the tail must not overlap each other or the middle.
    if (n < classes_.size()) return false;
    if (!fits(bytes, 0, headLength_)) return false;
    if (!fits(bytes + n - tailLength_, classes_.size() - tailLength_, tailLength_)) return false;
    return middle_.empty() || middleFits(bytes, headLength_, n - tailLength_);
}

}  // namespace lettrix::query
