// What level scripts can use of the engine besides its components, which declare themselves.

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/hit_test.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace pomari {
namespace {

// These hold no data. They give `Registration` a type for each group of static functions and
// properties that has no C++ class here.
struct Chance {};
struct GameTime {};
struct Keyboard {};
struct Log {};
struct Pointer {};
struct Resources {};
struct Routines {};
struct Screen {};

/// The scheduler's side of a C# iterator. `step` reads as empty, and so as false, once its domain has retired.
Routine RunSteps(Callback<bool()> step, Action dispose) {
    // Lives in the coroutine's frame, so the iterator is disposed of when the steps run out, when
    // a step throws, and when the routine is destroyed while it waits. The guard is there because
    // an exception leaving a destructor would end the program.
    struct Disposal {
        Action dispose;
        ~Disposal() { Guard(dispose); }
    } const disposal{std::move(dispose)};
    while (step()) co_await NextFrame();
}

const Registration<Routines> kRoutines("<Routines>", [](auto& type) {
    // The routine can outlive this call, so it takes both callbacks by value and its frame owns
    // them. The script gets no handle back, just whether the routine is still running after the
    // start.
    type.Function("Start", [](Component& host, Callback<bool()> step, Action dispose) {
        return host.StartRoutine(RunSteps(std::move(step), std::move(dispose))).IsRunning();
    });
});

const Registration<Log> kLog("Log", [](auto& type) {
    type.Function("Info", [](std::string text) { log::Write(LogType::Log, std::move(text)); }, {"text"});
    type.Function("Warning", [](std::string text) { log::Write(LogType::Warning, std::move(text)); }, {"text"});
    type.Function("Error", [](std::string text) { log::Write(LogType::Error, std::move(text)); }, {"text"});
});

// Only `scale` is given a setter. The two clocks are narrowed to float, which grows coarser with
// time: from 131072 seconds, about 36 hours, neighbouring values are 1/64 second apart.
const Registration<GameTime> kGameTime("GameTime", [](auto& type) {
    type.StaticProperty("delta", &game_time::Delta)
        .StaticProperty("tick", [] { return game_time::kTick; })
        .StaticProperty("now", [] { return static_cast<float>(game_time::Now()); })
        .StaticProperty("unscaledNow", [] { return static_cast<float>(game_time::UnscaledNow()); })
        .StaticProperty("frame", [] { return static_cast<int>(game_time::Frame()); })
        .StaticProperty("scale", &game_time::Scale, &game_time::SetScale);
});

template <class Number>
Number Between(Number low, Number high) {
    // Written as a negation so that a NaN bound is refused too, since it compares false with
    // everything. Equal bounds pass; 5 and 2 throw.
    if (!(low <= high)) throw Error("There is no number from {} to {}", low, high);
    return random::Between(low, high);
}

const Registration<Chance> kChance("Chance", [](auto& type) {
    type.Function("Between", &Between<int>, {"low", "high"}).Function("Between", &Between<float>, {"low", "high"});
});

const Registration<Scene> kScene("Scene", [](auto& type) {
    type.StaticProperty("name", &Scene::Name).Function("Load", &Scene::Load, {"name"});
});

const Registration<Screen> kScreen("Screen", [](auto& type) {
    type.StaticProperty("width", &screen::Width).StaticProperty("height", &screen::Height);
});

// Each read of `isOverInterface` makes a new `HitTest` and asks it about the pointer's position at
// that moment.
const Registration<Pointer> kPointer("Pointer", [](auto& type) {
    type.StaticProperty("wasPressed", &pointer::WasPressed)
        .StaticProperty("isHeld", &pointer::IsHeld)
        .StaticProperty("wasReleased", &pointer::WasReleased)
        .StaticProperty("position", &pointer::Position)
        .StaticProperty("isOverInterface", [] { return bool(HitTest().InterfaceAt(pointer::Position())); });
});

const Registration<Keyboard> kKeyboard("Keyboard", [](auto& type) {
    type.StaticProperty("wasBackPressed", &keyboard::WasBackPressed).StaticProperty("typed", &keyboard::Typed);
});

// A script names the class at run time, so the asset kind comes from `type` instead of a template
// argument as in `resources::Load`.
std::shared_ptr<Asset> LoadResource(const TypeInfo& type, const std::string& path) {
    return resources::Source()->Load(type.RequireAssetKind(), path);
}

const Registration<Resources> kResources("Resources",
                                         [](auto& type) { type.Function("Load", &LoadResource, {"type", "path"}); });

// The lambda returns by value, so a script gets a copy of the name and cannot rename the asset
// through it.
const Registration<Asset> kAsset("Asset",
                                 [](auto& type) { type.Property("name", [](Asset& asset) { return asset.name; }); });

// Objects in one source file are initialised from top to bottom, so `Asset` is registered before
// the types that name it as their base.
const Registration<TextAsset, Asset> kTextAsset("TextAsset", [](auto& type) {
    type.Property("text", [](TextAsset& asset) { return asset.text; });
});

const Registration<Texture, Asset> kTexture("Texture", [](auto& type) { type.Property("size", &Texture::Size); });

const Registration<Sprite, Asset> kSprite("Sprite", [](auto& type) {
    type.Property("size", &Sprite::Size).Field("pivot", &Sprite::pivot).Property("texture", [](Sprite& sprite) {
        return sprite.texture;
    });
});

const Registration<Material, Asset> kMaterial("Material");

const Registration<AudioClip, Asset> kAudioClip("AudioClip",
                                                [](auto& type) { type.Property("length", &AudioClip::Length); });

const Registration<Template, Asset> kTemplate("Template", [](auto& type) {
    // A pointer to a method carries no default arguments, so they are given again here and must be
    // kept in step with template.h.
    type.Method("Instantiate", &Template::Instantiate, {{"parent", nullptr}, {"name", ""}});
});

}  // namespace
}  // namespace pomari
