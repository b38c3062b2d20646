#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// A tile of the collections popup. Only an unlocked one answers a click.
class CollectionItem : public Engine::Component {
public:
    Engine::Handle<Engine::Image> itemImage;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::SceneObject> progressBar;
    Engine::Handle<Engine::Image> progressBarFill;
    Engine::Handle<Engine::Label> progressText;
    Engine::Handle<Engine::SceneObject> selectFeedback;
    Engine::Handle<Engine::SceneObject> locker;
    /// Has the bool parameter "b_select".
    Engine::Handle<Engine::Animator> animator;

    const std::string& Id() const { return id_; }
    int NStarToUnlock() const { return nStarToUnlock_; }
    bool IsUnlocked() const { return progressRatio_ >= 1; }

    void Initialize(std::string id);
    /// A ratio of 1 or more unlocks it. The bar stays hidden.
    virtual void SetProgress(float ratio, int threshold);
    /// Shows the bar, with the player's stars out of the threshold.
    void SetCurrentProgressItem();
    virtual void SetSelect(bool selected);
    virtual void Button_OnClick();

protected:
    /// Takes the place of `current`, the selected item of its kind, which is then deselected.
    void TakeSelection(Engine::Handle<CollectionItem>& current);

private:
    std::string id_;
    int nStarToUnlock_ = 0;
    float progressRatio_ = 0;
};

/// Builds the tile on the item's object, all but `itemImage`, and gives the object to put that picture in.
Engine::SceneObject& BuildCollectionTile(CollectionItem& item);

}  // namespace Vellamir::WordSearch
