/*
 * Renders small scenes and reads single pixels back, then decodes PNG and JPEG files built in
 * memory, some of them damaged or claiming far more than they hold. The scene tests step a frame
 * and look at the screen by distance from its middle; others open the window and drive a draw
 * batch themselves. The bitmap tests need no engine: they compare pixels, watch the size and work
 * checks that a decode calls on its way, and bound the rise in peak memory. Rows count from the
 * bottom throughout, so y = 0 is the lowest row of a picture.
 */
#include <png.h>

#include <chrono>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/colors.h"
#include "support/engine_test.h"
#include "support/media_files.h"
#include "support/peak_memory.h"

namespace pomari {
namespace {

using test::IsColor;
using test::kBlue;
using test::kRed;

class RenderTest : public test::EngineTest {
protected:
    RenderTest() {
        AddAsset("white.png", Bitmap(100, 100, kWhite).EncodePng());
        // Red, with a blue frame ten pixels wide.
        Bitmap framed(30, 30, kBlue);
        // Walks the 10 by 10 middle with one counter: the last digit is the column, the tens are
        // the row. For example, i = 37 sets (17, 13).
        for (int i = 0; i < 100; ++i) framed.Set(10 + i % 10, 10 + i / 10, kRed);
        AddAsset("framed.png", framed.EncodePng());
    }

    /// The colour at a distance from the middle of the screen.
    Color Seen(int x, int y) {
        // The frame must be drawn first, or the screenshot would show the scene as it was before
        // the test's latest change.
        Step();
        return Screenshot().At(screen::Width() / 2 + x, screen::Height() / 2 + y);
    }
};

TEST_F(RenderTest, OrderComesBeforeDepthAndAnOverlayCoversBoth) {
    const auto scene = Build(R"({"name": "scene", "children": [
        {"name": "camera", "position": [1, 0, -10], "components": {"Camera": {"background": "#FFFFFF"}}},
        {"name": "ui", "active": false, "components": {"Canvas": {"sortingOrder": -5}}, "children": [
            {"name": "veil", "anchor": "stretch", "components": {"Image": {"color": "#00000080"}}}]},
        {"name": "near", "position": [1, 2, -1], "components": {"SpriteRenderer": {"sprite": "white", "color": "#FF0000"}}},
        {"name": "far", "position": [1, 2, 1], "components": {"SpriteRenderer": {"sprite": "white", "color": "#0000FF"}}}]})");
    // A unit is 100 pixels here, and the camera's x of 1 cancels that of the sprites. The two
    // squares therefore span -50 to 50 across and 150 to 250 up, and the nearer, red one covers
    // the blue one.
    EXPECT_THAT(Seen(45, 245), IsColor(kRed));
    EXPECT_THAT(Seen(55, 200), IsColor(kWhite));

    // Sorting order decides before depth, so the farther sprite now comes out on top.
    scene->Child("far")->Get<Renderer>()->sortingOrder = 1;
    EXPECT_THAT(Seen(0, 200), IsColor(kBlue));

    // The canvas covers the sprites although its order of -5 is below theirs. Its black veil at
    // about half alpha takes the blue from 1 to 0.5.
    scene->Child("ui")->SetActive(true);
    EXPECT_THAT(Seen(0, 200), IsColor(Color{0, 0, 0.5f, 1}));
}

