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
// Side by side, each world's middle this far from the other's. The scene scales the pair to fit the narrowest screen.
constexpr Vec3 kEnglishPosition{-450, 0, 0};
constexpr Vec3 kSpellPosition{450, 0, 0};

}  // namespace

void TestLevelScene::Describe(Type<TestLevelScene>& type) {
    type.Field("autoImageObject", &TestLevelScene::autoImageObject)
        .Field("animatorObject", &TestLevelScene::animatorObject);
}

void TestLevelScene::OnCreate() { log::Info("TestLevelScene created"); }

void TestLevelScene::OnStart() {
    log::Info("TestLevelScene started");
    // Without a picture an image is a plain square, so it stays hidden until its picture has come.
    const Handle<Image> image = &autoImageObject->Add<toolkit::CircleImage>();
    image->SetEnabled(false);
    toolkit::AsyncImageBehaviour::Instance().SetImage(application::Setting("TestPictureUrl"), image, {},
                                                      {this, [image](bool ok) {
                                                           log::Info("test picture shown: {}", ok);
                                                           if (ok) image->SetEnabled(true);
                                                       }});
    StartRoutine(LoadEnglish());
    StartRoutine(LoadSpell());
}

Routine TestLevelScene::LoadEnglish() {
    log::Info("load armatureEnglish start");
    armatureEnglish = ShowWorld("Animations/school_english", "ejafifuuu", kEnglishPosition);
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
