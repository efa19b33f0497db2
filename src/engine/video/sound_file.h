#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace pomari {

/// Decodes an OGG Vorbis or MP3 file held in memory into the mixer's format, piece by piece, so that its caller can
/// count what comes out and stop. Only the reader of the format that the file's first bytes name ever sees them.
class SoundFile {
public:
    /// Interleaved samples, which are valid during the call only. It may throw to stop the decoding.
    using Take = std::function<void(std::span<const int16_t>)>;

    /// Reads the file's headers; throws an `Error` when it has no sound of either kind. `bytes` must outlive it.
    explicit SoundFile(std::string_view bytes);
    ~SoundFile();

    /// Loads the decoding libraries, which the first sound would otherwise wait for. A failure is the first sound's to
    /// report.
    static void LoadDecoders();

    /// Decodes the whole sound, giving each piece to `take` as it comes out.
    void Decode(const Take& take);

private:
    class Reader;

    std::unique_ptr<Reader> reader;
};

}  // namespace pomari
