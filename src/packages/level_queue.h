#pragma once

#include "packages/level_res_info.h"
#include "packages/package_step.h"

namespace pomari::packages {

using IQueueItem = PackageStep<LocalLevelResInfo>;

/// Prepares a downloaded level for playing.
class LevelQueue : public loading::StepQueueOf<IQueueItem> {
public:
    int GameId = 0;
    Event<> OnQueueComplete;
    Event<const loading::MsgEventArgs&> OnQueueQuit;

private:
    void OnCompleted() override;
    void OnQuit(const std::string& msg) override;
};

/// Unpacks the level, unless it is unpacked and no newer package waits.
class UnZipResQueueItem : public IQueueItem {
public:
    UnZipResQueueItem(std::shared_ptr<LocalLevelResInfo> res, bool canSkin);

    void Begin() override;
};

/// Checks that the level has its script assembly and a certain bundle.
class FileExistQueueItem : public IQueueItem {
public:
    FileExistQueueItem(std::shared_ptr<LocalLevelResInfo> res, bool canSkin, std::string checkFileName);

    void Begin() override;

private:
    std::string checkFileName;
};

}  // namespace pomari::packages
