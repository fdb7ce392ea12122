#pragma once
// The source of real time for the frame loop.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call answers the frame length).
    virtual double NextFrameDelta() = 0;
    virtual bool simulated() const = 0;
};

// Advances a fixed 1/60 s per frame without sleeping: tests and headless runs.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    double NextFrameDelta() override { return frame_; }
    bool simulated() const override { return true; }
    double frameSeconds() const { return frame_; }

private:
    double frame_;
};

// The steady system clock: the desktop window.
class SteadyClock final : public Clock {
public:
    double NextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        double d = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
        started_ = true;
        last_ = now;
        return d;
    }
    bool simulated() const override { return false; }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
