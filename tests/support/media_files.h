#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pomari::test {

/// A JPEG file of these pixels, given row by row from the top with `channels` bytes a pixel: 1 for grey, 3 for RGB,
/// or 4 for ink (CMYK), which such files store inverted. A progressive one comes in the encoder's usual scans.
std::string JpegOf(int width, int height, int channels, const std::vector<uint8_t>& pixels, bool progressive = false);
/// The same file, whose header claims another size, as a damaged or hostile one can.
std::string ClaimingSize(std::string jpeg, int width, int height);
/// A progressive file with its last scan repeated until it has `scans` scans, as a scan script of its own can make it.
std::string WithScans(const std::string& jpeg, int scans);

/// A PNG file of a 5 x 3 header and then the start of a chunk of that type, which claims `length` bytes.
std::string PngClaimingChunk(const std::string& type, uint32_t length);
/// A real PNG file with `chunks` compressed text chunks before its pixels, each of which unpacks to `textSize` bytes.
std::string PngWithTexts(int chunks, size_t textSize);

/// An OGG file that plays the clip `times` times over in one stream: its pages repeated, numbered and timed on. With
/// `falsePages`, each repetition follows a page header of a wrong checksum whose body would be the whole repetition,
/// as a damaged or hostile file can have: a decoder passes over it, and a reader that trusts it passes over the sound.
std::string RepeatedOgg(const std::string& clip, int times, bool falsePages = false);

/// An MP3 file of the first frame of `mp3`, behind a tag whose title frame claims 64 KiB and holds a few bytes.
std::string WithOverlongTitle(const std::string& mp3);

}  // namespace pomari::test
