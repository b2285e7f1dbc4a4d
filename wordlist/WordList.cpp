#include "WordList.h"

#include <utility>

namespace lettrix {

bool WordList::append(std::string_view word) {
    if (full()) return false;
    if (count() > 0 && word < this->word(count())) inOrder_ = false;
    bytes_.append(word);
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    return true;
}

WordList::WordList(std::string bytes, std::vector<std::uint32_t> starts)
    : bytes_(std::move(bytes)), starts_(std::move(starts)) {
    // std::string_view compares bytes as unsigned, which is the order the
    // letter index and the lookup expect.
    for (int i = 2; i <= count() && inOrder_; ++i)
        inOrder_ = !(word(i) < word(i - 1));
}

std::size_t WordList::memoryBytes() const noexcept {
    return bytes_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
}

}  // namespace lettrix
