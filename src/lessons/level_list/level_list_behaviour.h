#pragma once

#include <map>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "engine/scene/template.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/scroll_view.h"
#include "lessons/level_list/level_item_behaviour.h"
#include "packages/level_queue.h"
#include "shell/android_bridge_behaviour.h"

namespace pomari::lessons {

/// The ten levels of one subject, and the road of a tapped one: download, verify, unpack, walk there, enter.
class LevelListBehaviour : public shell::AndroidBridgeBehaviour {
public:
    static void Describe(Type<LevelListBehaviour>& type);

private:
    using Record = std::shared_ptr<packages::LocalLevelResInfo>;

    // The screen (level_list_behaviour.cpp).
    void OnCreate() override;
    void OnStart() override;
    void CheckYXP();
    void LoadAnimator();
    void BuildItems();
    void zuvEvent(const std::string& type, const ArmatureEvent& event);
    void MoreButton();
    void ClickBack();
    void LoginSuccessCallback(const std::string& msg);
    void CloseLoginCallback(const std::string& msg);
    void UpdateStatusUI();

    /// A list that is fresh is not fetched, unless `always`.
    void RequestLevelList(bool always);
    void RequestLevelResList(bool always);
    void CheckRequestComplete();

    // The road of a level (level_list_road.cpp).
    void ListenToDownloads();
    void ActionClickItem(int levelId, int gameId);
    void BeginLevel(int gameId);
    void AskToFetchAgain(const std::string& question, Action fetch);
    void PauseDownload(const Record& resInfo);
    void DownloadRes(const Record& resInfo);
    void DownloadProgress(const std::string& identifier, float progress);
    void DownloadComplete(const std::string& strGameId);
    void DownloadError(const std::string& identifier, const std::string& error);
    void VerifyFile(const Record& resInfo);
    void OnVerified(const Record& resInfo, bool isCheckOk);
    void PlayGame(const Record& gameResInfo);
    void OnQueueComplete();
    void OnQueueQuit(const loading::MsgEventArgs& e);
    void MoveZuv(int levelId);
    void OnTweenComplete(const std::string& param);
    Routine PrepareLoadingCover();
    static void CompleteTask();

    /// Empty when no item shows that level.
    Handle<LevelItemBehaviour> ItemOf(int gameId) const;

    Handle<SceneObject> gameItems;
    Handle<AudioSource> audioBg;
    Handle<AudioSource> audioDub;
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> rectViewport;
    Handle<SceneObject> rectScrollContent;
    Handle<Image> imgBg1;
    Handle<Image> imgBg2;
    Handle<Text> moreLessonTitle;
    Handle<SceneObject> moreAppObj;

    Handle<SceneObject> zuv;
    Handle<Armature> armatureZuv;
    int categoryId = 0;
    bool isShowMoreApp = false;
    bool requestLevelComplete = false;
    bool requestResComplete = false;
    std::map<int, Handle<LevelItemBehaviour>> dicLevelItem;

    std::set<int> clickList;  ///< The levels whose tap is still being handled.
    int downloadNum = 0;      ///< Started in this visit and not yet verified. The last one opens by itself.
    bool playingGame = false;
    packages::LevelQueue levelQueue;
    /// The loading screen's cover, decoded on a worker while the level is unpacked and walked to, so that the frame
    /// which opens the loading screen finds it decoded.
    std::shared_ptr<Template> loadingCover;
};

}  // namespace pomari::lessons
