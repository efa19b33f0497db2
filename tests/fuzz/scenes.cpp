// Reads a text as a scene or template file, with the built-in assets to refer to, and makes its objects asleep.

#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "fuzz/accepts.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pomari;
    fuzz::StartEngine();
    // Below an inactive object every field is set, but no component is created or started.
    static SceneObject& asleep = []() -> SceneObject& {
        SceneObject& holder = SceneObject::Create("Asleep");
        holder.SetActive(false);
        return holder;
    }();

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Template> objects;
    if (!fuzz::Accepts<Error>([&] { objects = Template::Decode({*resources::Source(), "fuzz", text}); })) return 0;
    objects->Instantiate(&asleep);
    // The assets that a template refers to stay loaded while it lives, and loading them is most of the work.
    static std::array<std::shared_ptr<Template>, 256> recent;
    static size_t next = 0;
    recent[next++ % recent.size()] = objects;

    for (const Handle<SceneObject>& object : asleep.Children()) object->Destroy();
    Scene::ApplyDeferredChanges();
    return 0;
}
