/*
 * Counts the seconds played in a day, imposes a rest once they exceed the allowance, and saves
 * enough to carry both over a restart. `BeginPlay` and `PausePlay` bracket a stretch of play, and
 * the time played is `totalPlayTime` plus the seconds since `beginTime`. `CheckPlayTime` has to be
 * called again and again, since it starts the rest and notices its end. While `inRest` is set, the
 * bracketing calls do nothing; `ResetPlayTime` clears it and leaves the rest scene.
 */
#include "shell/rest/study_time_service.h"

#include <algorithm>
#include <span>

#include "engine/core/calendar.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "server/data_converter.h"
#include "server/membership.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"

namespace pomari::shell {
namespace {

constexpr const char* kRestScene = "RestScene";
constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";

// Both list the beginnings of names.
constexpr const char* kScenesWithoutRest[] = {"VideoScene",    "LoadingScene",      "LaunchScene",
                                              "CupScene",      "ShareScene",        "SingleVideoScene",
                                              "SplashAdScene", "AndroidStartScene", "OpenVideoScene"};
constexpr const char* kScenesWithoutBackButton[] = {"MainScene", "ExamListScene", "ReadListScene", "SpellListScene",
                                                    "WriteListScene"};

bool IsAmong(const std::string& scene, std::span<const char* const> prefixes) {
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return scene.starts_with(prefix); });
}

/// Never negative, even when the clock was put back.
int64_t SecondsSince(int64_t moment) { return std::max<int64_t>(calendar::UnixSeconds() - moment, 0); }

std::string CompleteDayKey() {
    return "UserDefaultKey_LastCompleteDay_" + std::to_string(server::Membership::Instance().UserId());
}

}  // namespace

using server::DataConverter;

StudyTimeService::StudyTimeService()
    : lastPlayDay(Preferences::GetInt(UserDefaultKey::LastPlayDay)),
      totalPlayTime(Preferences::GetInt(UserDefaultKey::TotalPlayTime)),
      beginTime(calendar::UnixSeconds()),
      inRest(Preferences::GetInt(UserDefaultKey::InRest) == 1),
      beginRestTime(beginTime) {
    if (!inRest) return;
    // Saved without an offset, so in the hour that the clocks go back the text names two moments.
    const auto saved =
        DataConverter::StringToPastDateTime(Preferences::GetString(UserDefaultKey::BeginRestTime), kTimePattern);
    if (saved) beginRestTime = *saved;
    // An earlier rest goes on only if its start could be read and no more than 300 seconds have
    // passed since. Otherwise the next line clears the flag, in the preferences too, so that play
    // counts again. `beginRestTime` must be set before this test, which reads it.
    catchUpRest = saved && !IsRestOver();
    SetInRest(catchUpRest);
}

void StudyTimeService::BeginPlay() {
    // `ResetPlayTime` sets `beginTime` when the rest ends, so nothing is lost by leaving here.
    if (inRest) return;
    beginTime = calendar::UnixSeconds();
    const int today = calendar::Now().dayOfYear;
    if (today == lastPlayDay) return;
    lastPlayDay = today;
    totalPlayTime = 0;
    // Saved together, or after a crash yesterday's count would pass for today's.
    Preferences::SetInt(UserDefaultKey::LastPlayDay, lastPlayDay);
    Preferences::SetInt(UserDefaultKey::TotalPlayTime, totalPlayTime);
}

void StudyTimeService::PausePlay() {
    if (inRest) return;
    // `beginTime` stays where it was, so this stretch is now in both parts of the sum that
    // `CheckPlayTime` builds. No check may run until the next `BeginPlay`.
    totalPlayTime += static_cast<int>(SecondsSince(beginTime));
    Preferences::SetInt(UserDefaultKey::TotalPlayTime, totalPlayTime);
}

void StudyTimeService::CheckPlayTime() {
    if (!inRest) {
        // With 7000 seconds saved and 201 since `beginTime`, the sum of 7201 is over 7200 and a
        // rest is due; exactly 7200 is not enough. In a scene that bars the rest it stays due, and
        // a later call tries again.
        if (SecondsSince(beginTime) + totalPlayTime > kAllowanceSeconds && CheckCanRestScene()) BeginRest();
    } else if (!catchUpRest) {
        if (IsRestOver()) ResetPlayTime();
    } else if (CheckCanRestScene()) {
        // A rest from an earlier run is shown first, and only later calls test whether it is over.
        // It therefore appears even if its time ran out while the open scene barred it.
        Scene::Load(kRestScene);
        catchUpRest = false;
    }
}

void StudyTimeService::BeginRest() {
    beginTime = beginRestTime = calendar::UnixSeconds();
    totalPlayTime = 0;
    Preferences::SetInt(UserDefaultKey::TotalPlayTime, totalPlayTime);
    SetInRest(true);
    Preferences::SetString(UserDefaultKey::BeginRestTime, DataConverter::DateTimeToString(beginRestTime, kTimePattern));

    // The scene's name and the button's state must be read before the button is hidden and the
    // rest scene loaded, because `ResetPlayTime` restores both from here.
    preSceneName = Scene::Name();
    GameManager& manager = GameManager::EnsureExists();
    hadBackButton = manager.GetIsShowStatus();
    manager.HideBtnBack();
    Scene::Load(kRestScene);
}

bool StudyTimeService::IsRestOver() const { return SecondsSince(beginRestTime) > kRestSeconds; }

void StudyTimeService::ResetPlayTime() {
    // Play counts from this moment, so the rest itself does not use up the allowance.
    beginTime = calendar::UnixSeconds();
    SetInRest(false);
    // A rest from an earlier run has no scene to return to, so it ends in the main scene.
    if (preSceneName.empty()) return ApplicationUtil::GoMainScene(false);
    Scene::Load(preSceneName);
    // A screen with a back button of its own must not get the lessons' one on top of it.
    if (hadBackButton && !IsAmong(preSceneName, kScenesWithoutBackButton)) GameManager::Instance()->ShowBtnBack();
}

void StudyTimeService::SetInRest(bool resting) {
    inRest = resting;
    Preferences::SetInt(UserDefaultKey::InRest, resting ? 1 : 0);
}

bool StudyTimeService::CheckCanRestScene() const { return !IsAmong(Scene::Name(), kScenesWithoutRest); }

void StudyTimeService::SetLastCompleteTime() {
    lastCompleteDay = calendar::Now().dayOfYear;
    Preferences::SetInt(CompleteDayKey(), lastCompleteDay);
}

bool StudyTimeService::IsCompleteOnce() {
    // Read again on each call, since the key changes with the user.
    lastCompleteDay = Preferences::GetInt(CompleteDayKey());
    return lastCompleteDay == calendar::Now().dayOfYear;
}

}  // namespace pomari::shell
