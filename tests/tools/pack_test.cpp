/*
 * Runs the `pomari-pack` program on a small level folder and checks its exit status and first line
 * of output, first for a folder that it accepts and then with one source file added at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/application.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace pomari {
namespace {

using test::ChildProcess;

TEST(PackTest, AFolderThatStillHoldsRecipesOrDrawingsIsRefusedByName) {
    const test::TempFolder folder;
    folder.Write("level/dll/Level.cs", "public class Level {}");
    folder.Write("level/resource_android/scene_1/Scenes/scene_1.json", "{}");
    const auto pack = [&] {
        ChildProcess packer({application::ProgramFolder() + "/pomari-pack", folder / "level", folder / "out"},
                            ChildProcess::Errors::WithOutput);
        const std::string line = packer.ReadLine().value_or("");
        return std::pair(packer.Wait(), line);
    };
    // The accepted folder gives a file name of 28 characters before `.zip`.
    EXPECT_THAT(pack(), testing::Pair(0, testing::MatchesRegex("[-_A-Za-z0-9]{28}\\.zip")));

    const std::pair<const char*, const char*> sources[] = {
        {"level/resource_android/levelresources/Assets/Resources/Sprites/apple.svg", "<svg/>"},
        {"level/Video/videos.py", "def build(out): pass"}};
    for (const auto& [name, text] : sources) {
        const std::string path = folder.Write(name, text);
        // `substr(6)` drops "level/", as the message names the file relative to the packed folder:
        // "Video/videos.py is a source".
        EXPECT_THAT(pack(), testing::Pair(1, testing::HasSubstr(std::string(name).substr(6) + " is a source")));
        // Removed so that the next case is refused for its own file.
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace pomari
