/*
 * Replaces the global operator new and delete with malloc, aligned_alloc and free, counting each
 * allocation while at least one AllocationCounter is alive. The constructor zeroes the shared
 * tally and raises the number of live counters, the destructor lowers it, and Count reads the
 * tally.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> g_counting{0};
std::atomic<std::size_t> g_allocations{0};

void Count() {
    // Relaxed order is enough, since the values are tallies and order no other memory.
    if (g_counting.load(std::memory_order_relaxed) > 0) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    Count();
    // Size 0 asks for one byte, since new must return a distinct pointer even then.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 10 bytes at an alignment of 16 become 16, and 20 become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every form of the global operator new and delete is replaced, so no block crosses from one allocator to another.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// Each block came from malloc or aligned_alloc, so free releases it whatever form of delete is
// used.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace testing_support {

// A counter made while another lives zeroes the shared tally, so the older counter's Count then
// covers only what came after.
AllocationCounter::AllocationCounter() {
    g_allocations = 0;
    ++g_counting;
}
AllocationCounter::~AllocationCounter() { --g_counting; }
std::size_t AllocationCounter::Count() const { return g_allocations.load(); }

}  // namespace testing_support
