#pragma once

#include "minigames/writing/stroke_lists.h"

namespace pomari::minigames::CCWrite {

/// The characters of a writing scene: one child for each, with the check points of its strokes.
class DBAccess : public SceneScript {
public:
    /// The preference that exists once a child has finished a writing game.
    static constexpr const char* kHasWritten = "Default_CCWrite_USER";

    static void Describe(Type<DBAccess>& type);

    Handle<SceneObject> currentDB() const { return Owner().ChildAt(step); }
    const CheckDataCache& dataCache() const { return *currentDB()->Get<CheckDataCache>(); }
    /// The current character's strokes.
    int Count() const { return static_cast<int>(dataCache().datas.size()); }
    /// Its last stroke ends the game.
    bool IsLastCharacter() const { return step >= Owner().ChildCount() - 1; }
    /// Sets the checker to the next character's first stroke. `trunNext` becomes true when there is no further one.
    void UpdateDB(toolkit::PainterProgressChecker& checker, bool& trunNext);

private:
    int step = 0;
};

}  // namespace pomari::minigames::CCWrite
