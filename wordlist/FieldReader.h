#pragma once

#include <cstddef>
#include <string_view>

namespace lettrix {

// Sequential reader of comma- and line-separated fields, the format of the
// word file. Rules, in the order they apply:
//  - atEnd() is tested before every read: an empty text yields no field, and
//    the text "a\r\n" yields one field, not a second empty one.
//  - A field runs up to the next comma or line end; that separator is
//    consumed. CR LF, LF and a lone CR all end a line, so files edited on
//    any system load alike.
//  - Blanks and tabs around an unquoted field are dropped ("  cat " reads
//    "cat"): a stray blank in a hand-edited list would otherwise turn a word
//    into one that no search for its letters could ever find.
//  - A field that begins with a double quote (after blanks) runs to the next
//    double quote and may hold commas and blanks; the quotes are not part of
//    it, and anything between the closing quote and the next separator is
//    skipped. A quote that is never closed ends at the line end, so one
//    stray quote cannot swallow the rest of the file.
//  - An empty line yields one empty field. Every other byte, NUL and bytes
//    above 127 included, is kept as it is.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) noexcept : text_(text) {}

    bool atEnd() const noexcept { return pos_ >= text_.size(); }

    // Reads the next field. Precondition: !atEnd().
    std::string_view next() noexcept;

    // Where the next read begins. A caller that splits the plain fields of a
    // text faster on its own moves the reader to a field it cannot split
    // (one with blanks around it or a quote), reads it here, and goes on
    // from the position after it.
    std::size_t position() const noexcept { return pos_; }
    void moveTo(std::size_t position) noexcept { pos_ = position; }

  private:
    std::string_view readQuoted() noexcept;
    std::string_view readPlain() noexcept;
    void skipToSeparator() noexcept;
    void consumeSeparator() noexcept;

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace lettrix
