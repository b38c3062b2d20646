/*
 * Shows the preview picture of one highlighter skin and makes that skin the current one when the
 * player presses "UseIt". `Init` has to come before that press, since the handler passes on the id
 * stored there.
 */
#include "WordSearch/Collections/CollectionsPreviewPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {

namespace Kit = Common::Kit;

CollectionsPreviewPopup& CollectionsPreviewPopup::Init(std::string highlighterId) {
    collectionItemId_ = std::move(highlighterId);
    // The picture is looked up with the member, because `highlighterId` has just been moved from.
    previewImage->SetSprite(
        GameSettings::CustomHighlightersSO().GetHighlighterDatasFromHighlighterId(collectionItemId_).Preview());
    return *this;
}

void CollectionsPreviewPopup::OnStarted() {
    PopUp::OnStarted();
    // Subscribed here and not in `Init`, so calling `Init` again changes the skin without adding a
    // second handler.
    useItButton->Clicked.Subscribe(this, &CollectionsPreviewPopup::UseItButton_OnClick);
}

void CollectionsPreviewPopup::UseItButton_OnClick() {
    GameSettings::CustomHighlightersSO().SetCurrentHighlighter(collectionItemId_);
    Close();
}

void CollectionsPreviewPopupTemplate(Engine::SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "CollectionsPreviewTitle", .closable = true});
    auto& popup = root.Add<CollectionsPreviewPopup>();
    popup.closeButton = frame.closeButton;
    popup.previewImage = Kit::Picture(frame.card, "Preview", Kit::Sized(740, 540), {});
    popup.useItButton = Kit::PrimaryButton(frame.card, "UseIt", {.term = "UseIt"}).button;
}

}  // namespace Vellamir::WordSearch
