/*
 * Sets up the services from the environment, runs the steps of a frame in a fixed order and takes
 * everything down again. Input is routed before the fixed steps and the frame's own work, so
 * components see this frame's pointer and keys. Deferred scene changes come after all of these.
 */
#include "engine/engine.h"

#include <filesystem>

#include "engine/assets/asset_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/game_time.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/net/http_transfer.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/storage/protected_storage.h"
#include "engine/tween/tween.h"
#include "engine/video/sound_file.h"

namespace pomari {

Engine::Engine(Environment environment) : mixer(environment.isUnattended) {
    std::filesystem::create_directories(environment.dataFolder);
    // `canonical` throws for a path that does not exist, so the folder is made first.
    environment.dataFolder = std::filesystem::canonical(environment.dataFolder);
    if (environment.assetFolder.empty()) environment.assetFolder = application::ProgramFolder() + "/assets";

    resources::SetSource(std::make_shared<FolderSource>(environment.assetFolder));
    Preferences::Open(environment.dataFolder + "/preferences.json");
    // An unattended run keeps out of the keyring, which may ask to be unlocked.
    ProtectedStorage::Open(environment.dataFolder, environment.isUnattended ? nullptr : Keyring::System());
    // Comes last, because it moves from the environment that the lines above read.
    application::Current() = std::move(environment);
}

Engine::~Engine() {
    HttpTransfer::Shutdown();
    // Results that are on their way still find their receivers; what quitting starts is finished too.
    dispatcher::Shutdown();
    Scene::Shutdown();
    dispatcher::Shutdown();
    HttpTransfer::Shutdown();
    // Saved last, so that changes made while quitting are kept.
    Preferences::Save();
}

void Engine::Step() {
    game_time::Advance();
    Scene::StartComponents();
    dispatcher::RunQueued();

    pointer::BeginFrame();
    keyboard::BeginFrame();
    pointerRouter.Route();

    // The remainder carries over to later frames: a scale of 0.5 gives one fixed step every second
    // frame, 2 gives two in each, and 0 gives none.
    for (fixedStepsDue += game_time::Scale(); fixedStepsDue >= 1; fixedStepsDue -= 1) {
        Scene::RunFixedStep();
        physics::UpdateContacts();
    }
    Scene::RunFrame();
    tween::Update();
    routines::ResumeAll();
    Scene::RunLateFrame();

    Scene::ApplyDeferredChanges();
    // Nothing is drawn before it has started.
    Scene::StartComponents();
    Preferences::Save();
}

void Engine::OpenSoundDevice() {
    mixer.OpenDevice();
    dispatcher::RunAsync(&SoundFile::LoadDecoders);
}

}  // namespace pomari
