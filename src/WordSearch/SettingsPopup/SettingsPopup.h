#pragma once

#include <string>

#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// The sound switches, the legal links and the version. It writes the save to disk as it closes.
class SettingsPopup : public PopUp {
public:
    struct TextSource {
        std::string Text;
    };

    Engine::Handle<Engine::Label> buildVersion;
    Engine::Handle<Engine::Label> userIDText;

protected:
    void OnStarted() override;
    void OnOpening() override;
    void OnClosing() override;
};

/// Builds, on `popup`'s object, the frame and the card that the settings and pause popups share, and wires `popup`'s
/// fields; the cross is its `closeButton`. Gives the column of the switches, which takes a derived popup's own
/// buttons after them.
Engine::SceneObject& BuildSettingsCard(SettingsPopup& popup, std::string titleTerm);

void SettingsPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
