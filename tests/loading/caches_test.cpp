/*
 * Loads asset and scene bundles, fills the skeleton caches and checks what can be found
 * afterwards. Loading is done by routines, which the fixture steps to their end. The bundle
 * managers announce success or failure on the message bus, and the fixture keeps those messages in
 * their order. Managers and caches are singletons that the fixture holds by reference, so a test
 * can ask them directly once a routine has ended.
 */
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/caches/resources_util.h"
#include "loading/caches/scene_bundle_manager.h"
#include "loading/caches/skeleton_cache.h"
#include "loading/caches/skeleton_cache_spell.h"
#include "loading/caches/zuv_factory.h"
#include "loading/messenger.h"
#include "packages/path_helper.h"
#include "packages/recommend_res_service.h"
#include "support/level_test.h"
#include "support/peak_memory.h"
#include "support/zip_builder.h"

namespace pomari::loading {
namespace {

using namespace testing;

class CachesTest : public test::LevelTest {
protected:
    CachesTest() {
        for (const char* name : {MsgConst::LoadAssetBundleComplete, MsgConst::LoadAssetBundleFail,
                                 MsgConst::LoadSceneBundleComplete, MsgConst::LoadSceneBundleFail}) {
            // The name is copied into the listener, as the loop variable is gone by the time a
            // message comes.
            const auto hear = [this, name](const std::string& path) { heard.emplace_back(name, path); };
            Messenger<std::string>::AddListener(name, {&owner, hear});
        }
    }

    std::string WriteBundle(const std::string& name, const std::vector<test::ZipEntry>& entries) {
        dataFolder.Write(name, test::MakeZip(entries));
        return dataFolder / name;
    }

    void Run(Routine routine) {
        const RoutineHandle running = routines::Start(owner, std::move(routine));
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
    }

