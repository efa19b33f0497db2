/*
 * Moves the scene on to its next character, or records a finished game after the last.
 */
#include "minigames/writing/db_access.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace pomari::minigames::CCWrite {
namespace {

const Registration<DBAccess, SceneScript> kRegistration("DBAccess");

}  // namespace

void DBAccess::Describe(Type<DBAccess>& type) { type.Field("step", &DBAccess::step); }

void DBAccess::UpdateDB(toolkit::PainterProgressChecker& checker, bool& trunNext) {
    trunNext = IsLastCharacter();
    if (trunNext) {
        log::Info("game set");
        if (!Preferences::Has(kHasWritten)) Preferences::SetString(kHasWritten, "admin");
        return;
    }
    // Comes first, since `dataCache()` reads the child at `step`; otherwise the checker would get
    // the old character's strokes again.
    ++step;
    checker.checkData = dataCache().GetPainterCheckData(0);
    checker.Reset();
}

}  // namespace pomari::minigames::CCWrite
