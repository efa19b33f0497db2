#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace pomari {
class AudioClip;
class Sprite;
}  // namespace pomari

/// The loose files of an unpacked lesson, read and decoded on a worker.
namespace pomari::lessons::lesson_files {

/// A picture that is missing or damaged is logged, and gives null.
RoutineOf<std::shared_ptr<Sprite>> ReadPicture(std::string path);
/// Null when it is missing or damaged.
RoutineOf<std::shared_ptr<AudioClip>> ReadSound(std::string path);
/// Loads the three files of a skeleton folder into `ZuvFactory` under a data name, and tells whether it could.
RoutineOf<bool> LoadSkeleton(std::string folder, std::string dataName);

}  // namespace pomari::lessons::lesson_files
