/*
 * Computes MD5 and SHA-1 digests, Base64 and AES-256 through OpenSSL's EVP functions. Hashes of
 * strings and of files both run through `Digest`, which files feed block by block, while both
 * directions of the cipher share `Aes`. No state outlives a call.
 */
#include "engine/storage/crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace pomari::crypto {
namespace {

// Bounds the memory that hashing a file takes, whatever its length.
constexpr size_t kFileBlockSize = 256 * 1024;
constexpr size_t kAesKeySize = 32;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Serves for one hash: `Finish` finalizes the context, so nothing may be added after it.
class Digest {
public:
    // The member initializer makes the context before this body runs, and frees it even when the
    // constructor throws.
    explicit Digest(const EVP_MD* kind) {
        if (!context || !EVP_DigestInit_ex(context.get(), kind, nullptr)) throw Error("The hash is not available");
    }

    Digest& Add(std::string_view bytes) {
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
        return *this;
    }

    std::string Finish() {
        std::string digest(EVP_MD_CTX_get_size(context.get()), '\0');
        EVP_DigestFinal_ex(context.get(), Out(digest), nullptr);
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Where `char` is signed, the byte 0xe9 would count as negative without the cast; with it the
    // digits are "e9".
    for (const char byte : bytes) hex += Format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string Aes(std::string_view bytes, std::string_view key, bool encrypt) {
    if (key.size() != kAesKeySize) throw Error("The AES key must be {} bytes long", kAesKeySize);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 become 32 as well.
    // The extra room covers that, and the resize below cuts the result to what was written.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int lastLength = 0;
    // ECB takes no initialization vector, hence the null after the key. When decrypting, wrong
    // padding shows only in the final call.
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Out(result), &length, In(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(result) + length, &lastLength)) {
        throw Error("The data does not fit the AES key");
    }
    result.resize(length + lastLength);
    return result;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return ToHex(Digest(EVP_md5()).Add(bytes).Finish()); }

std::string Md5HexOfFile(const std::string& path) {
    Digest digest(EVP_md5());
    files::ReadBlocks(path, kFileBlockSize, [&](std::string_view block) { digest.Add(block); });
    return ToHex(digest.Finish());
}

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1()).Add(bytes).Finish(); }

std::string Sha1OfFilePart(const std::string& path, int64_t offset, int64_t length) {
    Digest digest(EVP_sha1());
    files::ReadPart(path, offset, length, kFileBlockSize, [&](std::string_view block) { digest.Add(block); });
    return digest.Finish();
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or a begun group of them, give 4 characters, and the encoder appends a NUL
    // that needs the 1: 4 bytes take 8 + 1. The resize drops the NUL again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // Gives -1 for malformed text, which the comparison below catches even without padding. "QQ=="
    // gives 3, less 2 for the padding, which leaves the one byte "A".
    const int length = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // The library counts the padding as data.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (length < padding) throw Error("The text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

std::string AesEncrypt(std::string_view bytes, std::string_view key) { return Aes(bytes, key, true); }
std::string AesDecrypt(std::string_view bytes, std::string_view key) { return Aes(bytes, key, false); }

}  // namespace pomari::crypto
