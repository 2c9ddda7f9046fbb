// Counts heap allocations made while a counter is alive, for tests that hold code to "nothing allocated during
// play". The test program replaces the global operator new for this (a plain pass-through otherwise).
#pragma once

#include <cstddef>

namespace testing_support {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;
};

}  // namespace testing_support
