#include "engine/scene/scene.h"

#include <deque>
#include <set>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/side_by_side.h"
#include "engine/registry/type_info.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template.h"

namespace pomari {
namespace {

using Sources = std::vector<std::shared_ptr<AssetSource>>;

/// Threads that decode a scene's pictures, the reading one among them.
constexpr size_t kPictureDecoders = 4;

std::string openScene;
std::deque<Action> deferred;
std::vector<std::weak_ptr<AssetSource>> addedSources;
bool hasUnstarted = false;

/// Where scenes are looked for, the newest source first and the built-in one last.
Sources CurrentSources() {
    Sources sources{resources::Source()};
    std::erase_if(addedSources, [](const auto& source) { return source.expired(); });
    for (const auto& added : addedSources) {
        if (auto source = added.lock()) sources.insert(sources.begin(), std::move(source));
    }
    return sources;
}

void CollectPaths(const Json& json, std::set<std::string>& paths) {
    if (json.is_string()) {
        if (json.get_ref<const std::string&>().find('/') != std::string::npos) paths.insert(json.get<std::string>());
    } else if (json.is_structured()) {
        for (const Json& part : json) CollectPaths(part, paths);
    }
}

/// Decodes the pictures that a scene file names side by side, for its reading to find them decoded: one after another
/// they were most of that reading. Its image fields take them as sprites. Every text with a folder in it is tried,
/// and one that is no picture costs a look-up. The reading itself reports a picture that is damaged.
std::vector<std::shared_ptr<Asset>> DecodePicturesOf(AssetSource& source, const std::optional<std::string>& bytes) {
    const TypeInfo* sprite = TypeInfo::Named("Sprite");
    if (!sprite || !sprite->assetKind || !bytes) return {};
    std::set<std::string> found;
    CollectPaths(ParseJsonOrNull(*bytes, Blueprint::kMaxFileValues), found);
    const std::vector<std::string> paths(found.begin(), found.end());
    std::vector<std::shared_ptr<Asset>> pictures(paths.size());
    SideBySide(paths.size(), kPictureDecoders, [&](size_t index) {
        try {
            pictures[index] = source.Find(*sprite->assetKind, paths[index]);
        } catch (const std::exception&) {
            // The scene's own reading meets it again, and reports it with its place.
            return;
        }
    });
    return pictures;
}

/// Null, after logging why, when the scene cannot be read.
std::shared_ptr<Template> ReadScene(const Sources& sources, const std::string& name) {
    std::shared_ptr<Template> objects;
    const std::string file = "Scenes/" + name + ".json";
    Guard([&] {
        for (const auto& source : sources) {
            // Held while the scene is read: only pictures still in use are handed out again.
            std::vector<std::shared_ptr<Asset>> pictures;
            {
                // Asked for its own file only: its fallback would put the built-in scenes ahead of the other sources.
                // Let go before the reading takes the file again, so that a large scene is held once.
                const std::optional<std::string> bytes = source->Read(file);
                if (!bytes && source != sources.back()) continue;
                pictures = DecodePicturesOf(*source, bytes);
            }
            objects = source->Find<Template>(file);
            if (objects) break;
        }
        if (!objects) throw Error("There is no scene \"{}\"", name);
    });
    return objects;
}

void CollectLive(const SceneObject::Owned& objects, std::vector<Handle<Component>>& live) {
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        for (const auto& component : object->OwnedComponents()) live.emplace_back(component.get());
        CollectLive(object->OwnedChildren(), live);
    }
}

/// Visits the components that are live now, in hierarchy order, skipping those that a visit puts out of play.
template <class Visit>
void ForEachLive(const Visit& visit) {
    std::vector<Handle<Component>> snapshot;
    CollectLive(SceneObject::TopLevel(), snapshot);
    for (const Handle<Component> handle : snapshot) {
        if (Component* component = handle.Get(); component && component->IsLive()) Guard([&] { visit(*component); });
    }
}

int CountObjects(const SceneObject::Owned& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + CountObjects(object->OwnedChildren());
    return count;
}

}  // namespace

void SceneLoad::Cancel() const {
    if (IsDone()) return;
    state->status = Status::Cancelled;
    state->objects.reset();
}

void SceneLoad::ActivateIfReady() const {
    Scene::AtEndOfFrame(Unowned{[state = state] {
        if (state->status != Status::Ready) return;
        state->status = Status::Opened;
        Scene::Open(state->name, *std::exchange(state->objects, nullptr));
    }});
}

const std::string& Scene::Name() { return openScene; }

void Scene::Load(std::string name) {
    AtEndOfFrame(Unowned{[name = std::move(name), sources = CurrentSources()] {
        if (const auto objects = ReadScene(sources, name)) Open(name, *objects);
    }});
}

SceneLoad Scene::LoadAsync(std::string name) {
    const SceneLoad load;
    load.state->name = name;
    dispatcher::RunAsync([load, name = std::move(name), sources = CurrentSources()] {
        dispatcher::QueueOnMainThread([load, objects = ReadScene(sources, name)] {
            if (load.IsDone()) return;
            load.state->status = objects ? SceneLoad::Status::Ready : SceneLoad::Status::Failed;
            load.state->objects = objects;
            load.ActivateIfReady();
        });
    });
    return load;
}

void Scene::AddSource(const std::shared_ptr<AssetSource>& source) { addedSources.push_back(source); }

void Scene::AtEndOfFrame(Action action) { deferred.push_back(std::move(action)); }

int Scene::ObjectCount() { return CountObjects(SceneObject::TopLevel()); }

void Scene::StartComponents() {
    while (std::exchange(hasUnstarted, false)) {
        ForEachLive([](Component& component) {
            if (!std::exchange(component.wasStarted, true)) component.OnStart();
        });
    }
}

void Scene::RunFixedStep() { RunPhase(&Component::OnFixedStep); }
void Scene::RunFrame() { RunPhase(&Component::OnFrame); }
void Scene::RunLateFrame() { RunPhase(&Component::OnLateFrame); }

void Scene::ApplyDeferredChanges() {
    while (!deferred.empty()) {
        const Action change = std::move(deferred.front());
        deferred.pop_front();
        Guard(change);
    }
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::Shutdown() {
    ForEachLive([](Component& component) { component.OnQuit(); });
    DestroyTopLevel(true);
    deferred.clear();
}

void Scene::NoteUnstarted() { hasUnstarted = true; }

void Scene::RunPhase(void (Component::*callback)()) {
    StartComponents();
    ForEachLive([callback](Component& component) {
        if (component.wasStarted) (component.*callback)();
    });
}

void Scene::Open(const std::string& name, const Template& objects) {
    DestroyTopLevel(false);
    openScene = name;
    objects.Instantiate();
}

void Scene::DestroyTopLevel(bool includeKept) {
    // Repeated, because an OnDestroy may make new objects.
    while (true) {
        std::vector<Handle<SceneObject>> leaving;
        for (const auto& object : SceneObject::TopLevel()) {
            if (includeKept || !object->kept) leaving.emplace_back(object.get());
        }
        if (leaving.empty()) return;
        for (const auto object : leaving) object->Doom();
        for (const auto object : leaving) object->RetireComponents();
        for (const auto object : leaving) {
            if (object) object->DeleteNow();
        }
    }
}

}  // namespace pomari
