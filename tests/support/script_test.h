#pragma once

#include "support/engine_test.h"

namespace pomari::test {

/// A running engine in which C# is compiled and run as a level's assembly.
class ScriptTest : public EngineTest {
protected:
    ScriptTest();
    ~ScriptTest() override;

    /// Gives the assembly's path. The source may use the usual namespaces, and `Test.Note(...)` to add to `notes`.
    std::string Compile(std::string_view source);
    /// Runs the C# compiler, and throws with its output when that fails.
    static void RunCompiler(const std::string& arguments);
    /// Gives the text of the failure message, or the empty text after the success message.
    std::string Load(const std::string& path);
    void CompileAndLoad(std::string_view source) { ASSERT_EQ(Load(Compile(source)), ""); }
    /// A new object with a proxy for a script class.
    static Handle<SceneObject> Attach(const std::string& className, Handle<SceneObject> object = {});

    /// What the scripts have noted since the last call.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    TempFolder buildFolder;

private:
    std::vector<std::string> notes;
    int assemblyCount = 0;
};

}  // namespace pomari::test
