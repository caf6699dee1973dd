#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new by this program so far (the bench binary
// replaces the global operator new to count them).
std::uint64_t AllocationCount();

}  // namespace bench
