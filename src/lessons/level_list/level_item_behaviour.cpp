/*
 * Shows one level in the level list, as a figure on a plate with a title and a status button.
 * InitUI takes the look and the place from the row that LevelItemService holds for CategoryId and
 * LevelId, so both must be set before it runs. UpdateBtnStatus then picks the button's state from
 * the local download record and the child's progress.
 */
#include "lessons/level_list/level_item_behaviour.h"

#include "lessons/level_list/level_item_service.h"
#include "lessons/level_list/list_figure.h"
#include "packages/level_res_info.h"
#include "server/membership.h"
#include "server/progress_service.h"
#include "toolkit/button_click_handler.h"

namespace pomari::lessons {
namespace {

const Registration<LevelItemBehaviour, SceneScript> kRegistration("LevelItemBehaviour");

}  // namespace

void LevelItemBehaviour::Describe(Type<LevelItemBehaviour>& type) {
    type.Field("anim", &LevelItemBehaviour::anim)
        .Field("bottom", &LevelItemBehaviour::bottom)
        .Field("btnItem", &LevelItemBehaviour::btnItem)
        .Field("btnStatus", &LevelItemBehaviour::btnStatus)
        .Field("btnStatusImage", &LevelItemBehaviour::btnStatusImage)
        .Field("textLevelName", &LevelItemBehaviour::textLevelName)
        .Field("imgProgress", &LevelItemBehaviour::imgProgress)
        .Field("spriteDownload", &LevelItemBehaviour::spriteDownload)
        .Field("spriteDownloadPause", &LevelItemBehaviour::spriteDownloadPause)
        .Field("spriteCompleteOff", &LevelItemBehaviour::spriteCompleteOff)
        .Field("spriteCompleteOn", &LevelItemBehaviour::spriteCompleteOn)
        .Field("spriteDownloadError", &LevelItemBehaviour::spriteDownloadError);
}

void LevelItemBehaviour::OnStart() {
    // The figure and the status button share one handler, so a tap on either does the same.
    // `btnItem` is a component, hence OwnerHandle to get its object.
    for (const auto button : {btnItem->OwnerHandle(), btnStatus}) {
        button->Get<toolkit::ButtonClickHandler>()->DidClickEvent.Add({this, &LevelItemBehaviour::ClickItem});
    }
}

void LevelItemBehaviour::InitUI() {
    const LevelItemUIInfo& row = LevelItemService::getInstance().GetUIConfig(CategoryId, LevelId);
    BuildListFigure(row.AnimPath, row.ArmatureName, *anim, Armature::kOwnPlayCount);
    Owner().SetLocalPosition(row.Position);

    Image& plate = *bottom->Get<Image>();
    plate.sprite = resources::Load<Sprite>(row.BottomName);
    // Has to follow the new sprite, since the size is taken from it.
    plate.SetNativeSize();

    Vec3 place = anim->LocalPosition();
    // A 0 in the row means "keep the template's value", for each axis on its own: AnimX 0 with
    // AnimY -20 moves only y. A row therefore cannot ask for exactly 0.
    if (row.AnimY != 0) place.y = row.AnimY;
    if (row.AnimX != 0) place.x = row.AnimX;
    anim->SetLocalPosition(place);
}

void LevelItemBehaviour::SetTitle(std::string titleName) {
    title = std::move(titleName);
    SetTitle();
}

void LevelItemBehaviour::UpdateBtnStatus(const std::shared_ptr<packages::LocalLevelResInfo>& resInfo) {
    // Without a record the button stays as it was.
    if (!resInfo) return;
    if (resInfo->DownloadStatus != packages::DownloadStatus::DownloadComplete) return SetBtnStatusDownload();
    // Progress is asked for only when logged in, so a guest sees the "off" picture even for a
    // finished game.
    const bool isCompleted = server::Membership::Instance().IsLogin() &&
                             server::ProgressService::getInstance().CompleteGame(resInfo->GameId);
    btnStatusImage->sprite = isCompleted ? spriteCompleteOn : spriteCompleteOff;
    SetProgress(1);
}

}  // namespace pomari::lessons
