/*
 * Checks that decoded assets are charged to a budget shared by all bundles of one owner, that a
 * load beyond it is refused with a telling error, and that freed assets give their bytes back. The
 * first two tests load real pictures and sounds through `Bundle`; the last works on
 * `AssetBudget::Share` directly. Since a share counts for as long as it is held, the local
 * variables that keep assets and shares alive are part of each test.
 */
#include "engine/assets/asset_budget.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "support/zip_builder.h"

namespace pomari {
namespace {

using testing::HasSubstr;

/// Far below the budget, as are most sounds.
std::string SecondOfSound(const test::TempFolder& folder) {
    const std::string file = folder / "second.ogg";
    EXPECT_EQ(test::ChildProcess({"sox", "-n", "-r", "22050", file, "synth", "1", "sine", "440"}).Wait(), 0);
    return files::Read(file).value();
}

// Fails if `load` succeeds. The message must begin with `start`, which names the owner and the
// file, and must give the memory in use as the whole budget, so callers have to fill the budget
// almost completely first.
void ExpectPastTheBudget(const std::function<void()>& load, const std::string& start) {
    try {
        load();
        ADD_FAILURE() << "Loaded past the budget";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    testing::AllOf(testing::StartsWith(start),
                                   HasSubstr(Format("with the {} MiB that are in use", AssetBudget::kMaxBytes >> 20))));
    }
}

/// A sound decodes only while the engine runs.
class AssetBudgetTest : public test::EngineTest {};

TEST_F(AssetBudgetTest, TheBundlesOfOneOwnerShareABudgetThatAFreedAssetGivesBack) {
    // Each picture takes a third of the budget.
    constexpr int kWidth = 4096;
    // A pixel takes 4 bytes. The divisions round down, so three pictures are sure to fit, and what
    // they leave over is far too little for a fourth.
    constexpr int kHeight = AssetBudget::kMaxBytes / 3 / 4 / kWidth;
    const std::string picture = Bitmap(kWidth, kHeight, kWhite).EncodePng();
    const std::string sound = SecondOfSound(dataFolder);
    const auto bundle = [&](const std::string& name, const std::string& owner, std::vector<std::string> pictures) {
        std::map<std::string, std::string> entries{{"sound.ogg", sound}};
        for (const std::string& each : pictures) entries[each + ".png"] = picture;
        return std::make_shared<Bundle>(dataFolder.Write(name, test::PackZip(entries)),
                                        Bundle::Options{.owner = owner});
    };
    // Two bundles share an owner and the third does not, which separates a budget per owner from
    // one per bundle.
    const auto first = bundle("first", "Level 9", {"a", "b"}), second = bundle("second", "Level 9", {"c", "d"});
    const auto other = bundle("other", "Level 10", {"a"});

    auto a = first->Require<Texture>("a");
    auto b = first->Require<Texture>("b");
    auto c = second->Require<Texture>("c");
    ExpectPastTheBudget([&] { second->Require<Texture>("d"); }, "Level 9: d.png: ");
    // The same asset again takes nothing more, and another owner has a budget of its own.
    EXPECT_EQ(first->Require<Texture>("a"), a);
    EXPECT_TRUE(other->Require<Texture>("a"));

    // Dropping the last pointer to `b` frees a third, which `d` takes at once. With `a`, `c` and
    // `d` loaded, even the small sound finds no room until `c` goes.
    b.reset();
    const auto d = second->Require<Texture>("d");
    ExpectPastTheBudget([&] { first->Require<AudioClip>("sound"); }, "Level 9: sound.ogg: ");
    c.reset();
    EXPECT_TRUE(first->Require<AudioClip>("sound"));
}

TEST_F(AssetBudgetTest, ASoundIsChargedWhatItDecodesAndRefusedOnceItPassesWhatIsLeft) {
    const std::string sound = SecondOfSound(dataFolder);
    const auto bundle =
        std::make_shared<Bundle>(dataFolder.Write("sounds", test::PackZip({{"a.ogg", sound}, {"b.ogg", sound}})),
                                 Bundle::Options{.owner = "Level 9"});
    const auto budget = AssetBudget::Of("Level 9");
    const auto first = bundle->Require<AudioClip>("a");
    // The length is in seconds and may be a fraction, so the product is rounded to whole bytes
    // before it is compared.
    const auto decoded = static_cast<uint64_t>(std::llround(first->Length() * Mixer::kBytesPerSecond));
    EXPECT_EQ(budget->Used(), decoded);

    // Room for half of the other.
    const AssetBudget::Share held = budget->Take(budget->Left() - decoded / 2);
    const uint64_t used = budget->Used();
    ExpectPastTheBudget([&] { bundle->Require<AudioClip>("b"); }, "Level 9: b.ogg: it would take ");
    // A refused load gives back whatever it had taken before it failed.
    EXPECT_EQ(budget->Used(), used);
}

TEST(AssetBudgetShareTest, GrowsAsItsAssetDecodesUntilTheBudgetIsSpentAndGivesAllBack) {
    const auto budget = std::make_shared<AssetBudget>();
    AssetBudget::Share held = budget->Take(AssetBudget::kMaxBytes - (uint64_t{200} << 10));
    AssetBudget::Share growing = budget->Take(0);
    growing.Add(uint64_t{100} << 10);
    EXPECT_EQ(budget->Left(), uint64_t{100} << 10);
    // A small asset is said in KiB, not rounded up to a whole MiB.
    try {
        // Only 100 KiB are left, so this is refused. The message counts what the share already
        // has: 102,400 + 190,000 = 292,400 bytes, which is 285.5 KiB and is rounded up to 286.
        growing.Add(190'000);
        ADD_FAILURE() << "Grew past the budget";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("it would take 286 KiB or more decoded, and with the 384 MiB that are in use"));
    }
    // The refused addition leaves the share as it was.
    EXPECT_EQ(growing.Bytes(), uint64_t{100} << 10);
    // Assigning an empty share releases the bytes of the old one.
    growing = {};
    held = {};
    EXPECT_EQ(budget->Used(), 0);

    // A share that was not taken from a budget counts its bytes without any limit.
    AssetBudget::Share unbounded;
    unbounded.Add(AssetBudget::kMaxBytes * 2);
    EXPECT_EQ(unbounded.Bytes(), AssetBudget::kMaxBytes * 2);
}

}  // namespace
}  // namespace pomari
