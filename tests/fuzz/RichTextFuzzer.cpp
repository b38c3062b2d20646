// The markup of labels, parsed alone and then laid out, drawn and pointed at in a label. The first byte sets the
// label's wrapping and shrinking, which take other paths through the layout.

#include <cmath>
#include <string>

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/Scene/SceneObject.h"
#include "fuzz/FuzzEngine.h"

namespace Vellamir::Fuzzing {
namespace {

using Engine::RichText;

/// Every character points at a sprite or a link that exists, and only a sprite's character is one.
void CheckParsed(const RichText& text) {
    for (const RichText::Character& character : text.characters) {
        if (character.sprite >= static_cast<int>(text.sprites.size()) || character.sprite < -1)
            Broken("a character points past the sprites");
        if (character.link >= static_cast<int>(text.links.size()) || character.link < -1)
            Broken("a character points past the links");
        if ((character.sprite >= 0) != (character.code == RichText::SpriteCode))
            Broken("a sprite's character is not the sprite code");
    }
}

bool IsFinite(Engine::Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace
}  // namespace Vellamir::Fuzzing

using namespace Vellamir::Fuzzing;
namespace Engine = Vellamir::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine engine;
    static Engine::Label& label = []() -> Engine::Label& {
        Engine::SceneObject& object = Engine::SceneObject::Create("Label");
        object.SetSize({600, 200});
        auto& made = object.Add<Engine::Label>();
        made.SetSprites({"coin", "star"});
        return made;
    }();
    if (size == 0) return 0;
    const std::string_view text = AsText(data + 1, size - 1);

    const RichText parsed = RichText::Parse(text);
    CheckParsed(parsed);
    CheckParsed(RichText::Literal(text));

    label.SetWrapping(data[0] & 1);
    label.SetAutoSize(data[0] & 2 ? 10 : 0);
    label.SetText(std::string(text));
    if (label.CharacterCount() != static_cast<int>(parsed.characters.size())) Broken("the label counts otherwise");
    if (!std::isfinite(label.PreferredWidth()) || !std::isfinite(label.PreferredHeight()) || label.LineCount() < 0)
        Broken("the label measures badly");
    for (int index = 0; index < label.CharacterCount(); ++index) {
        for (const Engine::Vector2 corner : label.CharacterCorners(index)) {
            if (!IsFinite(corner)) Broken("a character has no place");
        }
    }
    for (const float x : {-290.0F, -100.0F, 0.0F, 100.0F, 290.0F})
        label.LinkAt(label.Owner().LocalToWorld().Point({x, 0}));
    engine.Step();
    return 0;
}
