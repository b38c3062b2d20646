#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8; a byte that is not valid reads as U+FFFD. Any thread may call these.
namespace Vellamir::Engine::Unicode {

inline constexpr char32_t Replacement = U'\uFFFD';

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
/// In code points.
std::size_t Length(std::string_view text);
bool IsValid(std::string_view text);

enum class Form { C, D };
std::string Normalize(std::string_view text, Form form);

bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsNonSpacingMark(char32_t codePoint);

/// Code point for code point, so a word keeps its length; the same in every locale.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

}  // namespace Vellamir::Engine::Unicode