TEST_F(RenderTest, ImagesAreSlicedFilledAndClipped) {
    const auto ui = Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [
        {"name": "image", "size": [300, 300], "components": {"Image": {"sprite": "framed", "style": "sliced", "border": [10, 10]}}}]})");
    const auto image = ui->Child("image")->Get<Image>();
    // The image spans -150 to 150, and slicing keeps its frame ten pixels wide, so blue begins at
    // 140. Were the picture simply stretched, the frame would be 100 wide and the point (120, 120)
    // blue too.
    EXPECT_THAT(Seen(145, 0), IsColor(kBlue));
    EXPECT_THAT(Seen(120, 120), IsColor(kRed));

    image->style = Image::Style::Filled;
    image->fillAmount = 0.3f;
    // Filled stretches the whole picture, so its blue left third runs from -150 to -50. A fill of
    // 0.3 ends 90 pixels from the left edge, at -60, and leaves -40 empty.
    EXPECT_THAT(Seen(-100, 0), IsColor(kBlue));
    EXPECT_THAT(Seen(-40, 0), IsColor(kBlack));

    image->fill = Image::Fill::Radial;
    // 0.3 of a full turn is 108 degrees, which takes in the upper right corner but not the lower
    // right one.
    EXPECT_THAT(Seen(140, 140), IsColor(kBlue));
    EXPECT_THAT(Seen(140, -140), IsColor(kBlack));

    // The mask spans -100 to 100 and cuts its children off there: the image keeps its size, but
    // its corner at 140 is gone.
    image->Owner().SetParent(Build(R"({"name": "mask", "size": [200, 200], "components": {"ClipMask": {}}})", ui));
    EXPECT_THAT(Seen(90, 90), IsColor(kBlue));
    EXPECT_THAT(Seen(140, 140), IsColor(kBlack));
}

TEST_F(RenderTest, TextIsAlignedInItsRectangleAndShrinksToFit) {
    const auto text =
        Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [{"name": "text", "size": [400, 200],
        "components": {"Text": {"text": "■", "fontSize": 100, "color": "#FF0000", "alignment": "right"}}}]})")
            ->Child("text")
            ->Get<Text>();
    // The rectangle runs from -200 to 200, and the one square glyph, 100 wide, fills its right end
    // from 100 on.
    EXPECT_THAT(Seen(150, 0), IsColor(kRed));
    EXPECT_THAT(Seen(0, 0), IsColor(kBlack));

    text->text = "一二三四五六七八九十";
    // Ten full-width characters of 100 each; the preferred width takes no account of the
    // rectangle's 400.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 1000);
    // Wrapped at 400, four characters fit a line, so the text needs three lines and is too tall
    // until it may shrink.
    EXPECT_GT(text->PreferredHeight(), 200);
    text->overflow = Text::Overflow::Shrink;
    EXPECT_LE(text->PreferredHeight(), 200);
}

