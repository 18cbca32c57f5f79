/*
 * Replaces the program's global new and delete operators so that a test can count allocations over
 * a stretch it marks with a flag. All forms of new end in one malloc helper, and the forms of
 * delete call free to match it.
 */
#include "tests/allocation_count.h"

#include <cstdlib>
#include <new>

// GCC takes free() inside operator delete for a mismatch with operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

bool AllocationCount::Counting = false;
long AllocationCount::Allocations = 0;

namespace {

void* CountedAllocation(std::size_t size)
{
    // Counted before malloc runs, so a failed attempt counts too.
    if (AllocationCount::Counting) ++AllocationCount::Allocations;
    // malloc(0) may return null, which the callers would take for exhausted memory.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size)
{
    void* block = CountedAllocation(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
// Goes through the single-object form, so an array counts once and failure throws.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
