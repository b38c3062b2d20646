/*
 * Keeps no text of its own: both calls look up the label and pass straight through to it.
 */
#include "Common/UI/Text/TextView.h"

#include <utility>

#include "Engine/Graphics/Label.h"

namespace Vellamir::Common {

std::string TextView::Text() const {
    return Get<Engine::Label>()->Text();
}

void TextView::SetText(std::string text) {
    Get<Engine::Label>()->SetText(std::move(text));
}

}  // namespace Vellamir::Common
