#pragma once

#include <cstddef>
#include <new>

namespace lettrix::lexicon {

// Memory for the large tables of a load, asked of the system in 2 MB pages
// where it offers them (transparent huge pages). Filling a few megabytes of
// fresh memory page by page costs one page fault per 4 KB, which on some
// virtual machines is most of a load's time; a 2 MB page takes one fault.
// Without huge pages this is ordinary memory.
void* allocateLarge(std::size_t bytes);
void releaseLarge(void* memory, std::size_t bytes) noexcept;

// A standard allocator over allocateLarge for blocks of a megabyte or more;
// smaller blocks come from operator new.
template <class T>
struct LargePageAllocator {
    using value_type = T;
    static constexpr std::size_t kLargeBytes = std::size_t{1} << 20;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(allocateLarge(bytes));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBytes)
            ::operator delete(memory);
        else
            releaseLarge(memory, bytes);
    }

    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace lettrix::lexicon
