/*
 * Turns marked-up text into a flat list of characters, each carrying its own style, with sprites
 * and links in side lists that the characters point into by index. `Parse` cuts the text at each
 * `<` and offers what follows to `Parser::ApplyTag`, which changes the current style, adds a
 * character or refuses. A refusal must leave the parser unchanged, because `Parse` then keeps the
 * same characters as ordinary text.
 */
#include "Engine/Graphics/RichText.h"

#include <charconv>
#include <utility>

#include "Engine/Text/Unicode.h"

namespace Vellamir::Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"grey", 0x808080},  {"orange", 0xFF8000},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    // Names are tried first because "blue" and "grey" are four characters long too. Otherwise each
    // digit of a short colour is doubled, so "#F80" becomes "#FF8800", and `Color::Parse` judges
    // the result.
    if (text.size() != 4) return Color::Parse(text);
    return Color::Parse(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
}

/// What follows `prefix`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

class Parser {
public:
    RichText result;

    void AddText(std::string_view text) {
        for (const char32_t code : Unicode::Decode(text)) Add(code);
    }

    /// False when it is not a tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "s" || tag == "/s") {
            style_.struck = tag == "s";
        } else if (tag == "u" || tag == "/u") {
            style_.underlined = tag == "u";
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            // Colours nest, so closing one brings back the colour around it. A stray closing tag
            // is still swallowed.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/link") {
            style_.link = -1;
        } else if (const auto color = ValueOf(tag, "color=")) {
            return PushColor(*color);
        } else if (const auto link = ValueOf(tag, "link=")) {
            style_.link = static_cast<int>(result.links.size());
            result.links.emplace_back(*link);
        } else if (const auto name = ValueOf(tag, "sprite name="); name && !name->empty()) {
            AddSprite({.name = std::string(*name)});
        } else if (const auto index = ValueOf(tag, tag.starts_with("sprite=") ? "sprite=" : "sprite index=")) {
            return AddSpriteByIndex(*index);
        } else {
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

private:
    RichText::Character& Add(char32_t code) {
        // Copies the style as it stands now, so later tags do not alter characters already added.
        // The returned reference holds only until the next character is added.
        RichText::Character& character = result.characters.emplace_back(style_);
        character.code = code;
        if (!colors_.empty()) character.color = colors_.back();
        return character;
    }

    bool PushColor(std::string_view text) {
        const auto color = ParseColor(text);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    void AddSprite(RichText::SpriteTag sprite) {
        Add(RichText::SpriteCode).sprite = static_cast<int>(result.sprites.size());
        result.sprites.push_back(std::move(sprite));
    }

    bool AddSpriteByIndex(std::string_view digits) {
        int index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must fill the whole value: "12" passes, while "12a", an empty value, "-1" and
        // a number too large for an int are refused.
        if (error != std::errc{} || end != digits.data() + digits.size() || index < 0) return false;
        AddSprite({.index = index});
        return true;
    }

    RichText::Character style_;
    std::vector<Color> colors_;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
    Parser parser;
    for (auto open = text.find('<'); open != text.npos; open = text.find('<')) {
        parser.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        // Stops at another `<` as well, so in "a<b<br>" the first one becomes text and the `<br>`
        // after it still counts.
        const auto close = text.find_first_of("<>");
        if (close != text.npos && text[close] == '>' && parser.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            parser.AddText("<");
        }
    }
    parser.AddText(text);
    return std::move(parser.result);
}

RichText RichText::Literal(std::string_view text) {
    Parser parser;
    parser.AddText(text);
    return std::move(parser.result);
}

std::string RichText::PlainText() const {
    std::u32string codes;
    for (const Character& character : characters) {
        // Tests the index and not the code, so a U+FFFC written in the text itself is kept.
        if (character.sprite < 0) codes += character.code;
    }
    return Unicode::Encode(codes);
}

}  // namespace Vellamir::Engine