    AssetBundleManager& resources = AssetBundleManager::getInstance();
    SceneBundleManager& scenes = SceneBundleManager::getInstance();
    SkeletonCache& skeletons = SkeletonCache::getInstance();
    std::vector<std::pair<std::string, std::string>> heard;
};

TEST_F(CachesTest, ALargeEntryIsReadIntoMemoryTakenOnceForItsClaimedSize) {
    // Between two sizes that a growing text doubles through: growing, it would hold 32 MiB and a copy at once.
    constexpr size_t kSize = 40 << 20;
    const std::string file = "Assets/Resources/Config/words.txt";
    dataFolder.Write("large", test::PackZip({{file, std::string(kSize, 'a')}}));
    const Bundle bundle(dataFolder / "large", {.owner = "Level 12"});
    // Packing the file above already held its whole text in memory, so the peak is reset before
    // the measurement.
    test::ResetPeakMemory();
    const int64_t peakBefore = test::PeakMemory();
    const std::optional<std::string> bytes = bundle.Read(file);
    // The limit is 50 MiB: the 40 MiB of the text and a quarter more. The check is left out where
    // the measured peak is not the program's own.
    if (test::kPeakIsTheProgramsOwn) EXPECT_LT(test::PeakMemory() - peakBefore, kSize + kSize / 4);
    EXPECT_EQ(bytes.value().size(), kSize);
}

TEST_F(CachesTest, ABundleReplacesTheOneOfItsFileName) {
    Run(resources.loadResourcesBundle(FileOf("levelresources")));
    const auto old = AssetBundleManager::Current();
    const auto stillInUse = ResourcesUtil::Load<TextAsset>("Config/words.txt");
    // This bundle lies in another folder but has the same file name, and the name decides what is
    // replaced.
    Run(resources.loadResourcesBundle(
        WriteBundle("b/levelresources", {{"Assets/Resources/Config/words.txt", "pear"}})));

    EXPECT_EQ(ResourcesUtil::Load<TextAsset>("Config/words.txt")->text, "pear");
    // An asset that was loaded earlier keeps its text. The old bundle itself finds nothing more,
    // even though this test still holds it.
    EXPECT_EQ(stillInUse->text, "apple");
    EXPECT_FALSE(old->Find<TextAsset>("Config/words.txt"));
    EXPECT_FALSE(resources.CheckResourcesBundleLoaded(FileOf("levelresources")));
    // Only the new bundle counts as open; holding the old object does not keep it open.
    EXPECT_EQ(Bundle::OpenCount(), 1);
}

TEST_F(CachesTest, AFailedOpenLeavesNoCurrentBundleUntilACachedOneIsChecked) {
    const std::string level = FileOf("levelresources"), missing = FileOf("missing");
    Run(resources.loadResourcesBundle(level));
    Run(resources.loadResourcesBundle(missing));
    // The level is still cached, so this load reports success, yet it does not make the bundle
    // current again. That takes the call of CheckComplete below, and until then no asset is found.
    Run(resources.loadResourcesBundle(level));
    EXPECT_THAT(
        heard, ElementsAre(Pair(MsgConst::LoadAssetBundleComplete, level), Pair(MsgConst::LoadAssetBundleFail, missing),
                           Pair(MsgConst::LoadAssetBundleComplete, level)));
    EXPECT_FALSE(ResourcesUtil::Load<TextAsset>("Config/words.txt"));
    EXPECT_TRUE(resources.CheckComplete(level));
    EXPECT_TRUE(ResourcesUtil::Load<TextAsset>("Config/words.txt"));
    EXPECT_FALSE(ResourcesUtil::Load<TextAsset>("Prefabs/GameManager.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(missing), HasSubstr("words.txt"), HasSubstr("GameManager")));
}

TEST_F(CachesTest, ASceneFindsItsAssetsInItsBundleThenTheResourceBundleThenTheApp) {
    const auto label = [](const char* text) {
        return Format(R"({{"components": {{"Text": {{"text": "{}"}}}}}})", text);
    };
    // The app has all three templates, the shared bundle has a and b, and the scene bundle has
    // only a. Each object thus shows the first source in the search that has its template.
    for (const std::string name : {"a", "b", "c"}) AddAsset(name + ".json", label("app"));
    const std::string scene = WriteBundle("layers", {{"a.json", label("scene")}, {"Scenes/layers.json", R"({"objects": [
        {"name": "a", "template": "a"}, {"name": "b", "template": "b"}, {"name": "c", "template": "c"}]})"}});
    Run(scenes.LoadSceneBundle(scene));
    Run(resources.loadResourcesBundle(WriteBundle(
        "shared", {{"Assets/Resources/a.json", label("shared")}, {"Assets/Resources/b.json", label("shared")}})));
    Scene::Load("layers");
    Step();
    for (const auto [name, text] : {std::pair{"a", "scene"}, {"b", "shared"}, {"c", "app"}}) {
        EXPECT_EQ(SceneObject::Find(name)->Get<Text>()->text, text);
    }

    // Removal goes by the file name of the bundle. The scene came from there alone, so loading it
    // again must fail.
    scenes.Remove("layers");
    Scene::Load("layers");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene")));
}

TEST_F(CachesTest, AListOfSceneBundlesReportsItsFirstFailureOrItsLastPath) {
    const std::vector good{FileOf("scene_1"), FileOf("scene_2")};
    // A failure does not stop the list: x and y are both logged, and scene_1 and scene_2 are still
    // loaded. One message is sent for the whole list, with x as the first failure. The second list
    // has no failure and reports its last path, scene_2.
    Run(scenes.LoadSceneBundle(std::vector{FileOf("x"), good[0], FileOf("y"), good[1]}));
    EXPECT_TRUE(scenes.CheckCompleteList(good));
    EXPECT_FALSE(scenes.CheckCompleteList({good[0], FileOf("x")}));
    Run(scenes.LoadSceneBundle(good));
    EXPECT_THAT(heard, ElementsAre(Pair(MsgConst::LoadSceneBundleFail, FileOf("x")),
                                   Pair(MsgConst::LoadSceneBundleComplete, good[1])));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(CachesTest, ABundlesErrorsNameTheLevelOrModuleItemThatItBelongsTo) {
    // None of these files can be opened, so each load logs one error. The owner is worked out from
    // the path: the folder Game21 inside the data folder is not the place of a level, and its
    // error has no prefix.
    const struct {
        std::string path, owner;
    } cases[] = {
        {packages::PathHelper::GetResourceFilePath(21, "scene_1"), "Level 21: "},
        {packages::RecommendResService::getInstance().GetAssetBundleFilePath(5, "scene_1"), "AppRecommend item 5: "},
        {packages::RecommendResService::getInstance().GetWriteAssetBundlePath(5) + "writeresources",
         "AppRecommend item 5: "},
        {dataFolder / "Game21/scene_1", ""},
    };
    for (const auto& [path, owner] : cases) {
        Run(scenes.LoadSceneBundle(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(Format("{}Cannot open {}", owner, path))));
    }
}

TEST_F(CachesTest, AFailingPreloadSkipsTheRestIsLoggedAndStillCounts) {
    Run(resources.loadResourcesBundle(FileOf("levelresources")));
    // The first line names a skeleton that does not exist. The second is good but comes after the
    // failure, so it must not be loaded.
    files::Write(FileOf("bad.txt"), "/gone/skeleton.json\n/anim/hero.v2/skeleton.json\n");
    Run(skeletons.LoadData("Game", 1, FileOf("bad.txt")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SkeletonCache_RunAsync异常")));
    // The preload counts as done despite its failure, but only for this name and number.
    EXPECT_TRUE(skeletons.CacheExist("Game", 1));
    EXPECT_FALSE(skeletons.CacheExist("Game", 2));
    EXPECT_FALSE(ArmatureFactory::Shared().HasSkeleton(kHeroData));

    // This cache has a mark of its own, which the failed preload has not set. Its skeletons are
    // built through the key that it gives for their path.
    SkeletonCacheSpell& spell = SkeletonCacheSpell::getInstance();
    EXPECT_FALSE(spell.CacheExist());
    Run(spell.LoadData());
    EXPECT_TRUE(spell.CacheExist());
    EXPECT_TRUE(ArmatureFactory::Shared().Build("rocket", spell.GetDataCacheKey("anim/hero.v2/skeleton")));
}

TEST_F(CachesTest, ClearingDuringAPreloadLeavesNoSkeletonAndNoMark) {
    Run(resources.loadResourcesBundle(FileOf("levelresources")));
    std::string list;
    // The long list keeps the preload busy, so that the clearing starts while it is still under
    // way.
    for (int line = 0; line < 50'000; ++line) list += "/anim/hero.v2/skeleton.json\n";
    files::Write(FileOf("long.txt"), list);
    // As a routine, and as a job for the last moments of the program.
    const std::function<void()> clearings[] = {
        [&] { Run(skeleton_preload::ClearFactory("clearing")); },
        [&] {
            bool isDone = false;
            skeleton_preload::ClearFactory("clearing", [&] { isDone = true; });
            ASSERT_TRUE(StepUntil([&] { return isDone; }));
        },
    };
    for (const auto& clear : clearings) {
        const RoutineHandle preload = routines::Start(owner, skeletons.LoadData("", 0, FileOf("long.txt")));
        clear();
        // The preload has to end by itself after the clearing. It must not store a skeleton late
        // or set its mark.
        ASSERT_TRUE(StepUntil([&] { return !preload.IsRunning(); }));
        EXPECT_FALSE(ArmatureFactory::Shared().HasSkeleton(kHeroData));
        EXPECT_FALSE(skeletons.CacheExist("", 0));
    }
}

TEST_F(CachesTest, TheSecondFactoryBuildsFromWhatWasRegisteredLast) {
    Run(resources.loadResourcesBundle(FileOf("levelresources")));
    ZuvFactory& factory = ZuvFactory::zuvFactory;
    factory.AddTextAsset("card/skeleton.txt", std::make_shared<TextAsset>("replaced"));
    // This replaces the text above: the folders up to Resources and the extension do not count in
    // the name. The first text is no skeleton, so the build below succeeds only if the last one is
    // used.
    factory.AddTextAsset("/x/Resources/card/skeleton.json",
                         ResourcesUtil::Load<TextAsset>("anim/hero.v2/skeleton.json"));
    factory.AddTextAsset("card/texture.json", ResourcesUtil::Load<TextAsset>("anim/hero.v2/texture.json"));
    factory.AddTexture2D("card/texture.png", ResourcesUtil::Load<Texture>("anim/hero.v2/texture.png"));
    factory.LoadSkeleton("card/skeleton.json", "card");
    factory.LoadAtlas("card/texture.json", "card");
    EXPECT_TRUE(factory.Build("rocket", "card"));
    // This name was not registered above, and loading it must still not throw.
    EXPECT_NO_THROW(factory.LoadSkeleton("Animations/mascot/skeleton"));
}

}  // namespace
}  // namespace pomari::loading