TEST_F(RenderTest, AMaterialFeedsItsShaderAndBlendsIntoARenderTexture) {
    // The source uses `result` and `uv` without declaring them, so it relies on the engine to put
    // their declarations in front.
    AddAsset("ink.frag",
             "uniform vec4 _Color; uniform float _Alpha; uniform sampler2D _Mask;"
             "void main() { result = _Color * _Alpha * texture(_Mask, uv); }");
    AddAsset(
        "ink.json",
        R"({"shader": "ink", "_Color": "#FF0000", "_Alpha": 1, "_Mask": "white", "_BlendSrc": 1, "_BlendDst": 1})");
    const auto ink = resources::Load<Material>("ink");
    OpenWindow();
    RenderTexture canvas(8, 8), copy(8, 8);
    Mesh lowerLeft;
    lowerLeft.AddQuad({{0, 0}, {4, 4}});
    {
        // The inner block ends the batch before the canvas is copied, so that nothing it may still
        // hold back is missed.
        DrawBatch batch(&canvas);
        batch.Clear(kBlue);
        batch.Draw(lowerLeft, Matrix(1), {.material = ink.get()});
    }
    copy.CopyFrom(canvas);

    // The material adds its red to the blue already there, which gives (1, 0, 1). The second point
    // lies above the 4 by 4 square and keeps the blue of the clear.
    EXPECT_THAT(copy.Pixels().At(1, 1), IsColor(Color{1, 0, 1, 1}));
    EXPECT_THAT(copy.Pixels().At(1, 6), IsColor(kBlue));
}

TEST_F(RenderTest, ARenderTextureWithMipmapsDrawsSmallAsTheAverageOfWhatWasLastDrawnIntoIt) {
    OpenWindow();
    Mesh middle, whole;
    middle.AddQuad({{6, 6}, {10, 10}}, kUnitRect, kRed);
    whole.AddQuad({{0, 0}, {1, 1}});
    for (const bool mipmaps : {false, true}) {
        SCOPED_TRACE(mipmaps);
        RenderTexture canvas(16, 16, mipmaps), dot(1, 1);
        // Draws into the large canvas, then draws that canvas over a single pixel and returns its
        // colour: a strong reduction in which mipmaps show.
        const auto shrink = [&](const std::function<void(DrawBatch&)>& draw) {
            {
                DrawBatch batch(&canvas);
                draw(batch);
            }
            // The batch is a temporary and ends with this statement, before the pixel is read.
            DrawBatch(&dot).Draw(whole, Matrix(1), {.texture = &canvas});
            return dot.Pixels().At(0, 0);
        };
        // A red square in the middle of blue: a sixteenth of the pixels, but all that a plain sample sees.
        const Color seen = shrink([&](DrawBatch& batch) {
            batch.Clear(kBlue);
            batch.Draw(middle, Matrix(1), {.texture = &Texture::White()});
        });
        // Averaged, red is 16 of 256 pixels, about 0.06; a plain sample in the middle sees it in
        // full. The comparison with `mipmaps` demands the first with them and the second without.
        EXPECT_EQ(seen.r < 0.2f, mipmaps) << seen.r;
        // The second drawing goes into the same canvas, so smaller levels left over from the first
        // would show up as mostly blue.
        EXPECT_THAT(shrink([](DrawBatch& batch) { batch.Clear(kRed); }), IsColor(kRed));
    }
}

TEST_F(RenderTest, ABrokenShaderIsLoggedOnceAndDrawsNothing) {
    auto& renderer = Spawn<MeshRenderer>();
    renderer.mesh.AddQuad({{-1, -1}, {1, 1}});
    renderer.material = std::make_shared<Material>(std::make_shared<Shader>("nonsense"));

    EXPECT_THAT(Seen(0, 0), IsColor(kBlack));
    EXPECT_THAT(Seen(0, 0), IsColor(kBlack));
    // Two frames tried the shader, yet there is one error: the failure is remembered and not
    // reported again in each frame.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RenderTest, SpritesWithOneTextureShareADrawCall) {
    for (int i = 0; i < 50; ++i) Build(R"({"name": "s", "components": {"SpriteRenderer": {"sprite": "white"}}})");
    OpenWindow();
    DrawBatch batch(nullptr);
    DrawList::ForDrawing().Draw(batch);

    EXPECT_EQ(batch.DrawCalls(), 1);
}

/// A PNG file of two by two pixels in one of the file's own layouts, its rows from the top.
std::string PngOf(uint32_t format, const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& colormap = {}) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 2, .height = 2, .format = format};
    // An entry of the colour map is four bytes, RGBA. With no map the count is 0 and the pointer
    // null, as for the formats without a palette.
    image.colormap_entries = static_cast<uint32_t>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // The first call only measures, so that the buffer can be made to fit; the second writes. A
    // row stride of 0 means rows packed without gaps. This one is a macro that takes the address
    // itself, hence `image` without an ampersand.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, false, pixels.data(), 0, map));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, map));
    return bytes;
}

TEST(BitmapTest, EveryLayoutOfPngReadsAsStraightRgbaWithTheBottomRowFirst) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<uint8_t> bottomRow;
    };
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};
    const std::vector<Case> cases = {
        {"rgba", PngOf(PNG_FORMAT_RGBA, rgba), {0, 0, 255, 255, 255, 255, 255, 0}},
        {"rgb", PngOf(PNG_FORMAT_RGB, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9}), {0, 0, 255, 255, 9, 9, 9, 255}},
        {"gray", PngOf(PNG_FORMAT_GRAY, {0, 50, 100, 200}), {100, 100, 100, 255, 200, 200, 200, 255}},
        {"gray and alpha",
         PngOf(PNG_FORMAT_GA, {0, 255, 50, 255, 100, 255, 200, 64}),
         {100, 100, 100, 255, 200, 200, 200, 64}},
        {"palette", PngOf(PNG_FORMAT_RGBA_COLORMAP, {0, 1, 2, 3}, rgba), {0, 0, 255, 255, 255, 255, 255, 0}},
    };
    for (const Case& each : cases) {
        const Bitmap bitmap = Bitmap::Decode(each.file);
        ASSERT_EQ(bitmap.width, 2) << each.name;
        ASSERT_EQ(bitmap.height, 2) << each.name;
        // The first eight bytes are the two pixels of row 0, which must be the last row of the
        // file. A gray of 100 becomes 100, 100, 100, 255, and colours under an alpha of 0 are
        // kept.
        EXPECT_EQ(std::vector(bitmap.rgba.begin(), bitmap.rgba.begin() + 8), each.bottomRow) << each.name;
    }
}

