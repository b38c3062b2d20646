#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Vellamir::Engine {

/// A text with its tags worked out:
/// - `<color=#RRGGBB>`, also with alpha, `#RGB` or a basic colour's name, up to `</color>`;
/// - `<s>` to `</s>` strikes through, `<u>` to `</u>` underlines, and `<br>` breaks the line;
/// - `<sprite index=N>`, `<sprite=N>` and `<sprite name="coin">` are one character each;
/// - `<link="id">` to `</link>`;
/// - `<b>` and `<i>` are accepted and change nothing.
/// Anything else, a malformed tag included, is ordinary text.
struct RichText {
    /// The code of a sprite's character.
    static constexpr char32_t SpriteCode = 0xFFFC;

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        bool struck = false;
        bool underlined = false;
        /// Indices into `sprites` and `links`, or -1.
        int sprite = -1;
        int link = -1;
    };

    struct SpriteTag {
        /// Empty when it goes by index.
        std::string name;
        int index = 0;
    };

    std::vector<Character> characters;
    std::vector<SpriteTag> sprites;
    std::vector<std::string> links;

    /// Accepts any bytes; what is not UTF-8 becomes U+FFFD.
    static RichText Parse(std::string_view text);
    /// Reads no tags.
    static RichText Literal(std::string_view text);

    /// Without tags and sprites.
    std::string PlainText() const;
};

}  // namespace Vellamir::Engine
