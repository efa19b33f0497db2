/*
 * Runs the program, and if wanted a server, as separate processes on files in one temporary
 * folder. `config` is edited in memory and written out at each start, so a change reaches only
 * what is started afterwards. A server must therefore be started before the launch that is to use
 * it.
 */
#include "support/journey_test.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "support/scripted_server.h"

namespace pomari::test {

JourneyTest::JourneyTest()
    : config(ParseJson(files::Read(application::ProgramFolder() + "/config/sample.json").value())) {
    UseServerAt(ScriptedServer::RefusingUrl());
}

void JourneyTest::UseServerAt(const std::string& address) {
    config["settings"]["ApiHost"] = address;
    config["settings"]["ApiEnglishHost"] = address + "english/";
    config["settings"]["CommonHost"] = address + "common/api/";
}

void JourneyTest::StartServer(const std::string& program) {
    server.emplace(std::vector<std::string>{program.empty() ? application::ProgramFolder() + "/pomari-server" : program,
                                            "--config", WriteConfig(), "--data-dir", folder / "server", "--port", "0"});
    // With port 0 the system picks the port, so the address is known only from the first line the
    // server prints. Reading it also waits for the server to get that far.
    const std::string line = server->ReadLine().value();
    UseServerAt(line.substr(line.find("http://")));
}

void JourneyTest::Launch(std::vector<std::string> options) {
    options.insert(options.end(), {"--config", WriteConfig()});
    app.emplace(folder / "data", options, errorFile);
}

void JourneyTest::LaunchToHome(std::vector<std::string> options) {
    Launch(std::move(options));
    app->WaitForScene("SchoolScene");
}

void JourneyTest::Quit(size_t seen) {
    const std::vector<std::string> errors = app->Errors();
    // The minimum keeps the range valid when fewer errors exist than were seen. The errors are
    // asked for before "quit", while the app can still answer.
    EXPECT_THAT(std::vector(errors.begin() + std::min(seen, errors.size()), errors.end()), testing::IsEmpty());
    app->Ask("quit");
    EXPECT_EQ(app->process.Wait(), 0);
}

Json JourneyTest::Preference(const std::string& key) const {
    return ParseJson(files::Read(folder / "data/preferences.json").value())[key];
}

}  // namespace pomari::test
