/*
 * Fills a carousel with one animated figure for each subject other than the app's own, and greets
 * the one in front. The figures, their armatures and their subjects sit in three lists that share
 * the page number as index. After each drag the pager broadcasts "IndexChange", which replays the
 * greeting and adds a spoken cue, while OnValueChange scales the figures as the view scrolls.
 */
#include "promotion/trial/app_recommend.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "loading/messenger.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "promotion/paging/page_view.h"
#include "server/app_const.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::promotion {
namespace {

const Registration<AppRecommend, SceneScript> kRegistration("AppRecommend");

/// In the order of `AppRecommendType`.
constexpr std::array kCueNames{"spell", "english", "math", "chinese", "velmora"};
constexpr const char* kGreeting = "1";
constexpr const char* kIdle = "2";
constexpr int kFirstContainer = 2;
constexpr int kFirstPage = 1;
constexpr float kSideScale = 0.6f;

void PlayCue(Handle<AudioSource> source, const char* prefix, AppRecommendType subject) {
    // The subject's number is the index into the names, so `kCueNames` must follow the enum:
    // "effect_" with the third subject gives "effect_math".
    toolkit::AudioHelper::PlayAudio(source, std::string(prefix) + kCueNames.at(static_cast<size_t>(subject)));
}

}  // namespace

void AppRecommend::Describe(Type<AppRecommend>& type) {
    type.Field("audioDub", &AppRecommend::audioDub)
        .Field("audioEffect", &AppRecommend::audioEffect)
        .Field("rect", &AppRecommend::rect)
        .Method("ClickBack", &AppRecommend::ClickBack);
}

std::vector<AppRecommendType> AppRecommend::SubjectsFor(const std::string& appId) {
    std::vector<AppRecommendType> others(kTrialOrder.begin(), kTrialOrder.end());
    const auto own = std::ranges::find(others, appId, &AppListService::GetAppId);
    // An app that is not in the list drops the first subject instead, so the result is one shorter
    // than kTrialOrder either way and the number of figures stays the same.
    others.erase(own == others.end() ? others.begin() : own);
    return others;
}

void AppRecommend::OnStart() {
    shell::GameManager::EnsureExists();
    loading::Messenger<int>::AddListener("IndexChange", {this, &AppRecommend::IndexChange});
    AppRecommendHelper::InitAppInstallStatus();
    AppRecommendHelper::BackScene.clear();
    packages::RecommendResService::getInstance().RequestResList();

    for (const AppRecommendType subject : SubjectsFor(server::AppConst::AppId)) AddItem(subject);
    // The pager goes at most one page on from the one it knows, so it has to be told where the carousel starts.
    const auto pager = rect->Owner().Get<ZuvMoreApp::PageView>();
    pager->BindingData();
    pager->pageTo(kFirstPage);
    // AddItem makes each figure at the side scale, so the opening one is enlarged by hand. It is
    // greeted by hand too, because pageTo does not broadcast "IndexChange". Both need at least two
    // figures.
    moreAnimas[kFirstPage]->SetLocalScale(Vec3(1));
    Greet(kFirstPage);
}

void AppRecommend::AddItem(AppRecommendType subject) {
    // The count of subjects so far picks the container: the first goes into "container2", the next
    // into "container3". The subject may therefore be added to the list only after this line.
    const auto container = SceneObject::Find(Format("container{}", kFirstContainer + subjects.size()));
    const auto item = Instantiate(Format("Prefabs/MoreAnima{}", TrialLevelId(subject)), container);
    item->SetAnchoredPosition(Vec2(0));
    item->SetLocalScale(Vec3(kSideScale));

    const auto armature = item->ChildAt(1)->Get<Armature>();
    armature->Play(kIdle, Armature::kLoop);
    armature->complete.Add([](const std::string& /*type*/, const ArmatureEvent& event) {
        // The greeting plays once and then hands over to the idle loop. Checking the name keeps
        // the end of other animations from restarting it.
        if (event.animation == kGreeting) event.armature->Play(kIdle, Armature::kLoop);
    });
    subjects.push_back(subject);
    moreAnimas.push_back(item);
    moreAnimaDBs.push_back(armature);
}

void AppRecommend::Greet(int page) {
    moreAnimaDBs[page]->Play(kGreeting, 1);
    PlayCue(audioEffect, "effect_", subjects[page]);
}

void AppRecommend::IndexChange(int page) {
    // The pager counts the children of its content, not the subjects, so its page may have no
    // figure.
    if (page < 0 || page >= std::ssize(subjects)) return;
    Greet(page);
    PlayCue(audioDub, "app_", subjects[page]);
}

void AppRecommend::OnValueChange(Vec2 position) {
    // The clamp holds the scale steady when the view is pulled past an end. With four figures, a
    // position of 0.5 gives a middle of 1.5: figures 1 and 2 are half a page away and get 0.8, the
    // outer two get 0.6.
    const float middle = std::clamp(position.x, 0.0f, 1.0f) * static_cast<float>(std::ssize(moreAnimas) - 1);
    for (int page = 0; page < std::ssize(moreAnimas); ++page) {
        const float distance = std::min(glm::abs(static_cast<float>(page) - middle), 1.0f);
        moreAnimas[page]->SetLocalScale(Vec3(glm::mix(1.0f, kSideScale, distance)));
    }
}

void AppRecommend::ClickBack() {
    // AppLevelDownload takes its lesson from this shared number, so it is cleared before leaving.
    AppRecommendHelper::LevelId = 0;
    Scene::Load("SchoolScene");
}

}  // namespace pomari::promotion
