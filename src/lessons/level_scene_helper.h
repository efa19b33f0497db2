#pragma once

#include <string>

#include "engine/core/routine.h"

namespace pomari::lessons {

/// The driver of a level that was started from the level list. The level's scripts reach the app through it.
class LevelSceneHelper : public Object {
public:
    static void LoadFirstScene();
    /// Queues a further scene of the level. Unless `immediately`, it waits for the next `GoLoading`.
    static void LoadScene(const std::string& sceneName, bool immediately);
    static void GoLoading();
    /// Back to the level list, with nothing recorded.
    static void ActionBack();
    /// Opens the level-end screen after a moment.
    static void Complete();
    /// Records the level as completed and returns to the level list.
    static void GoMainScene();

    /// The level being played, or the last one played; 0 before the first.
    static inline int GameId = 0;
    /// While true, the lesson banner's pause button does nothing.
    static inline bool ForbidPauseScene = false;

    // Storage for the level's scripts; the app neither reads nor writes it.
    static inline int Star = 0;
    static inline bool isUpdateLevelStatus = false;

private:
    static Routine PlayZuv();
};

}  // namespace pomari::lessons
