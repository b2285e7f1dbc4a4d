#include "lexicon/LargePages.h"

#include <cstdint>
#include <limits>
#include <new>

#include <sys/mman.h>

namespace lettrix::lexicon {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Whole huge pages for `bytes`, one more to align them: more than the
// address space holds is refused before the sum can wrap.
std::size_t roundUp(std::size_t bytes) {
    if (bytes > std::numeric_limits<std::size_t>::max() - 2 * kHugePage) throw std::bad_alloc();
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* allocateLarge(std::size_t bytes) {
    // Map one huge page more than needed, then give back the ends so that
    // what is kept starts on a huge-page boundary, where the system can
    // back it with whole huge pages.
    const std::size_t kept = roundUp(bytes);
    const std::size_t mapped = kept + kHugePage;
    void* memory =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(memory, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + kept)
        ::munmap(reinterpret_cast<void*>(aligned + kept), end - aligned - kept);
    // Only advice: without huge pages the memory is used as it is.
    ::madvise(reinterpret_cast<void*>(aligned), kept, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void releaseLarge(void* memory, std::size_t bytes) noexcept {
    if (memory) ::munmap(memory, roundUp(bytes));
}

}  // namespace lettrix::lexicon
