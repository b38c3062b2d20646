#pragma once

#include <string>

#include "WordSearch/Collections/CollectionItemData.h"
#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::WordSearch {

/// Announces an item that the player's stars have just reached, and offers to use it.
class CollectionUnlockPopup final : public PopUp {
public:
    /// Each has an `Animator` with the trigger "t_unlock".
    Engine::Handle<Engine::SceneObject> highlighterItem;
    Engine::Handle<Engine::SceneObject> colorItem;
    Engine::Handle<Engine::Image> highlighterItemImage;
    Engine::Handle<Engine::Image> highlighterPreviewImage;
    Engine::Handle<Engine::Image> colorItemImage;
    Engine::Handle<Engine::Button> useItButton;
    Engine::Handle<Engine::Button> maybeLaterButton;

    CollectionUnlockPopup& Init(const CollectionItemData& item);

private:
    void OnClosing() override;
    void InitHighlighter();
    void InitColor();

    std::string itemId_;
};

void CollectionUnlockPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