TEST(BitmapTest, EveryLayoutOfJpegReadsAsRgbaWithTheBottomRowFirst) {
    constexpr int kSide = 16;
    // The top half of one colour, the bottom half of another, each as the file stores it.
    const auto halves = [](std::vector<uint8_t> top, std::vector<uint8_t> bottom) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < kSide * kSide; ++i) {
            // With 256 pixels, the first 128 are the upper eight rows, since the file stores its
            // rows from the top.
            const auto& part = i < kSide * kSide / 2 ? top : bottom;
            pixels.insert(pixels.end(), part.begin(), part.end());
        }
        return pixels;
    };
    // In the ink case, {255, 0, 0, 255} is no cyan, full magenta, full yellow and no black, which
    // makes red.
    const struct {
        const char* name;
        int channels;
        std::vector<uint8_t> pixels;
        Color top, bottom;
    } cases[] = {
        {"rgb", 3, halves({255, 0, 0}, {0, 0, 255}), kRed, kBlue},
        {"gray", 1, halves({0}, {255}), kBlack, kWhite},
        // Inverted: 255 is no ink.
        {"ink", 4, halves({255, 0, 0, 255}, {0, 0, 255, 255}), kRed, kBlue},
    };
    for (const auto& each : cases) {
        const Bitmap bitmap = Bitmap::Decode(test::JpegOf(kSide, kSide, each.channels, each.pixels));
        ASSERT_EQ(bitmap.width, kSide) << each.name;
        ASSERT_EQ(bitmap.height, kSide) << each.name;
        // Opposite corners lie far from the line between the halves, where a lossy format may mix
        // the colours.
        EXPECT_THAT(bitmap.At(0, 0), IsColor(each.bottom)) << each.name;
        EXPECT_THAT(bitmap.At(kSide - 1, kSide - 1), IsColor(each.top)) << each.name;
    }
}

TEST(BitmapTest, APictureEncodedAsPngComesBackAsItWasWithItsRowsInOrderAndItsAlphaStraight) {
    // Three rows of two, each pixel of its own, some of them partly transparent.
    Bitmap bitmap(2, 3);
    // The pixel 9, 9, 9 with an alpha of 0 comes back only if colours are never multiplied by
    // their alpha; otherwise it would turn to 0, 0, 0.
    bitmap.rgba = {255, 0,  0,   255, 0,   255, 0,   128,  //
                   0,   0,  255, 255, 9,   9,   9,   0,    //
                   10,  20, 30,  40,  250, 240, 230, 220};
    const std::string file = bitmap.EncodePng();
    ASSERT_TRUE(file.starts_with("\x89PNG"));
    const Bitmap read = Bitmap::Decode(file);
    EXPECT_EQ(std::pair(read.width, read.height), std::pair(2, 3));
    EXPECT_EQ(read.rgba, bitmap.rgba);
}

