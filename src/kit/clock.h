// The millisecond clock as an object, so that headless runs replay exactly.
#pragma once

#include <cstdint>

namespace kit {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start; never goes backwards.
    virtual std::uint64_t NowMs() const = 0;
};

// The system's steady millisecond clock.
class RealClock final : public Clock {
public:
    RealClock();
    std::uint64_t NowMs() const override;

private:
    std::uint64_t start_;
};

// A clock that only moves when told to: the headless driver advances it by each scripted frame time.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint64_t start_ms = 0) : now_(start_ms) {}
    std::uint64_t NowMs() const override { return now_; }
    void Advance(std::uint64_t ms) { now_ += ms; }

private:
    std::uint64_t now_;
};

}  // namespace kit
