#pragma once

#include <cstdint>
#include <string_view>

namespace pomari::toolkit {

/// The number that names a URL's file in the picture and sound caches.
int32_t CacheHash(std::string_view url);

}  // namespace pomari::toolkit
