#pragma once

#include <cstdint>
#include <string>

#include "engine/core/singleton.h"

namespace pomari::shell {

/// The daily allowance of play, and the rest that follows it. It has no timer of its own.
class StudyTimeService : public Singleton<StudyTimeService> {
public:
    static constexpr int kAllowanceSeconds = 7200;
    static constexpr int kRestSeconds = 300;

    /// Takes over the count and the rest of an earlier run.
    StudyTimeService();

    /// A stretch of play begins or ends. Call them in turn.
    void BeginPlay();
    void PausePlay();
    /// Starts a rest that is due, and ends one that has lasted long enough.
    void CheckPlayTime();
    /// Ends the rest, and returns to the scene that it replaced.
    void ResetPlayTime();

    void SetInRest(bool resting);
    /// Whether the rest screen may replace the open scene.
    bool CheckCanRestScene() const;

    /// A mark that lasts for the day, for each user.
    void SetLastCompleteTime();
    bool IsCompleteOnce();

private:
    void BeginRest();
    bool IsRestOver() const;

    // Days are days of the year, and moments are Unix seconds.
    int lastCompleteDay = 0;
    int lastPlayDay;
    int totalPlayTime;  ///< Up to the last `PausePlay`.
    int64_t beginTime;
    bool inRest;
    int64_t beginRestTime;
    std::string preSceneName;  ///< Empty for a rest of an earlier run.
    bool hadBackButton = false;
    bool catchUpRest = false;  ///< A rest of an earlier run has yet to be shown.
};

}  // namespace pomari::shell
