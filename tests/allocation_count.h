#pragma once

// Calls of the global allocation functions, counted while Counting is set.
// allocation_count.cpp replaces those functions, so the programs that link it
// stay apart from the main suite, which keeps the sanitizers' own operators
// and their new/delete mismatch checks.
namespace AllocationCount {
extern bool Counting;
extern long Allocations;
}  // namespace AllocationCount
