#pragma once

#include <array>

namespace Vellamir::Content {

struct Language {
    const char* code;    ///< As in theme files and in the suffixes of the game's keys.
    const char* column;  ///< As in the header of a table.
};

/// English comes first: the game falls back on it.
inline constexpr std::array<Language, 4> Languages{
    {{"en", "English"}, {"fr", "French"}, {"es", "Spanish"}, {"pt", "Portuguese"}}};

}  // namespace Vellamir::Content
