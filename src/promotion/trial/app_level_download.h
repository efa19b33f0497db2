#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "packages/batch_download_queue.h"

namespace pomari::promotion {

/// The overlay that downloads and unpacks a trial lesson, and then starts it.
class AppLevelDownload : public SceneScript {
public:
    static void Describe(Type<AppLevelDownload>& type);

    /// Whether the lesson's newest package is unpacked and has its first scene.
    static bool IsReady(const packages::ResInfo& record);

    void ClickBegin();
    /// What has been downloaded stays, for the next try.
    void ClickBack();

private:
    void OnCreate() override;
    void OnStart() override { ClickBegin(); }

    void AddStep(std::shared_ptr<packages::IBatchDownloadItem> step);
    void OnStatus(int id, packages::BatchItemType step, packages::BatchItemStatus status);
    void OnProgress(const std::string& module, int itemId, const std::string& identify, float progress, int64_t bytes,
                    int64_t total);
    void OnComplete(int id);
    void OnFailure(int id, const std::string& message);
    void OfferRetry();

    Handle<Image> imgProgress;
    Handle<Text> textProgress;
    Handle<SceneObject> btnRetry;

    int levelId = 0;
    packages::BatchDownloadQueue levelQueue;
    bool isClicking = false;
};

}  // namespace pomari::promotion
