#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "WordSearch/Collections/CollectionItemData.h"
#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::WordSearch {

class CollectionItem;
class NavigationBar;

/// One grid of items for each collection type, with a tab bar to switch between them.
class CollectionsPopup final : public PopUp {
public:
    Engine::Handle<NavigationBar> navigationBar;
    Engine::Template colorItemTemplate;
    Engine::Template highlighterItemTemplate;
    Engine::Template gridContainerTemplate;
    Engine::Handle<Engine::SceneObject> gridContainersParent;

    /// Shows that type's grid and hides the others.
    void SelectCollectionType(const std::string& type);

private:
    void OnStarted() override;
    void AddGrid(const std::string& type);
    void AddHighlighterItem(const CollectionItemData& data, Engine::SceneObject& grid);
    void AddColorItem(const CollectionItemData& data, Engine::SceneObject& grid);

    std::map<std::string, Engine::Handle<Engine::SceneObject>> collectionTypeToGridContainer_;
    std::vector<Engine::Handle<CollectionItem>> highlighterItems_;
    std::vector<Engine::Handle<CollectionItem>> colorItems_;
};

void CollectionsPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
