#pragma once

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

}  // namespace skeleton_preload

}  // namespace pomari::loading
