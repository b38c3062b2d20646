/*
 * Reads the whole file into memory, hashes it and encodes the digest as Base64.
 */
#include "Common/System/FileTools.h"

#include <array>

#include <openssl/evp.h>

#include "Common/System/CryptographyTools.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Common {

std::string FileTools::GetFileHash(const std::filesystem::path& filePath) {
    const auto digest = CryptographyTools::Sha256(Engine::FileSystem().Read(filePath));
    // The 32 digest bytes become 44 characters plus a terminating zero, which 64 bytes can hold.
    // `length` leaves out the zero.
    std::array<unsigned char, 2 * digest.size()> text{};
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digest.size()));
    return {text.begin(), text.begin() + length};
}

}  // namespace Vellamir::Common
