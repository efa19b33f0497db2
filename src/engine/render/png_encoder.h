#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace pomari::png {

/// Encodes a bitmap as a PNG file straight from its rows, so that no copy of its pixels is made beside the file's
/// bytes: for a picture that is as large as a bitmap may be, a copy would double what it takes. Any thread may call it.
std::string Encode(const Bitmap& bitmap);

}  // namespace pomari::png
