#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// An enciphered file is a random 16-byte vector, then AES-CBC with PKCS#7 padding. What takes a key text reads
/// the salt, a setting, and so belongs to the main thread; any thread may call the rest.
namespace Vellamir::Common::CryptographyTools {

using Digest = std::array<std::uint8_t, 32>;

/// The default of `Salt`.
inline constexpr std::string_view SALT = "zt4wbx7pvhe";

/// Appended to every key text. Files written under another salt no longer decipher.
const std::string& Salt();
void SetSalt(std::string salt);

Digest Sha256(std::string_view bytes);
/// The AES-256 key for a key text.
Digest KeyToByte(std::string_view key);

/// Enciphers the content and one line feed. Key bytes number 16, 24 or 32. The folder must exist.
void WriteFile(std::span<const std::uint8_t> key, const std::filesystem::path& filePath, std::string_view fileContent);
void WriteFile(std::string_view key, const std::filesystem::path& filePath, std::string_view fileContent);

/// Gives the content with that line feed. A wrong key or a damaged file nearly always throws `Engine::FormatError`,
/// but nothing authenticates the text.
std::string ReadFile(std::span<const std::uint8_t> key, const std::filesystem::path& filePath);
std::string ReadFile(std::string_view key, const std::filesystem::path& filePath);

}  // namespace Vellamir::Common::CryptographyTools
