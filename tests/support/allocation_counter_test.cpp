#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The no-allocation tests are only worth something if the counter sees allocations at all.
TEST(AllocationCounter, SeesAnAllocation) {
    testing_support::AllocationCounter counter;
    auto p = std::make_unique<int>(3);
    EXPECT_EQ(counter.Count(), 1u);
}

}  // namespace
