#include "shell/test_level_scene.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/skeleton/armature_factory.h"
#include "toolkit/async_image_behaviour.h"
#include "toolkit/circle_image.h"

namespace pomari::shell {
namespace {

const Registration<TestLevelScene, SceneScript> kRegistration("TestLevelScene");

constexpr float kEnglishSeconds = 2;
constexpr Vec3 kSpellPosition{100, 100, 0};

}  // namespace

void TestLevelScene::Describe(Type<TestLevelScene>& type) {
    type.Field("autoImageObject", &TestLevelScene::autoImageObject)
        .Field("animatorObject", &TestLevelScene::animatorObject);
}

void TestLevelScene::OnCreate() { log::Info("TestLevelScene created"); }

void TestLevelScene::OnStart() {
    log::Info("TestLevelScene started");
    Image& image = autoImageObject->Add<toolkit::CircleImage>();
    toolkit::AsyncImageBehaviour::Instance().SetImage(application::Setting("TestPictureUrl"), image,
                                                      "Sprites/Common/placeholder",
                                                      [](bool ok) { log::Info("test picture shown: {}", ok); });
    StartRoutine(LoadEnglish());
    StartRoutine(LoadSpell());
}

Routine TestLevelScene::LoadEnglish() {
    log::Info("load armatureEnglish start");
    armatureEnglish = ShowWorld("Animations/school_english", "ejafifuuu", Vec3(0));
    log::Info("load armatureEnglish end");
    co_await Seconds(kEnglishSeconds);
    co_await NextFrame();
    log::Info("load armatureEnglish finish");
}

Routine TestLevelScene::LoadSpell() {
    log::Info("load armatureSpell start");
    armatureSpell = ShowWorld("Animations/school_spell", "ejafifuuu 3", kSpellPosition);
    log::Info("load armatureSpell end");
    co_await NextFrame();
    log::Info("load armatureSpell finish");
}

Handle<Armature> TestLevelScene::ShowWorld(const std::string& folder, const std::string& armatureName,
                                           Vec3 position) const {
    ArmatureFactory& factory = ArmatureFactory::Shared();
    factory.LoadSkeleton(folder + "/skeleton");
    factory.LoadAtlas(folder + "/texture");
    const Handle<Armature> armature = factory.Build(armatureName);
    // In design pixels, the units of its parent. In world units the second armature would stand far off the screen.
    armature->dataScale = 1;
    armature->sortingOrder = 1;
    armature->Play("2");
    armature->Owner().SetParent(animatorObject);
    armature->Owner().SetLocalPosition(position);
    return armature;
}

}  // namespace pomari::shell
