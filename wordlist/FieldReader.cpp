#include "FieldReader.h"

namespace lettrix {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isSeparator(char c) {
    return c == ',' || isLineEnd(c);
}

}  // namespace

std::string_view FieldReader::next() noexcept {
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
    const bool quoted = pos_ < text_.size() && text_[pos_] == '"';
    const std::string_view field = quoted ? readQuoted() : readPlain();
    consumeSeparator();
    return field;
}

std::string_view FieldReader::readQuoted() noexcept {
    const std::size_t begin = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !isLineEnd(text_[pos_]))
        ++pos_;
    const std::string_view field = text_.substr(begin, pos_ - begin);
    skipToSeparator();
    return field;
}

std::string_view FieldReader::readPlain() noexcept {
    const std::size_t begin = pos_;
    skipToSeparator();
    std::size_t end = pos_;
    while (end > begin && isBlank(text_[end - 1]))
        --end;
    return text_.substr(begin, end - begin);
}

void FieldReader::skipToSeparator() noexcept {
    while (pos_ < text_.size() && !isSeparator(text_[pos_]))
        ++pos_;
}

void FieldReader::consumeSeparator() noexcept {
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

}  // namespace lettrix
