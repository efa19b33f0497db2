#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace pomari {
namespace {

using test::ChildProcess;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSampleAddress = "http://127.0.0.1:8642/";
constexpr int kFramesPerLook = 6;
constexpr int kMostLooks = 600;

/// `scripts/run` as a parent starts it, driven so that the test can end it.
class RunScriptTest : public testing::Test {
protected:
    void SetUp() override {
        // The script builds and starts the programs of this one folder.
        if (!std::filesystem::equivalent(application::ProgramFolder(), POMARI_SOURCES "/build")) {
            GTEST_SKIP() << "scripts/run starts the programs in " POMARI_SOURCES "/build only";
        }
    }

    /// A copy of the sample configuration whose addresses start with `host`, which opens the first subject's levels.
    std::string Config(const std::string& host) const {
        Json config = ParseJson(files::Read(application::ProgramFolder() + "/config/sample.json").value());
        for (auto& [name, value] : config["settings"].items()) {
            const std::string text = value;
            if (text.starts_with(kSampleAddress)) value = host + text.substr(std::string_view(kSampleAddress).size());
        }
        config["category_id"] = 1;
        return folder.Write("config.json", config.dump(2));
    }

    /// Steps the app until the first level of the list shows its title, and gives that; the placeholder if it never
    /// does.
    std::string FirstTitle(ChildProcess& run) const {
        for (int look = 0; look < kMostLooks; ++look) {
            run.WriteLine(Format("step {}", kFramesPerLook));
            run.WriteLine("tree");
            const auto step = run.ReadLine();
            const auto tree = run.ReadLine();
            if (!step || !tree) break;
            const Json objects = ParseJson(*tree)["objects"];
            for (const Json& object : objects) {
                if (object["path"].get<std::string>().ends_with("LevelItem1/btnItem/Board/Text")) {
                    if (object.value("text", "") != kPlaceholder) return object["text"];
                }
            }
        }
        return kPlaceholder;
    }

    std::string Log(const std::string& name = "log") const { return files::Read(folder / name).value_or(""); }

    std::string HeldPort() const {
        const std::string url = holder.Url();
        const size_t colon = url.rfind(':') + 1;
        return url.substr(colon, url.size() - colon - 1);
    }

    /// What a level of the list shows until the server has named it.
    static constexpr const char* kPlaceholder = "敬请期待";

    const test::TempFolder folder;
    /// Another program on a port, which answers every request with 404 as any web server would.
    const test::ScriptedServer holder;
};

// One test for both, since each run builds in the same folder.
TEST_F(RunScriptTest, TakesAFreePortWhenAnotherProgramHoldsTheLocalServersOneButLeavesOtherServersAlone) {
    const std::string config = Config(holder.Url());
    const std::string written = files::Read(config).value();
    ChildProcess run({POMARI_SOURCES "/scripts/run", "--drive", "--data-dir", folder / "data", "--config", config},
                     ChildProcess::Errors::IntoFile, folder / "log");

    const Json catalogue = ParseJson(files::Read(application::ProgramFolder() + "/content/catalogue.json").value());
    std::string first;
    for (const Json& level : catalogue["levels"]) {
        if (level["category_id"] == 1) {
            first = level["name"];
            break;
        }
    }
    EXPECT_EQ(FirstTitle(run), first) << Log();
    run.WriteLine("quit");
    EXPECT_EQ(run.Wait(), 0) << Log();

    EXPECT_THAT(Log(), HasSubstr(Format("port {} is taken, so the local server listens on port", HeldPort())));
    EXPECT_THAT(holder.Requests(), testing::IsEmpty());
    EXPECT_EQ(files::Read(config), written);

    // An address that no one answers, on the port that the local server would listen on.
    const std::string other = Config(Format("http://192.0.2.1:{}/", HeldPort()));
    ChildProcess otherRun(
        {POMARI_SOURCES "/scripts/run", "--drive", "--data-dir", folder / "other-data", "--config", other},
        ChildProcess::Errors::IntoFile, folder / "other-log");
    otherRun.WriteLine("step 10");
    EXPECT_THAT(otherRun.ReadLine(), testing::Optional(HasSubstr("scene"))) << Log("other-log");
    otherRun.WriteLine("quit");
    EXPECT_EQ(otherRun.Wait(), 0) << Log("other-log");
    EXPECT_THAT(Log("other-log"), HasSubstr("pomari-server: Cannot listen on port"));
    EXPECT_THAT(Log("other-log"), Not(HasSubstr("is taken")));
}

}  // namespace
}  // namespace pomari
