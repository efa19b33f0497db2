#pragma once

#include <string>

#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// The state that the recommendation screens hand on, and their questions to the host.
class AppRecommendHelper {
public:
    /// Makes a subject the one that is being recommended.
    static void Choose(AppRecommendType subject);
    /// Starts the trial lesson of `appType`, whose package must be unpacked.
    static void LoadFirstScene();
    /// Ends a finished trial lesson: releases it and returns to the carousel, behind the subject's cover.
    static void Complete();

    /// Asks the host about every app of the family. The answers go to the `GameManager`.
    static void InitAppInstallStatus();
    /// The answer goes to `BackIsInstallation` of the named scene object.
    static void InitAppInstallStatus(AppRecommendType subject, const std::string& receiverName);
    /// Has the host open the app, or its download page.
    static void GoToApp(AppRecommendType subject);
    /// Whether this device offers the way to more apps.
    static bool IsRobotNeedMoreApp();

    /// The subject that is being recommended, and the level id of its trial lesson.
    static inline AppRecommendType appType = AppRecommendType::Spell;
    static inline int LevelId = 0;
    /// The scene to which the recommendation screens return.
    static inline std::string BackScene;
};

}  // namespace pomari::promotion
