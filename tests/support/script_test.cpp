/*
 * Compiles C# source with the mcs command, loads the result as a level's assembly and collects
 * what the scripts write. Scripts report through the engine's log, where a hook picks out the
 * lines with the note prefix. The usual order is Compile, Load and then Attach, which puts a
 * script class on an object.
 */
#include "support/script_test.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/log.h"
#include "engine/script/managed_domain.h"
#include "engine/script/script_domain.h"
#include "loading/app_domain_bll.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "loading/script_proxy_behaviour.h"

namespace pomari::test {
namespace {

using namespace loading;

constexpr std::string_view kNotePrefix = "note: ";
// There is no line break in this text, so line numbers in compiler errors are those of the test's
// own source. Since it ends with a class, the source after it cannot add using directives at its
// top.
constexpr std::string_view kPrelude =
    "using System; using System.Collections; using System.Collections.Generic; using System.Linq; using Pomari;"
    "static class Test { public static void Note(params object[] parts) {"
    "  Log.Info(\"note: \" + string.Join(\" \", parts.Select(part => part == null ? \"null\" : part.ToString())));"
    "} }";

}  // namespace

ScriptTest::ScriptTest() {
    log::Hook().Add({&owner, [this](const LogEntry& entry) {
                         if (entry.text.starts_with(kNotePrefix))
                             notes.push_back(entry.text.substr(kNotePrefix.size()));
                     }});
}

ScriptTest::~ScriptTest() {
    // The engine is reset by hand because a base class's members outlive this body; otherwise the
    // AppDomainBll instance would go first.
    engine.reset();
    AppDomainBll::DestoryInstance();
}

std::string ScriptTest::Compile(std::string_view source) {
    // A numbered folder for each compilation keeps earlier assemblies in place although all have
    // the same file name: "1/ZuvProject.dll", then "2/ZuvProject.dll".
    const std::string file = Format("{}/Level.cs", ++assemblyCount);
    buildFolder.Write(file, std::string(kPrelude) + std::string(source));
    const std::string assembly = Format("{}/{}/ZuvProject.dll", buildFolder.Path(), assemblyCount);
    RunCompiler(Format("'-r:{}' '-out:{}' '{}/{}'", ScriptDomain::LibraryFile(), assembly, buildFolder.Path(), file));
    return assembly;
}

void ScriptTest::RunCompiler(const std::string& arguments) {
    FILE* compiler = popen(("mcs -target:library -codepage:utf8 " + arguments + " 2>&1").c_str(), "r");
    std::string output;
    // The output is read to its end before pclose, as the compiler could otherwise block on a full
    // pipe. `c` is an int so that EOF differs from the byte 0xFF.
    for (int c; (c = std::fgetc(compiler)) != EOF;) output += static_cast<char>(c);
    if (pclose(compiler) != 0) throw Error(output);
}

std::string ScriptTest::Load(const std::string& path) {
    Object listener;
    std::optional<std::string> outcome;
    // Serves both messages: success passes no second argument, so the outcome becomes the empty
    // text.
    const auto hear = [&](const std::string& loaded, const std::string& failure = {}) {
        EXPECT_EQ(loaded, path);
        outcome = failure;
    };
    Messenger<std::string>::AddListener(MsgConst::LoadAssemblyComplete, {&listener, hear});
    Messenger<std::string, std::string>::AddListener(MsgConst::LoadAssemblyFail, {&listener, hear});
    // As a level's load does, and with the time that the loading screen gives it, so that scripts run in a domain
    // that was made and compiled ahead, as they do in the app. No frame passes meanwhile, for the scripts of a
    // domain that this load replaces.
    ScriptDomain::Prepare();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ManagedDomain::IsMadeAhead() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ManagedDomain::IsMadeAhead());
    routines::Start(owner, AppDomainBll::getInstance().LoadAssembly(path));
    return StepUntil([&] { return outcome.has_value(); }) ? *outcome : "no message came";
}

Handle<SceneObject> ScriptTest::Attach(const std::string& className, Handle<SceneObject> object) {
    auto proxy = std::make_unique<ScriptProxyBehaviour>();
    // The class name is set before the proxy joins the object, so it is already there when the
    // component is added.
    proxy->scriptName = className;
    return (object ? *object : SceneObject::Create(className)).Add(std::move(proxy)).Owner();
}

}  // namespace pomari::test
