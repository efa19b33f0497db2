#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"

namespace pomari {
namespace {

TEST(PngFileTest, APictureComesBackAsItWasWithItsRowsInOrderAndItsAlphaStraight) {
    // Three rows of two, each pixel of its own, some of them partly transparent.
    Bitmap bitmap(2, 3);
    bitmap.rgba = {255, 0,  0,   255, 0,   255, 0,   128,  //
                   0,   0,  255, 255, 9,   9,   9,   0,    //
                   10,  20, 30,  40,  250, 240, 230, 220};
    const std::string file = bitmap.EncodePng();
    ASSERT_TRUE(file.starts_with("\x89PNG"));
    const Bitmap read = Bitmap::Decode(file);
    EXPECT_EQ(std::pair(read.width, read.height), std::pair(2, 3));
    EXPECT_EQ(read.rgba, bitmap.rgba);
}

}  // namespace
}  // namespace pomari
