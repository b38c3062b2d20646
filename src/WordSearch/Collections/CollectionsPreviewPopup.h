#pragma once

#include <string>

#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::WordSearch {

/// Shows a highlighter skin on a board before the player chooses it.
class CollectionsPreviewPopup final : public PopUp {
public:
    Engine::Handle<Engine::Button> useItButton;
    Engine::Handle<Engine::Image> previewImage;

    CollectionsPreviewPopup& Init(std::string highlighterId);

private:
    void OnStarted() override;
    void UseItButton_OnClick();

    std::string collectionItemId_;
};

void CollectionsPreviewPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
