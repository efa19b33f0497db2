// Decodes an input as a sound clip, as a level's OGG or MP3 file would be decoded, into the running mixer's format.

#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"
#include "fuzz/accepts.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pomari;
    // A clip is made for the engine's mixer.
    fuzz::StartEngine();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Accepts<Error>([&] { AudioClip{bytes}; });
    return 0;
}
