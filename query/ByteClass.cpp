#include "ByteClass.h"

namespace lettrix::query {

void ByteClass::addEitherCase(unsigned char byte) noexcept {
    add(byte);
    if (byte >= 'a' && byte <= 'z') add(static_cast<unsigned char>(byte - 'a' + 'A'));
    if (byte >= 'A' && byte <= 'Z') add(static_cast<unsigned char>(byte - 'A' + 'a'));
}

void ByteClass::invert() noexcept {
    for (auto& word : bits_)
        word = ~word;
}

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