TEST(BitmapTest, APictureLargerThanABitmapMayBeIsRefusedOnItsHeaderAndASizeCheckSeesTheRest) {
    const std::string jpeg = test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 0));
    const std::string png = Bitmap(16, 16, kRed).EncodePng();
    std::vector<std::pair<int, int>> seen;
    const Bitmap::SizeCheck check = [&](int width, int height) { seen.emplace_back(width, height); };
    EXPECT_THAT([&] { Bitmap::Decode(test::ClaimingSize(jpeg, 30000, 30000), check); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cannot be 30000 x 30000 pixels")));
    // The limit on the size comes before the caller's check, which is not called for a picture
    // refused by it.
    EXPECT_THAT(seen, testing::IsEmpty());
    Bitmap::Decode(jpeg, check);
    Bitmap::Decode(png, check);
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(16, 16), std::pair(16, 16)));
    // A check that throws stops the decoding.
    EXPECT_THROW(Bitmap::Decode(jpeg, [](int, int) { throw Error("no room"); }), Error);
}

/// Runs a decode, and gives how much this process's peak memory rose while it ran, or 0 where that count is not its
/// own.
int64_t PeakRiseOf(const std::function<void()>& decode) {
    // The peak only ever rises, so it is reset before the starting value is read; otherwise an
    // earlier, higher peak would hide what this decode takes.
    test::ResetPeakMemory();
    const int64_t before = test::PeakMemory();
    decode();
    // Where the count is not this process's own, the result of 0 passes any upper bound. The
    // decode has still run, so its other expectations hold there too.
    return test::kPeakIsTheProgramsOwn ? test::PeakMemory() - before : 0;
}

/// Far below what the files of these tests take when what they claim is taken.
constexpr int64_t kLittleMemory = int64_t{24} << 20;

TEST(BitmapTest, APngIsReadWithoutTakingWhatItsOtherChunksClaimOrUnpackTo) {
    // 41 bytes, which end in the start of a chunk that claims two gigabytes.
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
        // The claim is 2^31 - 1, the greatest length the PNG format allows for a chunk.
        const std::string png = test::PngClaimingChunk(type, 0x7FFFFFFF);
        const int64_t rise = PeakRiseOf([&] {
            // The exact message shows that the decode ended for lack of data, not on a failed
            // allocation.
            EXPECT_THAT([&] { Bitmap::Decode(png); },
                        testing::ThrowsMessage<Error>(testing::StrEq("damaged picture (read beyond end of data)")));
        });
        EXPECT_LT(rise, kLittleMemory) << type;
    }
    // Half a megabyte of texts, each just within what the library would keep of one, which unpack to 500 MB.
    const std::string texts = test::PngWithTexts(64, 7'900'000);
    Bitmap bitmap;
    // 64 texts of 7.9 million bytes are about 505 MB, over twenty times the bound, so keeping them
    // unpacked would be noticed.
    EXPECT_LT(PeakRiseOf([&] { bitmap = Bitmap::Decode(texts); }), kLittleMemory);
    EXPECT_EQ(bitmap.width, 16);
    EXPECT_THAT(bitmap.At(0, 0), IsColor(Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1}));
}

