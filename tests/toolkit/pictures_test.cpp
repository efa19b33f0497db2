/*
 * Tests how pictures get to the screen: fetched by address and cached on disk, cut to a circle,
 * packed and scaled, or bound to a mesh. The first half drives the shared AsyncImageBehaviour
 * against a scripted server. Its `Show` starts a fetch, waits until things settle and returns what
 * the callback heard; the tests then look at the sprite, the number of requests and the cache
 * file. The second half needs no server and checks textures and screenshots directly.
 */
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/storage/files.h"
#include "support/colors.h"
#include "support/media_files.h"
#include "support/peak_memory.h"
#include "support/server_test.h"
#include "toolkit/async_image_behaviour.h"
#include "toolkit/cache_hash.h"
#include "toolkit/circle_image.h"
#include "toolkit/load_texture.h"
#include "toolkit/math_tool.h"

namespace pomari::toolkit {
namespace {

using test::IsColor;
using test::kBlue;
using test::kRed;
using testing::ElementsAre;

class AsyncImageTest : public test::ServerTest {
protected:
    AsyncImageTest() {
        // The placeholder is blue and 1 pixel wide, the reply red and 4 wide. So a colour or a
        // width is enough to tell which of the two is shown or cached.
        AddAsset("waiting.png", Bitmap(1, 1, kBlue).EncodePng());
        scripted.Answer(200, Bitmap(4, 2, kRed).EncodePng());
    }

    /// What the callback was told.
    std::vector<bool> Show(const std::string& address, Handle<Image> target) {
        // A list and not a flag: ElementsAre(true) then also fails when the callback runs twice or
        // not at all.
        std::vector<bool> results;
        AsyncImageBehaviour::Instance().SetImage(address, target, "waiting",
                                                 {&owner, [&](bool ok) { results.push_back(ok); }});
        Settle();
        return results;
    }

    Color Shown() const { return image.sprite->texture->Pixels().At(0, 0); }

