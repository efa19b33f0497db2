#pragma once

namespace pomari::lessons {

/// Counts the seconds in which a child leaves a prompt alone, for a panel that repeats its prompt when that lasts.
class IdleCount {
public:
    explicit constexpr IdleCount(int patientSeconds) : patientSeconds(patientSeconds) {}

    /// Counts from nothing, as after a tap or the end of a prompt.
    void Restart() { seconds = 0; }
    /// Puts the count out of reach until it is restarted, while a prompt plays or the panel has gone.
    void Park() { seconds = kParked; }

    /// Counts one second. When the child has waited too long, the count is parked and `onDue` runs; it may restart it.
    template <class OnDue>
    void Tick(OnDue&& onDue) {
        if (seconds > patientSeconds) {
            Park();
            onDue();
        }
        ++seconds;
    }

private:
    static constexpr int kParked = -10000;

    int patientSeconds;
    int seconds = kParked;
};

}  // namespace pomari::lessons
