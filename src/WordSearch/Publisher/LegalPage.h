#pragma once

#include <string>

#include "WordSearch/Publisher/PublisherOverlay.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// The privacy policy or the terms of use, which ship with the game's texts.
class LegalPage final : public PublisherOverlay {
public:
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> body;

    static void ShowPrivacyPolicy();
    static void ShowTermsAndConditions();

private:
    static void Show(const std::string& titleTerm, const std::string& bodyTerm);
};

void LegalPageTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
