/*
 * Enciphers text into files and reads it back, with keys given as bytes or derived from a key
 * text. The key text overloads hash the text and the current salt into 32 bytes, then call the
 * byte overloads. Both directions run through one cipher routine, and the vector travels at the
 * front of the file. The salt has to be the same when a file is written and when it is read.
 */
#include "Common/System/CryptographyTools.h"

#include <limits>
#include <memory>
#include <utility>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Common::CryptographyTools {
namespace {

// AES works in 16-byte blocks whatever the key size. It is also the vector's length and the most
// that padding can add.
constexpr int BlockSize = 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Settings {
    std::string salt{SALT};
};

enum class Direction { Decipher, Encipher };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key's length alone picks the AES variant, so a 32-byte digest selects AES-256.
const EVP_CIPHER* CipherFor(std::span<const std::uint8_t> key) {
    if (key.size() == 16) return EVP_aes_128_cbc();
    if (key.size() == 24) return EVP_aes_192_cbc();
    if (key.size() == 32) return EVP_aes_256_cbc();
    throw Engine::ArgumentError("An AES key has 16, 24 or 32 bytes");
}

// Reads 16 bytes of `vector` without checking its length, so the caller must supply that many.
std::string Transform(Direction direction, std::span<const std::uint8_t> key, std::string_view vector,
                      std::string_view input) {
    // OpenSSL counts bytes in `int`. Keeping one block in reserve lets the padded length fit as
    // well.
    if (input.size() > std::numeric_limits<int>::max() - BlockSize) throw Engine::ArgumentError("The text is too long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding always adds 1 to 16 bytes: 32 bytes of input become 48, and 33 become 48 too.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), Bytes(vector),
                           direction == Direction::Encipher) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size()))) {
        throw Engine::Error("The AES cipher is not available");
    }
    // The last block is written behind the `body` bytes already produced. When deciphering, this
    // is also where the padding is checked, so a wrong key shows up here and not earlier.
    if (!EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail)) {
        throw Engine::FormatError("Invalid padding: the key is wrong or the file is damaged");
    }
    // Cuts off the unused reserve; after deciphering, the padding is gone as well.
    output.resize(body + tail);
    return output;
}

}  // namespace

const std::string& Salt() {
    return Engine::PerRun<Settings>().salt;
}

void SetSalt(std::string salt) {
    Engine::PerRun<Settings>().salt = std::move(salt);
}

Digest Sha256(std::string_view bytes) {
    Digest digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw Engine::Error("SHA-256 is not available");
    }
    return digest;
}

Digest KeyToByte(std::string_view key) {
    return Sha256(std::string(key).append(Salt()));
}

void WriteFile(std::span<const std::uint8_t> key, const std::filesystem::path& filePath, std::string_view fileContent) {
    // Not from the game's seeded generator: a vector must be unpredictable.
    std::string vector(BlockSize, '\0');
    if (RAND_bytes(WritableBytes(vector), BlockSize) != 1) throw Engine::Error("The system gave no random bytes");
    const std::string enciphered = Transform(Direction::Encipher, key, vector, std::string(fileContent) + '\n');
    // The vector is stored unenciphered in front, because deciphering needs it before anything
    // else.
    Engine::FileSystem().Write(filePath, vector + enciphered);
}

void WriteFile(std::string_view key, const std::filesystem::path& filePath, std::string_view fileContent) {
    WriteFile(KeyToByte(key), filePath, fileContent);
}

std::string ReadFile(std::span<const std::uint8_t> key, const std::filesystem::path& filePath) {
    const std::string file = Engine::FileSystem().Read(filePath);
    // A file of exactly 16 bytes passes this check, but then has no cipher block and fails in
    // `Transform`.
    if (file.size() < BlockSize) throw Engine::FormatError("The file is shorter than its vector: " + filePath.string());
    const std::string_view bytes = file;
    std::string text = Transform(Direction::Decipher, key, bytes.substr(0, BlockSize), bytes.substr(BlockSize));
    // Drops a UTF-8 byte order mark, so callers see the text from its first real character.
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

std::string ReadFile(std::string_view key, const std::filesystem::path& filePath) {
    return ReadFile(KeyToByte(key), filePath);
}

}  // namespace Vellamir::Common::CryptographyTools
