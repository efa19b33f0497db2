// Takes over a text as the host's start-up data, as the entry scene does, and saves what it stored.

#include <cstdint>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_engine.h"
#include "shell/android_bridge_behaviour.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pomari;
    fuzz::StartEngine();
    static shell::AndroidBridgeBehaviour& bridge =
        SceneObject::Create("AndroidStart").Add<shell::AndroidBridgeBehaviour>();

    // The empty text would ask the host, and there is none.
    if (size == 0) return 0;
    bridge.SetUserInfo(std::string(reinterpret_cast<const char*>(data), size));
    Preferences::Save();
    return 0;
}
