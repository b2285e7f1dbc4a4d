#include "rtf/RtfTokenizer.h"

#include <algorithm>
#include <limits>

#include "text/Letter.h"

namespace lettrix::rtf {

namespace {

// Control word names are at most 32 letters long; longer runs are cut there
// and the remaining letters read as part of the same word.
constexpr qsizetype kMaxWordLength = 32;

using text::isLetter;
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

RtfToken RtfTokenizer::next() {
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c == '{' || c == '}') {
            ++pos_;
            RtfToken token;
            token.kind = c == '{' ? RtfToken::Kind::GroupStart : RtfToken::Kind::GroupEnd;
            return token;
        }
        if (c == '\\') return readControl();
        if (c == '\r' || c == '\n' || c == '\0') {
            ++pos_;  // line ends carry no meaning in rich text
            continue;
        }
        return readText();
    }
    return {};
}

void RtfTokenizer::skipBytes(std::int64_t count) {
    const qsizetype left = input_.size() - pos_;
    pos_ += static_cast<qsizetype>(std::clamp<std::int64_t>(count, 0, left));
}

RtfToken RtfTokenizer::readText() {
    const qsizetype start = pos_;
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0') break;
        ++pos_;
    }
    RtfToken token;
    token.kind = RtfToken::Kind::Text;
    token.text = input_.sliced(start, pos_ - start);
    return token;
}

RtfToken RtfTokenizer::readControl() {
    ++pos_;  // the backslash
    RtfToken token;
    if (pos_ >= input_.size()) return token;  // a lone backslash at the very end
    const char c = input_[pos_];
    if (!isLetter(c)) {
        ++pos_;
        if (c == '\'') {
            const int high = pos_ < input_.size() ? hexValue(input_[pos_]) : -1;
            const int low = pos_ + 1 < input_.size() ? hexValue(input_[pos_ + 1]) : -1;
            if (high < 0 || low < 0) {
                // A broken escape is ignored, with the one hex digit it has.
                if (high >= 0) ++pos_;
                token.kind = RtfToken::Kind::ControlSymbol;
                token.word = QByteArray(1, c);
                return token;
            }
            pos_ += 2;
            token.kind = RtfToken::Kind::HexByte;
            token.byte = static_cast<unsigned char>(high * 16 + low);
            return token;
        }
        token.kind = RtfToken::Kind::ControlSymbol;
        // A backslash before a line end is an old spelling of \par.
        token.word = QByteArray(1, c == '\r' || c == '\n' ? '\n' : c);
        return token;
    }
    token.kind = RtfToken::Kind::ControlWord;
    const qsizetype start = pos_;
    while (pos_ < input_.size() && isLetter(input_[pos_]))
        ++pos_;
    token.word = input_.sliced(start, std::min(pos_ - start, kMaxWordLength)).toByteArray();
    readParameter(token);
    if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;  // the delimiting blank
    return token;
}

void RtfTokenizer::readParameter(RtfToken& token) {
    const bool negative =
        pos_ + 1 < input_.size() && input_[pos_] == '-' && isDigit(input_[pos_ + 1]);
    if (negative) ++pos_;
    if (pos_ >= input_.size() || !isDigit(input_[pos_])) return;
    // Accumulate in 64 bits and saturate, so a parameter of any length reads
    // as the nearest 32-bit value instead of overflowing.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    while (pos_ < input_.size() && isDigit(input_[pos_])) {
        value = std::min<std::int64_t>(value * 10 + (input_[pos_] - '0'), kLimit + 1);
        ++pos_;
    }
    value = negative ? -value : std::min(value, kLimit);
    token.hasParameter = true;
    token.parameter = static_cast<std::int32_t>(value);
}

}  // namespace lettrix::rtf
