#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pomari::test {

/// A JPEG file of these pixels, given row by row from the top with `channels` bytes a pixel: 1 for grey, 3 for RGB,
/// or 4 for ink (CMYK), which such files store inverted.
std::string JpegOf(int width, int height, int channels, const std::vector<uint8_t>& pixels);
/// The same file, whose header claims another size, as a damaged or hostile one can.
std::string ClaimingSize(std::string jpeg, int width, int height);

/// An OGG file that plays the clip `times` times over in one stream: its pages repeated, numbered and timed on.
std::string RepeatedOgg(const std::string& clip, int times);

}  // namespace pomari::test
