/*
 * Builds and combines byte sets by setting single bits or flipping all 256.
 */
#include "query/ByteClass.h"

#include "text/Letter.h"

namespace lettrix::query {

void ByteClass::addEitherCase(unsigned char byte) noexcept {
    add(byte);
    const auto c = static_cast<char>(byte);
    add(static_cast<unsigned char>(text::upperCased(c)));
    add(static_cast<unsigned char>(text::lowerCased(c)));
}

// The complement takes in digits, signs and bytes above 127 as well as letters.
void ByteClass::invert() noexcept {
    for (auto& word : bits_)
        word = ~word;
}

// Capitals are not counted: ofLetters("ab") holds four bytes but counts 2, and 24 once inverted.
int ByteClass::letterCount() const noexcept {
    int count = 0;
    for (unsigned char c = 'a'; c <= 'z'; ++c)
        count += contains(c);
    return count;
}

ByteClass ByteClass::any() noexcept {
    ByteClass all;
    all.invert();
    return all;
}

ByteClass ByteClass::ofLetters(std::string_view letters) noexcept {
    ByteClass set;
    for (const char c : letters)
        set.addEitherCase(static_cast<unsigned char>(c));
    return set;
}

}  // namespace lettrix::query
