/*
 * Fetches the showcase, lays out a row of cards and switches one scene between the main page, the
 * pictures and the video. The reply reaches OnList, which drops this app itself, builds the cards
 * and then asks the host which packages are installed. Card buttons lead through OnClick to
 * ShowPictures, ShowVideo or Download. The first two hide the main page and move the shared
 * camera, and the pictures also resize the canvas. OnFinish undoes all of this, whichever view was
 * open.
 */
#include "promotion/lists/app_list_ui.h"

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "promotion/app_list_service.h"
#include "promotion/lists/family_dal.h"
#include "promotion/paging/page_control.h"
#include "promotion/paging/page_view.h"
#include "server/assist_service.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "toolkit/async_image_behaviour.h"

namespace pomari::promotion {
namespace {

using shell::ApplicationUtil;

const Registration<AppListUi, FamilyList> kRegistration("AppListUi");

constexpr float kCardSpacing = 464;
constexpr Vec2 kFirstCard{74, -137};
/// Where the other two buttons stand on a card that has no video.
constexpr Vec2 kLeftOfTwo{89, -433};
constexpr Vec2 kRightOfTwo{245, -433};
constexpr float kTitleY = 236;
constexpr float kMainPageCameraZ = -10;

/// What depends on the shape of the screen.
struct PageSet {
    Vec2 size;
    // A pointer to member, so that ShowPictures reads the list of addresses that fits this shape.
    std::vector<std::string> AppListInfo::* screenshots;
    float titleX;
    VideoPlayer::Fit videoFit;
};

constexpr PageSet kTablet{{1024, 768}, &AppListInfo::images3, -265, VideoPlayer::Fit::Width};
constexpr PageSet kPhone{{1280, 720}, &AppListInfo::images1, -137, VideoPlayer::Fit::Inside};
constexpr PageSet kWidePhone{{1559, 720}, &AppListInfo::images2, 0, VideoPlayer::Fit::Inside};

float ScreenRatio() { return screen::Size().y / screen::Size().x; }

// The ratio is height by width: 768 / 1024 = 0.75 gives the tablet set, 720 / 1280 = 0.5625 the
// phone set, and 720 / 1559, about 0.46, the wide one. Exactly 0.5 still counts as a phone.
const PageSet& CurrentPageSet() {
    if (ScreenRatio() > 0.7f) return kTablet;
    return ScreenRatio() < 0.5f ? kWidePhone : kPhone;
}

}  // namespace

void AppListUi::Describe(Type<AppListUi>& type) {
    type.Field("MainCanvs", &AppListUi::MainCanvs)
        .Field("rectViewport", &AppListUi::rectViewport)
        .Field("MainPage", &AppListUi::MainPage)
        .Field("ImgPage", &AppListUi::ImgPage)
        .Field("Title_img", &AppListUi::Title_img)
        .Field("videoShade", &AppListUi::videoShade)
        .Field("pageView", &AppListUi::pageView)
        .Field("pageControl", &AppListUi::pageControl);
}

void AppListUi::OnCreate() {
    camera = SceneObject::Find("Main Camera")->Get<Camera>();
    Vp = SceneObject::Find("Video")->Get<VideoPlayer>();
    // Adaptation moves the camera, so the camera must have been found by now.
    Adaptation();
}

void AppListUi::OnStart() {
    Title_img->SetAnchoredPosition({CurrentPageSet().titleX, kTitleY});
    BeginRequest(AppListDal::GetList({this, &AppListUi::OnList}));

    Vp->loop = true;
    Vp->fit = CurrentPageSet().videoFit;
    // The player holds its last picture, so it is clear whenever it has no new one.
    Vp->onFirstFrame.Add({this, [this] { Vp->color.a = 1; }});
    // A wrap is treated like an end, so the main page comes back after one pass although the
    // player loops.
    Vp->onLoop.Add({this, &AppListUi::OnFinish});
    Vp->onFinished.Add({this, &AppListUi::OnFinish});
    Vp->onError.Add({this, &AppListUi::OnVideoError});
}

void AppListUi::OnList(bool ok, const std::string& message, const std::vector<AppListInfo>& list) {
    if (!EndRequest(ok, "数据加载失败：" + message)) return;
    const std::string ownPackage = AppListService::getInstance().GetBundleId(AppRecommendType::Velmora);
    appListInfos = list;
    // Must happen before the cards are built: CardOf gives a card's place in the row, and OnClick
    // uses that place as the index into this list.
    std::erase_if(appListInfos, [&](const AppListInfo& app) { return app.package_name == ownPackage; });

    // With three apps the content is 464 * 3 + 74 = 1466 wide, and the cards stand at 74, 538 and
    // 1002.
    AppContent->SetSize({kCardSpacing * appListInfos.size() + kFirstCard.x, kDesignHeight});
    for (size_t index = 0; index < appListInfos.size(); ++index)
        BuildCard(appListInfos[index], kFirstCard + Vec2(kCardSpacing * index, 0));
    // Comes last because AddCard fills packageNameList, and because the host's news finds a card
    // by its name.
    AskWhichAreInstalled();
}

void AppListUi::BuildCard(const AppListInfo& app, Vec2 position) {
    const SceneObject& card = AddCard("Prefabs/AppList/List_0", position, app, "bg", app.image);
    // Wire both shows and connects a button, so an app that is not released keeps its card but
    // gets no working buttons.
    if (app.status != AppListInfo::kReleased) return;
    Wire(*card.Child("ImageBt"));
    Wire(*card.Child("DownBt"));
    if (app.video_url.empty()) {
        card.Child("ImageBt")->SetAnchoredPosition(kLeftOfTwo);
        card.Child("DownBt")->SetAnchoredPosition(kRightOfTwo);
    } else {
        Wire(*card.Child("VideoBt"));
    }
}

void AppListUi::AskWhichAreInstalled() const {
    const auto host = Host::Current();
    if (!host) return;
    log::Info("Asking about {} packages", packageNameList.size());
    std::vector<std::string> arguments{"checkAppsInstall"};
    // One call carries the command and then every package name; emplace_back returns the stored
    // text, which is logged on the way.
    for (const std::string& name : packageNameList) log::Info("{}", arguments.emplace_back(name));
    host->Call("activityUtilsInvoke", arguments);
}

void AppListUi::ShowInstalled(const SceneObject& card) const {
    card.Child("DownBt/Text")->Get<Text>()->text = kOpenLabel;
}

void AppListUi::OnClick(Handle<SceneObject> pressed) {
    // Looked up only when a card button asks for it, since the back button belongs to no card and
    // its place would mean nothing as an index.
    const auto app = [&]() -> const AppListInfo& { return appListInfos.at(CardOf(*pressed)); };
    if (pressed->name == "ImageBt") {
        ShowPictures(app());
    } else if (pressed->name == "VideoBt") {
        ShowVideo(app());
    } else if (pressed->name == "DownBt") {
        StartRoutine(server::AssistService::AppListClickStats(app().appId));
        Download(app());
    } else if (pressed->name == "btnBack") {
        // The first press leaves the pictures or the video; only on the main page does the button
        // ask the host to close the activity.
        if (!MainPage->IsActive()) return OnFinish();
        if (const auto host = Host::Current()) host->Call("finishActivity", {});
    }
}

void AppListUi::Adaptation() {
    const float width = screen::Size().x / ApplicationUtil::GetScaleFactor();
    camera->halfHeight = Camera::kDesignHalfHeight;
    // A screen 200 design pixels wider than the design moves the camera right by 100 pixels' worth
    // of units, so the extra room appears on the right and the left edges still meet.
    camera->Owner().SetPosition({(width - ApplicationUtil::DesignWidth) / 2 / kPixelsPerUnit, 0, kMainPageCameraZ});
    rectViewport->PlaceAtEdge(Edge::Left, 0, width);
    rectViewport->PlaceAtEdge(Edge::Top, 0, kDesignHeight);
}

void AppListUi::LeaveMainPage() {
    MainPage->SetActive(false);
    // The other views are seen from the origin, without the shift that Adaptation gives the main
    // page.
    camera->Owner().SetPosition(Vec3(0));
}

void AppListUi::ShowPictures(const AppListInfo& app) {
    log::Info("f: {}", ScreenRatio());
    const Vec2 size = CurrentPageSet().size;
    const std::vector<std::string>& urls = app.*CurrentPageSet().screenshots;
    MainCanvs->SetSize(size);
    // Half the picture's height in world units, so that the view is exactly one page high.
    // Adaptation sets the main page's value again.
    camera->halfHeight = size.y / 2 / kPixelsPerUnit;
    // Pages stand side by side: four pictures on a phone make 4 * 1280 = 5120, with the last page
    // at 3840.
    PageContent().SetSize({size.x * urls.size(), size.y});
    for (size_t index = 0; index < urls.size(); ++index) {
        SceneObject& page = *Instantiate("Prefabs/AppList/Image", PageContent());
        page.SetSize(size);
        page.SetAnchoredPosition({size.x * index, 0});
        toolkit::AsyncImageBehaviour::Instance().SetImage(urls[index], page.Get<Image>());
        page.ChildAt(0)->SetActive(false);
    }

    LeaveMainPage();
    ImgPage->SetActive(true);
    pageView->OnPageChanged = {this, &AppListUi::OnPageChanged};
    // The pages must exist before the view is bound to them.
    pageView->BindingData();
    log::Info("Img_Length: {}", urls.size());
    pageControl->BindingPage(static_cast<int>(urls.size()));
}

void AppListUi::OnPageChanged(int index) {
    log::Info("pageChange index={}", index);
    pageControl->pageChanged(index);
}

void AppListUi::ShowVideo(const AppListInfo& app) {
    log::Info("{}", app.video_url);
    // The player would also take the path of any file on this device.
    if (!browser::CanOpen(app.video_url)) return OnVideoError("not a web address");
    LeaveMainPage();
    // The shade covers the wait, as the player stays clear until its first frame arrives.
    videoShade->SetActive(true);
    Vp->Open(app.video_url);
}

void AppListUi::OnVideoError(const std::string& reason) {
    log::Warning("The video cannot be shown: {}", reason);
    // Also reached when ShowVideo refuses an address before leaving the main page; OnFinish does
    // no harm then, as it only sets the main page's state again.
    OnFinish();
    shell::GameManager::EnsureExists().ShowMsg("视频加载失败");
}

void AppListUi::OnFinish() {
    // Goes back to the first page while the pages still exist, so that the next set of pictures
    // does not open in the middle.
    if (ImgPage->IsActive()) pageView->pageTo(0);
    // Dots and pages are made anew for each app, and any left over would be mixed with those of
    // the next one.
    for (const auto& dot : pageControl->Owner().Children()) dot->Destroy();
    for (const auto& page : PageContent().Children()) page->Destroy();
    ImgPage->SetActive(false);
    videoShade->SetActive(false);
    Vp->Stop();
    // Hides the last picture of this video, which would otherwise show when the next one is
    // opened.
    Vp->color.a = 0;

    MainCanvs->SetSize(ApplicationUtil::GetDesignSize());
    Adaptation();
    MainPage->SetActive(true);
}

}  // namespace pomari::promotion
