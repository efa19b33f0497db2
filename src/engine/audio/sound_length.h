#pragma once

#include <string_view>

namespace pomari {

/// How many seconds an OGG Vorbis or MP3 file plays at most, read from the headers of its pages or frames without
/// decoding any sound, so that a clip too long to hold decoded is refused before it takes the memory. It does not rely
/// on what a file claims its length is: a damaged or hostile file cannot make a decoder give more. Throws an `Error`
/// when the bytes are neither.
double SoundLength(std::string_view bytes);

}  // namespace pomari
