#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

/// What is done to a package on disk, for levels and modules alike. `Info` is `LocalLevelResInfo` or `ResInfo`.
namespace pomari::packages::package_files {

/// What a package belongs to, for its errors: "level 21" without a module, else such as "AppRecommend item 5".
std::string OwnerOf(const std::string& moduleName, int itemId);

/// Logs, as an error that names the package, why it cannot be used.
template <class Info>
void LogFailure(const Info& record, std::string_view cause);

/// Checks the ZIP against its ETag on a worker, and sets the record's status. A ZIP that fails is deleted.
template <class Info>
RoutineOf<bool> Verify(std::shared_ptr<Info> record, std::string zipPath);

/// Gets the message for the user, empty on success, and whether the disk is full.
using UnpackReport = Callback<void(const std::string& failure, bool isDiskFull)>;

/// Makes `folder` hold the record's package: keeps what is unpacked unless a verified update waits, and else unpacks
/// the ZIP beside the folder and swaps it in when whole. The work goes on, and `save` is called, even when the owner of
/// `report` has gone.
template <class Info>
void Unpack(std::shared_ptr<Info> record, std::string zipPath, std::string folder, Action save, UnpackReport report);

}  // namespace pomari::packages::package_files
