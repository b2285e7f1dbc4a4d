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

bool ByteClass::empty() const noexcept {
    for (const auto word : bits_)
        if (word != 0) return false;
    return true;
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
