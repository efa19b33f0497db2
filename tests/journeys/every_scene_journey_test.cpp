/*
 * Launches the program once for each scene in the assets folder and waits until it offers a
 * button. A new scene file is covered without a change here, as the list is read from disk.
 */
#include <algorithm>
#include <filesystem>

#include "engine/platform/application.h"
#include "support/journey_test.h"

namespace pomari {
namespace {

constexpr int kShares = 4;

/// Each case takes a share of the scenes, so that they run side by side.
class EverySceneJourney : public test::JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(EverySceneJourney, OpensWithoutAnErrorAndOffersAWayOn) {
    std::vector<std::string> scenes;
    for (const auto& file : std::filesystem::directory_iterator(application::ProgramFolder() + "/assets/Scenes")) {
        scenes.push_back(file.path().stem());
    }
    // Each case lists the folder for itself, in an order that the standard leaves open. Without
    // sorting, the shares could overlap or miss scenes.
    std::ranges::sort(scenes);
    StartServer();
    // With four shares, case 1 takes scenes 1, 5, 9 and so on.
    for (size_t index = GetParam(); index < scenes.size(); index += kShares) {
        SCOPED_TRACE(scenes[index]);
        Launch({"--scene", scenes[index]});
        app->WaitUntil([&] { return app->Step() != "AndroidStartScene"; }, "the end of start-up");
        app->Step(30);
        const auto hasButton = [&] {
            return std::ranges::any_of(app->Ask("tree")["objects"], [](const Json& object) {
                const std::string path = object["path"];
                // A button counts only if it can be tapped now.
                return object.contains("tap") && (path.find("/btn") != path.npos || path.ends_with("/close"));
            });
        };
        app->WaitUntil(hasButton, "a button");
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EverySceneJourney, testing::Range(0, kShares));

}  // namespace
}  // namespace pomari
