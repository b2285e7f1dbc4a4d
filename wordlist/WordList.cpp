#include "WordList.h"

#include <utility>

namespace lettrix {

bool WordList::append(std::string_view word) {
    if (full()) return false;
    if (count() > 0 && outOfOrder(this->word(count()), word)) inOrder_ = false;
    bytes_.append(word);
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    return true;
}

WordList::WordList(std::string bytes, std::vector<std::uint32_t> starts)
    : bytes_(std::move(bytes)), starts_(std::move(starts)) {
    OrderCheck order;
    const char* end = bytes_.data() + bytes_.size();
    for (int i = 1; i <= count() && order.inOrder(); ++i)
        order.add(word(i), end);
    inOrder_ = order.inOrder();
}

std::size_t WordList::memoryBytes() const noexcept {
    return bytes_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
}

}  // namespace lettrix
