/*
 * Runs the built program as a child process and judges it from outside: by the lines it prints,
 * its answers on the drive channel, its exit status and the files it writes. The first test starts
 * it with one bad option at a time; the others use DrivenApp, which sends a command and reads the
 * answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/application.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "support/driven_app.h"
#include "support/temp_folder.h"

namespace pomari {
namespace {

using test::ChildProcess;

TEST(ProgramTest, ABadOptionOrConfigurationIsOneLineThatNamesThePlaceAndStatusTwo) {
    const test::TempFolder folder;
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"--colour", "red", "--colour"},
        {"--size", "800", "--size"},
        {"--size", "0x720", "--size"},
        {"--scene", "Nowhere", "Nowhere"},
        {"--config", folder / "absent.json", "absent.json: cannot be read"},
        {"--config", folder.Write("a.json", "{\n,}"), "a.json: parse error at line 2"},
        {"--config", folder.Write("b.json", R"({"network": "wifi"})"), "b.json: network: expected"},
        {"--config", folder.Write("c.json", R"({"settings": {"ApiHost": "x"}})"),
         "c.json: settings: ApiHost: expected"},
        {"--config", folder.Write("d.json", "{}"), "d.json: settings: ApiHost is missing"},
    };
    for (const auto& [option, value, message] : cases) {
        // Errors are read along with the normal output, so the checks below see a message on
        // either stream.
        ChildProcess program(
            {application::ProgramFolder() + "/pomari", "--drive", "--data-dir", folder / "data", option, value},
            ChildProcess::Errors::WithOutput);
        EXPECT_THAT(program.ReadLine().value_or(""), testing::HasSubstr(message));
        // A second line, such as a stack trace or a follow-up error, would fail here.
        EXPECT_FALSE(program.ReadLine());
        EXPECT_EQ(program.Wait(), 2);
    }
}

TEST(ProgramTest, TheDriveChannelAnswersEveryLineAndEndsCleanly) {
    const test::TempFolder folder;
    test::DrivenApp app(folder / "data", {"--size", "1024x768"});
    EXPECT_EQ(app.Step(), "AndroidStartScene");
    EXPECT_FALSE(app.Find("Main Camera").is_null());
    for (const char* bad :
         {"", "dance", "step", "step -1", "down 1", "key home", "send GameManager", "shot /proc/x.png"}) {
        // Each bad command needs an answer, or Ask would get out of step with the channel, and the
        // program must live on for the next.
        EXPECT_TRUE(app.Ask(bad).contains("error")) << bad;
    }

    // The space in the name shows that the path is the whole rest of the line.
    app.Ask("shot " + (folder / "a shot.png"));
    EXPECT_EQ(Bitmap::Decode(files::Read(folder / "a shot.png").value()).height, 768);
    // Refused commands are not to be counted among the app's own errors.
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
    app.Ask("quit");
    EXPECT_EQ(app.process.Wait(), 0);
}

TEST(ProgramTest, ASignalEndsADrivenApp) {
    const test::TempFolder folder;
    test::DrivenApp app(folder / "data");
    // An answered step proves that the program is up before the signal is sent.
    app.Step();
    app.process.Signal(SIGTERM);

    // No further line comes: the output has ended.
    EXPECT_FALSE(app.process.ReadLine());
}

}  // namespace
}  // namespace pomari
