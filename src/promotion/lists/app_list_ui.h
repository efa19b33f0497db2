#pragma once

#include "promotion/lists/family_list.h"

namespace pomari {
class Camera;
class VideoPlayer;
}  // namespace pomari

namespace pomari::promotion {

class PageControl;
namespace ZuvCommom {
class PageView;
}

/// The showcase of the family's other apps: each card leads to screenshots, a video and the download.
class AppListUi : public FamilyList {
public:
    static void Describe(Type<AppListUi>& type);

    void OnClick(Handle<SceneObject> pressed) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnList(bool ok, const std::string& message, const std::vector<AppListInfo>& list);
    void BuildCard(const AppListInfo& app, Vec2 position);
    void AskWhichAreInstalled() const;
    void ShowInstalled(const SceneObject& card) const override;

    /// Fits the main page to the screen, left edge to left edge.
    void Adaptation();
    void LeaveMainPage();
    void ShowPictures(const AppListInfo& app);
    void OnPageChanged(int index);
    void ShowVideo(const AppListInfo& app);
    void OnVideoError(const std::string& reason);
    /// Leaves the pictures or the video for the main page.
    void OnFinish();
    SceneObject& PageContent() const { return *ImgPage->ChildAt(0)->ChildAt(0); }

    Handle<SceneObject> MainCanvs;
    Handle<SceneObject> rectViewport;
    Handle<SceneObject> MainPage;
    Handle<SceneObject> ImgPage;
    Handle<SceneObject> Title_img;
    Handle<SceneObject> videoShade;
    Handle<ZuvCommom::PageView> pageView;
    Handle<PageControl> pageControl;

    Handle<Camera> camera;
    Handle<VideoPlayer> Vp;
    std::vector<AppListInfo> appListInfos;
};

}  // namespace pomari::promotion