    Image& image = Spawn<Image>();
    // The address ends in .jpg although the server sends PNG data, so the picture's type has to
    // come from its bytes.
    const std::string url = scripted.Url("a.jpg");
    // Must stay below `url`, since members are initialised in the order of their declaration.
    const std::string cacheFile = "ImageCache/" + AsyncImageBehaviour::GetFileName(url);
};

TEST_F(AsyncImageTest, CacheFilesAreNamedByTheHashOfUtf16Units) {
    // These values fix the names of files already on disk. With a different hash, pictures cached
    // earlier would no longer be found.
    EXPECT_EQ(AsyncImageBehaviour::GetFileName("abc"), "1099313834.png");
    EXPECT_EQ(CacheHash("abcd"), -1664220650);
    // Four units in UTF-16, as the last character takes a surrogate pair, but eight bytes in
    // UTF-8. Hashing the bytes would give another value.
    EXPECT_EQ(CacheHash("a中😀"), -2063991263);
}

TEST_F(AsyncImageTest, APictureIsFetchedOnceAndAgainWhenItsCacheFileIsDamaged) {
    // Without an image to fill the call reports false. This call and the next one together make a
    // single request.
    EXPECT_THAT(Show(url, {}), ElementsAre(false));
    EXPECT_THAT(Show(url, image), ElementsAre(true));
    EXPECT_THAT(Shown(), IsColor(kRed));
    EXPECT_EQ(scripted.Requests().size(), 1u);

    // The first 30 bytes still hold the PNG signature and the picture's size, so looking at the
    // start of the file is not enough to notice the damage.
    dataFolder.Write(cacheFile, Saved(cacheFile).substr(0, 30));
    EXPECT_THAT(Show(url, image), ElementsAre(true));
    EXPECT_EQ(scripted.Requests().size(), 2u);
    EXPECT_EQ(Bitmap::Decode(Saved(cacheFile)).width, 4);
}

TEST_F(AsyncImageTest, FetchesOfOneUrlShareOneRequestAndOneSpriteWhileItIsShownAndLeaveOneWholeCacheFile) {
    std::vector<bool> results;
    Image& other = Spawn<Image>();
    for (Image* target : {&image, &other}) {
        // Both calls are made before anything settles, so the second one finds the first still
        // under way.
        AsyncImageBehaviour::Instance().SetImage(url, *target, "", {&owner, [&](bool ok) { results.push_back(ok); }});
    }
    Settle();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(image.sprite, other.sprite);
    EXPECT_EQ(Bitmap::Decode(Saved(cacheFile)).width, 4);
    EXPECT_EQ(Saved(cacheFile + ".temp"), "(missing)");

    // An empty file cannot be decoded. Success without a second request therefore means that the
    // sprite still shown by `image` was handed out again.
    dataFolder.Write(cacheFile, "");
    Image& later = Spawn<Image>();
    EXPECT_THAT(Show(url, later), ElementsAre(true));
    EXPECT_EQ(later.sprite, image.sprite) << "neither read from the cache nor fetched again";
    EXPECT_EQ(scripted.Requests().size(), 1u);
}

TEST_F(AsyncImageTest, ALargePictureIsHeldOnceAsItIsCachedAsAPngAndTheCacheShowsItLater) {
    constexpr int kSide = 4096;
    // 4096 * 4096 * 4 bytes are 64 MiB. The limit below is five quarters of that, 80 MiB, so a
    // second full copy of the pixels would exceed it.
    constexpr int64_t kPictureSize = int64_t{kSide} * kSide * 4;
    const std::pair<const char*, std::string> replies[] = {
        {"large.png", Bitmap(kSide, kSide, kRed).EncodePng()},
        {"large.jpg", test::JpegOf(kSide, kSide, 1, std::vector<uint8_t>(size_t{kSide} * kSide, 128))},
    };
    for (const auto& [name, reply] : replies) {
        scripted.Answer(200, reply);
        const std::string address = scripted.Url(name);
        const std::string file = "ImageCache/" + AsyncImageBehaviour::GetFileName(address);
        // The peak is reset after the replies have been built, so that the memory used to encode
        // them does not count.
        test::ResetPeakMemory();
        const int64_t peakBefore = test::PeakMemory();
        EXPECT_THAT(Show(address, image), ElementsAre(true)) << name;
        if (test::kPeakIsTheProgramsOwn) EXPECT_LT(test::PeakMemory() - peakBefore, kPictureSize * 5 / 4) << name;
        // The JPEG too must be stored as a PNG.
        EXPECT_TRUE(Saved(file).starts_with("\x89PNG")) << name;

        // The placeholder takes its place, and the picture goes.
        EXPECT_THAT(Show(address, image), ElementsAre(true)) << name;
        EXPECT_EQ(image.sprite->texture->Width(), kSide);
        // Still one request after two showings, so the second came from the cache file.
        EXPECT_EQ(scripted.Requests(name).size(), 1u) << name;
    }
}

TEST_F(AsyncImageTest, WhatAPictureTakesWhileItDecodesCountsInTheBudgetToo) {
    // The first holds two thirds of the budget. The pixels of the second fit in the rest, but not with the
    // coefficients that its scans are gathered in as it decodes.
    constexpr int kWidth = 4096, kHeight = 6144;
    // 8192 * 8192 * 4 bytes are 256 MiB. If that is two thirds of the budget, 128 MiB remain, and
    // the 96 MiB of pixels of the second picture would fit.
    const std::string held = Bitmap(8192, 8192, kRed).EncodePng();
    const std::string scans = test::JpegOf(kWidth, kHeight, 3, std::vector<uint8_t>(size_t{kWidth} * kHeight * 3, 128),
                                           /*progressive=*/true);
    scripted.Answer([&](const auto& request, const auto& connection) {
        connection.Reply(200, request.Path().ends_with(".png") ? held : scans);
    });
    EXPECT_THAT(Show(scripted.Url("held.png"), image), ElementsAre(true));
    // A second image is used so that the first keeps its sprite, and with it its share of the
    // budget.
    Image& other = Spawn<Image>();
    EXPECT_THAT(Show(scripted.Url("scans.jpg"), other), ElementsAre(false));
    EXPECT_TRUE(WasLogged("scans.jpg is not shown: decoding it beside its pixels would take"));

    // Once the first has gone, it fits.
    image.sprite = nullptr;
    EXPECT_THAT(Show(scripted.Url("scans.jpg"), other), ElementsAre(true));
    // The handler refers to the local strings above, so the server stops before they are
    // destroyed.
    scripted.Stop();
}

TEST_F(AsyncImageTest, AFailedFetchCallsBackAndKeepsThePlaceholder) {
    const std::string picture = Bitmap(1, 1, kRed).EncodePng();
    EXPECT_THAT(Show("", image), ElementsAre(false));
    // The file exists and holds a valid picture, yet a file address is refused.
    EXPECT_THAT(Show("file://" + dataFolder.Write("private.png", picture), image), ElementsAre(false));
    // The body is a good picture here, so it is the status alone that makes the fetch fail.
    scripted.Answer(404, picture);
    EXPECT_THAT(Show(url, image), ElementsAre(false));
    scripted.Answer(200, "<html>");
    EXPECT_THAT(Show(url, image), ElementsAre(false));
    EXPECT_THAT(Shown(), IsColor(kBlue));
    EXPECT_EQ(Saved(cacheFile), "(missing)");

    // The optional tells apart a callback that never ran, which leaves it empty, and one that was
    // handed a null sprite.
    std::optional<std::shared_ptr<Sprite>> handed;
    Run(AsyncImageBehaviour::Instance().SetImageBlock(url, {&owner, [&](auto sprite) { handed = sprite; }}));
    EXPECT_THAT(handed, testing::Optional(nullptr));
}

TEST_F(AsyncImageTest, APictureThatCannotBeCachedIsStillShown) {
    // Writes fail as if the disk were full; a result of 0 lets the other operations go ahead.
    files::SetFaultHook([](auto operation, const auto&) { return operation == files::Operation::Write ? ENOSPC : 0; });
    EXPECT_THAT(Show(url, image), ElementsAre(true));
    EXPECT_EQ(Saved(cacheFile), "(missing)");
    // The hook is not tied to this test, so it is taken out again before other tests write files.
    files::SetFaultHook({});
}

using PictureTest = test::EngineTest;

TEST_F(PictureTest, ACircleImageDrawsAndTakesPressesOnlyInsideItsSlice) {
    AddAsset("red.png", Bitmap(200, 200, kRed).EncodePng());
    const auto canvas = Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [
        {"name": "round", "components": {"CircleImage": {"sprite": "red"}}}]})");
    CircleImage& round = *canvas->Child("round")->Get<CircleImage>();
    // Checks the hit test and the drawn pixel at the same point, so that the two cannot drift
    // apart.
    const auto expectInside = [&](Vec2 point, bool inside) {
        EXPECT_EQ(round.Covers(point), inside);
        Step();
        const Vec2 pixel = screen::Size() / 2.0f + point;
        EXPECT_EQ(testing::Value(Screenshot().At(pixel.x, pixel.y), IsColor(kRed)), inside)
            << point.x << ", " << point.y;
    };
    expectInside({90, -3}, true);
    // Inside the 200 by 200 square of the sprite, but about 120 from the centre and so outside the
    // circle of radius 100.
    expectInside({85, 85}, false);
    round.fillPercent = 0.25f;
    // A quarter leaves the part where x and y are both positive; the two points after this lie in
    // neighbouring quarters.
    expectInside({20, 20}, true);
    expectInside({-20, 20}, false);
    expectInside({20, -20}, false);
    round.fillPercent = 0;
    expectInside({20, 1}, false);

