/*
 * Prepares an engine test that talks to a server, with helpers to sign in, run routines and wait
 * for replies. The constructor aims the API settings at the scripted server, and UseLocalServer
 * aims them at a real one later, both through UseServerAt. That method writes the settings first
 * and has AppConst load them last, so that it sees the new addresses.
 */
#include "support/server_test.h"

#include "engine/core/dispatcher.h"
#include "engine/core/format.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"
#include "server/app_const.h"
#include "server/membership.h"
#include "server/records/user_info.h"

namespace pomari::test {
namespace {

constexpr const char* kChannelTag = "sample_channel_tag_local_only_01";
constexpr const char* kCommonSecret = "sample_common_secret_local_only1";

}  // namespace

ServerTest::ServerTest() {
    packages::PathHelper::InitPath();
    UseServerAt(scripted.Url());
}

void ServerTest::UseServerAt(const std::string& address) {
    auto& settings = application::Current().settings;
    settings["ApiHost"] = address;
    settings["ApiEnglishHost"] = address + "english/";
    settings["CommonHost"] = address + "common/api/";
    settings["ChannelTag"] = kChannelTag;
    settings["CommonSecret"] = kCommonSecret;
    server::AppConst::LoadSettings();
}

void ServerTest::UseLocalServer() {
    // emplace destroys a server that is already there before it builds the next, so two never
    // share serverData, and the new one finds the files that the old one left.
    localServer.emplace(local_server::Options{.dataFolder = serverData.Path(),
                                              .contentFolder = content.Path(),
                                              .channelTags = {kChannelTag},
                                              .commonSecret = kCommonSecret,
                                              .print = [this](const std::string& line) {
                                                  const std::lock_guard lock(printedMutex);
                                                  printed += line + "\n";
                                              }});
    UseServerAt(localServer->Address());
}

std::string ServerTest::Printed() {
    const std::lock_guard lock(printedMutex);
    return printed;
}

void ServerTest::SignIn(int userId) {
    server::UserInfo user;
    user.UserId = userId;
    user.UserToken = kToken;
    server::Membership::Instance().SetUserInfo(user);
}

// The data goes in as it stands, so a JSON string must bring its own quotes: [1] gives
// {"err_code":0,"data":[1]}.
std::string ServerTest::Success(std::string_view dataJson) { return Format(R"({{"err_code":0,"data":{}}})", dataJson); }

std::string ServerTest::Saved(std::string_view name) const {
    return files::Read(dataFolder / name).value_or("(missing)");
}

void ServerTest::Run(Routine routine) {
    const RoutineHandle running = routines::Start(owner, std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
}

void ServerTest::Settle() {
    // A reply that came within the frame of its request reaches its routine in the next one.
    do {
        // If StepUntil gives up, the assertion marks the test as failed and leaves Settle, but the
        // calling test runs on.
        ASSERT_TRUE(StepUntil([] { return !Activity::Any(); }));
        Step();
    } while (Activity::Any());
}

}  // namespace pomari::test
