#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wordlist/FieldReader.h"

namespace lettrix {

// Bit i set when byte block + i of `text` is a comma, CR or LF; bits past
// the end of the text are clear.
std::uint64_t separatorBits(std::string_view text, std::size_t block) noexcept;

// Hands `field` every field of `text`, exactly as FieldReader reads them
// one by one; the loader and the block reader both read a list's words
// through it. The separators are found 64 bytes at a time and a plain field
// (no blank at either end, no quote at its start) is cut straight from the
// bits: a word list's fields are a few bytes long, and starting a search
// afresh for each one costs more than the search itself. FieldReader reads
// every other field, so its rules live in one place.
template <typename Field>
void forEachField(std::string_view text, Field&& field) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto plain = [&](std::size_t begin, std::size_t end) {
        return !isBlank(text[begin]) && text[begin] != '"' &&
               (end == begin || !isBlank(text[end - 1]));
    };
    FieldReader reader(text);
    std::size_t pos = 0;  // where the next field begins
    // Reads the field at `pos` that ends at `end` and moves past its separator.
    // Inlined into the loop even when `field` is large (a whole scan step),
    // so the loop keeps its state in registers: a call per word costs more
    // than the word's own work.
    const auto take = [&](std::size_t end) __attribute__((always_inline)) {
        if (!plain(pos, end)) {
            reader.moveTo(pos);
            field(reader.next());
            pos = reader.position();
            return;
        }
        field(text.substr(pos, end - pos));
        // The last field of a text may have no separator after it: `end` is
        // then the text's size, and no byte there may be read.
        pos = end + 1;
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    };
    for (std::size_t block = 0; block < text.size(); block += 64) {
        if (pos >= block + 64) {  // a field read by FieldReader ran past this block
            block = (pos & ~std::size_t{63}) - 64;
            continue;
        }
        for (std::uint64_t bits = separatorBits(text, block); bits != 0; bits &= bits - 1) {
            const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(bits));
            if (end >= pos) take(end);  // else the LF of a CR LF, or inside a quoted field
        }
    }
    if (pos < text.size()) take(text.size());  // the last field, with no separator after it
}

// Hands `word` every word of `text`: every field but an empty one. A blank
// line, or one of only blanks and tabs, is no word, nor is the nothing
// between two commas: no search could ever find it, and a list's capacity
// counts words, not lines.
template <typename Word>
void forEachWord(std::string_view text, Word&& word) {
    forEachField(
        text, [&word](std::string_view field) __attribute__((always_inline)) {
            if (!field.empty()) word(field);
        });
}

}  // namespace lettrix
