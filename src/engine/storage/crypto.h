#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Hashes, encodings and one cipher. Bytes travel in strings. Any thread may call these.
namespace pomari::crypto {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The same for a file of any size. Throws when it cannot be read.
std::string Md5HexOfFile(const std::string& path);
/// The 20 bytes of the digest.
std::string Sha1(std::string_view bytes);
/// The same for `length` bytes of a file from `offset` on. Throws when they cannot be read.
std::string Sha1OfFilePart(const std::string& path, int64_t offset, int64_t length);

std::string ToBase64(std::string_view bytes);
/// Throws when the text is not Base64.
std::string FromBase64(std::string_view text);

/// AES-256 in ECB mode with PKCS#7 padding. Throws when the key is not 32 bytes long or the padding is wrong.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
std::string AesDecrypt(std::string_view bytes, std::string_view key);

}  // namespace pomari::crypto