    const Vec2 triangle[] = {{0, 0}, {2, 0}, {0, 2}};
    // A point on an edge counts as inside here, while the corner tested next does not.
    EXPECT_TRUE(MathTool::IsPointInPolygon({1, 0}, triangle));
    EXPECT_FALSE(MathTool::IsPointInPolygon({0, 2}, triangle));
}

TEST_F(PictureTest, TexturesArePackedSideBySideAndScaledSmoothly) {
    const LoadTexture::TexturePointer parts[] = {LoadTexture::GetToBytes(Bitmap(1, 1, kRed).EncodePng()),
                                                 LoadTexture::GetToBytes(Bitmap(1, 2, kBlue).EncodePng())};
    LoadTexture::PackAtlas(parts, 2);
    const Bitmap atlas = Bitmap::Decode(LoadTexture::ReadTextureBytes(dataFolder / "pickup.png"));
    // Each part is 1 wide and followed by 2 of padding, so the width is 2 * 3 = 6 and the second
    // part starts at x = 3. The height is that of the taller part, which leaves the pixel above
    // the red one transparent.
    EXPECT_EQ(std::pair(atlas.width, atlas.height), std::pair(6, 2));
    EXPECT_EQ(atlas.At(0, 1).a, 0);
    EXPECT_THAT(atlas.At(3, 1), IsColor(kBlue));

    // Without padding the atlas is 2 wide. Column 1 of 4 maps to 1 * 2 / 4 = 0.5, halfway between
    // red and blue.
    const Bitmap wide = LoadTexture::ScaleTexture(*LoadTexture::PackAtlas(parts, 0), 4, 2)->Pixels();
    EXPECT_THAT(wide.At(1, 0), IsColor(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(PictureTest, BindingATextureRebuildsTheQuadAndLeavesASharedMaterialAlone) {
    Build(R"({"name": "camera", "position": [0, 0, -10], "components": {"Camera": {"background": "#0000FF"}}})");
    auto& renderer = Spawn<MeshRenderer>();
    const auto shared = renderer.material = std::make_shared<Material>();
    // The vertices span x from -2 to 0, so the rebuilt quad lies to the left of the centre. Column
    // 10 of the capture, 40 pixels left of the middle, is therefore red, and column 90 shows the
    // background.
    renderer.mesh.vertices = {{{0, 1, 0}}, {{-2, 1, 0}}};
    LoadTexture::BindMeshRenderer(renderer.Owner(), Bitmap(1, 1, kRed).EncodePng());
    EXPECT_FALSE(shared->MainTexture());

    OpenWindow();
    const Vec2 middle = screen::Size() / 2.0f;
    const Bitmap seen = LoadTexture::CaptureScreenshot2({middle - 50.0f, middle + 50.0f})->Pixels();
    EXPECT_THAT(seen.At(10, 10), IsColor(kRed));
    EXPECT_THAT(seen.At(90, 10), IsColor(kBlue));
}

}  // namespace
}  // namespace pomari::toolkit
