// The fold of a spelling into letters, on any bytes: read as UTF-8, as
// Latin-1 and word by word, in every language. It never reads past the
// word, gives one byte a letter (a..z, A..Z, the ASCII the word held, ñ in
// Spanish, the no-letter byte), and never grows a word more than twice
// (þ is th, ß is ss).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/Fold.h"

namespace {

using namespace lettrix::text;

void check(bool holds) {
    if (!holds) std::abort();
}

void foldIn(std::string_view bytes, const Language& language, Encoding encoding) {
    const std::string letters = lettersOf(bytes, language, encoding);
    if (language.english()) {
        check(letters == bytes);
        return;
    }
    check(letters.size() <= 2 * bytes.size());
    for (const char c : letters)
        check(static_cast<unsigned char>(c) < 0x80 || (c == kEnye && language.code == "es"));
    WordLetters reused(language, encoding);
    check(reused.of(bytes) == letters);
    check(reused.of(bytes) == letters);  // the buffer is reused, not appended to
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* code : {"en", "fr", "de", "es", "it", "pl"}) {
        const Language language = *languageNamed(code);
        for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1, Encoding::PerWord})
            foldIn(bytes, language, encoding);
    }
    check(isUtf8(bytes) == (encodingOf(bytes) == Encoding::Utf8));
    return 0;
}
