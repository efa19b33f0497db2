#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pomari::packages {
struct LocalLevelResInfo;
}

namespace pomari::lessons {

/// One level on the strip: a figure on a plate, its title, a progress fill and a status button. The list drives it.
class LevelItemBehaviour : public SceneScript {
public:
    static void Describe(Type<LevelItemBehaviour>& type);

    /// Lays the item out for its `CategoryId` and `LevelId`.
    void InitUI();

    void SetTitle(std::string titleName);
    /// Shows the title again after a status text.
    void SetTitle() { SetStatusText(title); }
    void SetStatusText(const std::string& statusText) { textLevelName->text = statusText; }
    void SetProgress(float progress) { imgProgress->fillAmount = progress; }

    /// Shows whether the package is on the device and the level completed. Null changes nothing.
    void UpdateBtnStatus(const std::shared_ptr<packages::LocalLevelResInfo>& resInfo);
    void SetBtnStatusDownload() { btnStatusImage->sprite = spriteDownload; }
    void SetBtnStatusPause() { btnStatusImage->sprite = spriteDownloadPause; }
    void SetBtnStatusCompleteOff() { btnStatusImage->sprite = spriteCompleteOff; }
    void SetBtnStatusDownloadError() { btnStatusImage->sprite = spriteDownloadError; }

    int LevelId = 0;  ///< Its place, from 1.
    int CategoryId = 0;
    int gameId = 0;  ///< 0 until the list knows its level.
    Callback<void(int levelId, int gameId)> actionClick;

private:
    void OnStart() override;
    void ClickItem(Handle<SceneObject> /*clicked*/) { actionClick(LevelId, gameId); }

    Handle<SceneObject> anim;
    Handle<SceneObject> bottom;
    Handle<Button> btnItem;
    Handle<SceneObject> btnStatus;
    Handle<Image> btnStatusImage;
    Handle<Text> textLevelName;
    Handle<Image> imgProgress;
    std::shared_ptr<Sprite> spriteDownload;
    std::shared_ptr<Sprite> spriteDownloadPause;
    std::shared_ptr<Sprite> spriteCompleteOff;
    std::shared_ptr<Sprite> spriteCompleteOn;
    std::shared_ptr<Sprite> spriteDownloadError;
    std::string title;
};

}  // namespace pomari::lessons