TEST(BitmapTest, AJpegInSeveralScansIsBoundedInItsScansAndInWhatItsDecodingTakes) {
    // A real progressive picture as wide as the widest in the content: red above blue.
    constexpr int kWidth = 1700, kHeight = 720;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const bool isTop = i < kWidth * kHeight / 2;
        pixels.insert(pixels.end(), {uint8_t{isTop ? uint8_t{255} : uint8_t{0}}, 0, isTop ? uint8_t{0} : uint8_t{255}});
    }
    std::vector<uint64_t> seen;
    const Bitmap::WorkCheck work = [&](uint64_t bytes) { seen.push_back(bytes); };
    // The last argument asks for a progressive file, whose coefficients must all be held until its
    // scans are complete. The work check is told that amount; the empty size check is simply not
    // used.
    const Bitmap wide = Bitmap::Decode(test::JpegOf(kWidth, kHeight, 3, pixels, true), {}, work);
    ASSERT_EQ(wide.width, kWidth);
    EXPECT_THAT(wide.At(0, 0), IsColor(kBlue));
    EXPECT_THAT(wide.At(kWidth - 1, kHeight - 1), IsColor(kRed));
    // Its coefficients, 128 bytes for each block of 8 x 8: the brightness in whole pairs of blocks each way, and the
    // two colours at half the size.
    EXPECT_THAT(seen, testing::ElementsAre(uint64_t{214 * 90 + 2 * 107 * 45} * 128));
    // A picture in one scan takes no more than its rows.
    seen.clear();
    Bitmap::Decode(test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 0)), {}, work);
    EXPECT_THAT(seen, testing::IsEmpty());

    const std::string grey = test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 128), true);
    // The limit itself is still accepted; only a file with more scans is refused.
    EXPECT_EQ(Bitmap::Decode(test::WithScans(grey, Bitmap::kMaxScans)).width, 16);
    EXPECT_THROW(Bitmap::Decode(grey, {}, [](uint64_t) { throw Error("no room"); }), Error);
    // Both files claim a size far beyond their data, so the refusal must come from counting and
    // not from decoding. For the ink picture, 8192 / 8 gives 1024 by 1024 blocks, times 4
    // channels, times 128 bytes: 512 MiB.
    const struct {
        const char* name;
        std::string file;
        std::string error;
    } refused[] = {
        // A scan passes over every block of the picture, also when its data are missing.
        {"many scans", test::ClaimingSize(test::WithScans(grey, 3000), 1024, 1024),
         Format("damaged picture (more than {} scans)", Bitmap::kMaxScans)},
        // 700 bytes, whose coefficients would take 512 MiB.
        {"ink of the largest size",
         test::ClaimingSize(test::JpegOf(16, 16, 4, std::vector<uint8_t>(1024, 128), true), 8192, 8192),
         "would take 512 MiB beside its pixels to decode"},
    };
    for (const auto& each : refused) {
        const int64_t rise = PeakRiseOf([&] {
            EXPECT_THAT([&] { Bitmap::Decode(each.file, {}, work); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr(each.error)));
        });
        EXPECT_LT(rise, kLittleMemory) << each.name;
    }
}

TEST(BitmapTest, ADecodeUnderWayWhenTheAppQuitsEndsWithAnError) {
    const std::pair<const char*, std::string> files[] = {
        {"png", Bitmap(64, 64, kRed).EncodePng()},
        {"jpeg", test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 0))},
        {"progressive jpeg", test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 0), true)},
    };
    // Sized before the jobs start and never resized, so each job can write its own element without
    // a lock.
    std::vector<std::string> outcomes(std::size(files));
    for (size_t i = 0; i < std::size(files); ++i) {
        // `i` is copied, because the loop moves on while the job runs; the files and outcomes are
        // shared by reference and outlive the jobs.
        dispatcher::RunAsync([&, i] {
            // The header is read; the rest goes on once the app has begun to quit.
            const auto waitForQuit = [](int, int) {
                // The deadline lets the test fail with "decoded" instead of hanging if the stop is
                // never signalled.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!dispatcher::IsStopping() && std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            };
            try {
                Bitmap::Decode(files[i].second, waitForQuit);
                outcomes[i] = "decoded";
            } catch (const Error& error) {
                outcomes[i] = error.what();
            }
        });
    }
    // Signals the stop and waits for the jobs, so the outcomes can be read afterwards.
    dispatcher::Shutdown();
    for (size_t i = 0; i < std::size(files); ++i) {
        EXPECT_THAT(outcomes[i], testing::HasSubstr("stopped, as the app quits")) << files[i].first;
    }
}

TEST_F(RenderTest, ADamagedPictureIsAnErrorThatNamesIt) {
    const std::string png = Bitmap(64, 64, kRed).EncodePng();
    const std::string jpeg = test::JpegOf(16, 16, 1, std::vector<uint8_t>(256, 0));
    // In turn: nothing, another format, a PNG cut in half, a JPEG start followed by rubbish, and a
    // JPEG cut off early.
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), png.substr(0, png.size() / 2),
                                     std::string("\xFF\xD8\xFF\x01garbage"), jpeg.substr(0, 40)}) {
        AddAsset("broken.png", bytes);
        EXPECT_FALSE(resources::Load<Sprite>("broken"));
        // Exactly one error for each round, although the name stays the same: an earlier failure
        // must not answer for the new bytes.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.png")));
    }
}

}  // namespace
}  // namespace pomari
