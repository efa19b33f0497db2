#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pomari {

/// A picture in memory: RGBA bytes with straight alpha, the bottom row first. Any thread may use one.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    /// Sees a picture's size once its file's header is read, before memory is taken for its pixels; throws to refuse
    /// it.
    using SizeCheck = std::function<void(int width, int height)>;
    /// Sees how many bytes decoding takes beside the pixels, such as the coefficients of a JPEG in several scans,
    /// before they are taken; throws to refuse them. They are given back when `Decode` returns, and so may be what the
    /// caller takes for them.
    using WorkCheck = std::function<void(uint64_t bytes)>;

    /// The most scans that a JPEG may come in. The encoders give a progressive picture ten to twenty, and each scan
    /// passes over the whole picture, so that a small file of many could keep a worker for minutes.
    static constexpr int kMaxScans = 256;
    /// The most that decoding one picture may take beside its pixels: the coefficients of a JPEG of 8192 x 8192
    /// pixels in several scans, with its colours at half size as usual, take 192 MiB.
    static constexpr uint64_t kMaxWorkBytes = uint64_t{256} << 20;
    /// The most that one chunk of a PNG may take, also when it unpacks. A picture needs none but its pixels, which
    /// come in any number of chunks, and small ones of its palette and colours; the others are skipped unread.
    static constexpr uint64_t kMaxChunkBytes = uint64_t{1} << 20;

    /// Reads a PNG or JPEG file's bytes; throws when they are neither, or when the picture is larger than a bitmap may
    /// be, before decoding it. A decode under way at quit ends with an error (`dispatcher::IsStopping`).
    static Bitmap Decode(std::string_view bytes, const SizeCheck& check = {}, const WorkCheck& work = {});
    std::string EncodePng() const;

    /// A point outside the picture reads the nearest edge, and is not written.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace pomari
