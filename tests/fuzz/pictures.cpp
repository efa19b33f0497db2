// Decodes a PNG or JPEG file as a level's picture is decoded: its pixels, and what decoding them takes on the way,
// taken from a budget before they are decoded.

#include <cstdint>
#include <string_view>

#include "engine/assets/asset_budget.h"
#include "engine/core/error.h"
#include "engine/render/bitmap.h"
#include "fuzz/accepts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pomari;
    static const std::shared_ptr<AssetBudget> budget = AssetBudget::Of("fuzz");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AssetBudget::Share pixels, work;
    fuzz::Accepts<Error>([&] {
        const Bitmap bitmap = Bitmap::Decode(
            bytes, [&](int width, int height) { pixels = budget->Take(static_cast<uint64_t>(width) * height * 4); },
            [&](uint64_t bytes) { work = budget->Take(bytes); });
        if (bitmap.rgba.size() != pixels.Bytes()) __builtin_trap();
    });
    return 0;
}
