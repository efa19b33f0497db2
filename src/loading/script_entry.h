#pragma once

#include <array>
#include <string_view>

namespace pomari::loading {

/// A method that a level script may have, and that its adaptor forwards to it.
struct ScriptEntry {
    enum class Source {
        Adaptor,  ///< The adaptor raises it, from one of its own callbacks or on behalf of the proxy.
        Message,  ///< A message of that name to the object raises it.
    };

    const char* name;
    int parameterCount = 0;
    Source source = Source::Adaptor;
};

constexpr auto kScriptEntries = [] {
    constexpr auto kMessage = ScriptEntry::Source::Message;
    return std::to_array<ScriptEntry>({
        {"ParamsLoaded", 2},
        {"OnCreate"},
        {"OnStart"},
        {"OnFrame"},
        {"OnLateFrame"},
        {"OnFixedStep"},
        {"OnDisable"},
        {"OnDestroy"},
        {"OnFocus", 1},
        {"OnPause", 1},
        {"OnQuit"},
        {"OnChildrenChanged"},
        {"OnParentChanged"},

        {"OnEnterTrigger2D", 1},
        {"OnStayInTrigger2D", 1},
        {"OnExitTrigger2D", 1},
        {"OnEnterTrigger3D", 1},
        {"OnStayInTrigger3D", 1},
        {"OnExitTrigger3D", 1},
        {"OnContactBegin2D", 1},
        {"OnContactStay2D", 1},
        {"OnContactEnd2D", 1},
        {"OnContactBegin3D", 1},
        {"OnContactStay3D", 1},

        {"OnPress"},
        {"OnDrag"},
        {"OnRelease"},
        {"OnTap"},
        {"OnPointerEnter"},
        {"OnPointerOver"},
        {"OnPointerExit"},

        {"AnimationEvent1"},
        {"AnimationEvent2"},
        {"AnimationEvent3"},
        {"AnimationEvent4", 1},
        {"AnimationEvent5", 1},
        {"AnimationEvent6", 1},
        {"InvokeMethod1", 0, kMessage},
        {"InvokeMethod2", 0, kMessage},
        {"InvokeMethod3", 0, kMessage},
        {"OnTweenComplete", 1, kMessage},
        {"OnTweenUpdate", 1, kMessage},

        {"OnEnterView"},
        {"OnLeaveView"},
        {"OnBeforeCulling"},
        {"OnBeforeDrawing"},
        {"OnDrawPass"},
        {"OnAfterDrawing"},

        // The engine has nothing that sends these: no inverse kinematics, no motion that an animation hands to its
        // object's scripts, no network layer, character controller, immediate-mode interface, editor, joints, or
        // particles that collide. A message of the name still reaches the script.
        {"OnInverseKinematics", 1, kMessage},
        {"OnMovedByAnimation", 0, kMessage},
        {"OnServerConnected", 0, kMessage},
        {"OnServerStarted", 0, kMessage},
        {"CharacterHit", 1, kMessage},
        {"OnImmediateInterface", 0, kMessage},
        {"OnEditorDraw", 0, kMessage},
        {"OnEditorDrawSelected", 0, kMessage},
        {"OnJointBroken3D", 1, kMessage},
        {"OnJointBroken2D", 1, kMessage},
        {"OnParticleHit", 1, kMessage},
        {"OnParticleSignal", 0, kMessage},
    });
}();

/// A row of the table. A name is looked up while compiling, and a wrong one does not compile.
struct ScriptEntryId {
    explicit constexpr ScriptEntryId(size_t row) : row(row) {}
    consteval ScriptEntryId(const char* name) {
        while (std::string_view(kScriptEntries.at(row).name) != name) ++row;
    }

    size_t row = 0;
};

}  // namespace pomari::loading
