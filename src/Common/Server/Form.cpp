/*
 * Joins form fields into one percent-encoded text, in their order and with repeated names kept.
 */
#include "Common/Server/Form.h"

#include "Engine/Network/Network.h"

namespace Vellamir::Common {

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // Even a nameless, empty field adds "=", so the text is empty only before the first field.
        if (!text.empty()) text += '&';
        text += Engine::PercentEncode(name) + '=' + Engine::PercentEncode(value);
    }
    return text;
}

}  // namespace Vellamir::Common
