#pragma once

namespace pomari::lessons {

/// The driver of a level that was started from the level list.
class LevelSceneHelper {
public:
    /// The level being played, or the last one played; 0 before the first.
    static inline int GameId = 0;
    /// While true, the lesson banner's pause button does nothing.
    static inline bool ForbidPauseScene = false;

    // Storage for the level's scripts; the app neither reads nor writes it.
    static inline int Star = 0;
    static inline bool isUpdateLevelStatus = false;
};

}  // namespace pomari::lessons
