#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace pomari::loading {

/// Fills and clears the shared armature factory on a worker, never both at once. A failure is logged with
/// `errorText` in front, and the routine ends as usual.
namespace skeleton_preload {

/// The data name of a skeleton of the present level.
std::string DataName(const std::string& name);

/// Loads the skeletons among the files that a list names, one a line. False when it was abandoned meanwhile.
RoutineOf<bool> Load(std::string listPath, std::string errorText);
/// Ends the preloads that are under way after the skeleton that they are at.
void Abandon();
/// Abandons the preloads, and then clears the factory.
Routine ClearFactory(std::string errorText);
/// The same where no further frame may come: `then` is queued on the main thread, whose queue is worked off before
/// the program ends.
void ClearFactory(std::string errorText, std::function<void()> then);

}  // namespace skeleton_preload

}  // namespace pomari::loading
