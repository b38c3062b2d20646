/*
 * Presents one newly reached item, either a highlighter with its board preview or an interface
 * colour, and makes it the current one if the player accepts. The template builds the pictures for
 * both kinds, and `Init` shows the ones that fit the item. `Init` also subscribes to the buttons,
 * and `OnClosing` removes those subscriptions, so each opening needs its own single call of
 * `Init`.
 */
#include "WordSearch/Collections/CollectionUnlockPopup.h"

#include "Common/Services/Log.h"
#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Collections/ColorSwatch.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The template passes this name to `SpringIn` and `Init` later fires it, so both must use the same
// one.
constexpr auto UnlockTrigger = "t_unlock";

}  // namespace

CollectionUnlockPopup& CollectionUnlockPopup::Init(const CollectionItemData& item) {
    // Stored before anything else, because the two helpers and their button handlers read the id
    // from here.
    itemId_ = item.id;
    const CollectionsConfig& config = *CollectionsConfig::Instance();
    // The kind is looked up in the list that the configuration last read, comparing the id and the
    // threshold. An item whose threshold differs from the listed one therefore counts as neither
    // kind.
    const bool isHighlighter = config.ItemIsHighlighter(item);
    const bool isColor = config.ItemIsColor(item);
    highlighterItem->SetActive(isHighlighter);
    highlighterPreviewImage->Owner().SetActive(isHighlighter);
    colorItem->SetActive(isColor);

    if (isHighlighter) {
        InitHighlighter();
    } else if (isColor) {
        InitColor();
    } else {
        // The popup still opens in this case, but without a picture, and "UseIt" merely closes it.
        Common::Log::Warning("CollectionItemData " + itemId_ + " isn't recognized as a color or a highlighter.");
    }
    // `useItButton` thus carries two subscriptions for a known item: the one from its helper that
    // makes the item current, and this one that closes.
    useItButton->Clicked.Subscribe(this, [this] { Close(); });
    maybeLaterButton->Clicked.Subscribe(this, [this] { Close(); });
    SoundsList::Instance().CollectionItemUnlock->Play();
    return *this;
}

void CollectionUnlockPopup::InitHighlighter() {
    const HighlighterDatas& skin = GameSettings::CustomHighlightersSO().GetHighlighterDatasFromHighlighterId(itemId_);
    highlighterItemImage->SetSprite(skin.Icon());
    highlighterPreviewImage->SetSprite(skin.Preview());
    // The handler reads `itemId_` when the button is pressed, not now, so the member must keep
    // this item's id until the popup closes.
    useItButton->Clicked.Subscribe(this,
                                   [this] { GameSettings::CustomHighlightersSO().SetCurrentHighlighter(itemId_); });
    highlighterItem->Get<Animator>()->SetTrigger(UnlockTrigger);
}

void CollectionUnlockPopup::InitColor() {
    colorItemImage->SetColor(GameSettings::CustomInterfaceColorsSO().GetColorFromInterfaceColorId(itemId_));
    useItButton->Clicked.Subscribe(this,
                                   [this] { GameSettings::CustomInterfaceColorsSO().SetCurrentColorId(itemId_); });
    colorItem->Get<Animator>()->SetTrigger(UnlockTrigger);
}

void CollectionUnlockPopup::OnClosing() {
    // The base class has its own closing work, which this override would otherwise cut off.
    PopUp::OnClosing();
    useItButton->Clicked.Unsubscribe(this);
    maybeLaterButton->Clicked.Unsubscribe(this);
}

void CollectionUnlockPopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "CollectionUnlockTitle"});
    auto& popup = root.Add<CollectionUnlockPopup>();

    SceneObject& stage = Kit::Node(frame.card, "Stage", Kit::Sized(360, 360));
    Celebration::Rays(stage, Kit::Sized(540, 540), Style::Gold.WithAlpha(0.8F));
    // The highlighter and the colour share the stage, since `Init` never shows both.
    popup.highlighterItem = Kit::Node(stage, "Highlighter", Kit::Sized(280, 280));
    popup.highlighterItemImage = Kit::Picture(*popup.highlighterItem, "Icon", {}, {});
    Celebration::SpringIn(*popup.highlighterItem, UnlockTrigger);
    popup.colorItem = Kit::Node(stage, "Color", Kit::Sized(260, 260));
    popup.colorItemImage = AddColorSwatch(*popup.colorItem, {});
    Celebration::SpringIn(*popup.colorItem, UnlockTrigger);
    Celebration::Sparkles(stage, Kit::Sized(520, 400), Style::Gold);

    // Three quarters of the size that the preview popup uses, 740 by 540, so the picture keeps its
    // proportions.
    popup.highlighterPreviewImage = Kit::Picture(frame.card, "Preview", Kit::Sized(555, 405), {});
    Kit::Paragraph(frame.card, "Text", "CollectionUnlockText");
    popup.useItButton = Kit::PrimaryButton(frame.card, "UseIt", {.term = "UseIt"}).button;
    popup.maybeLaterButton = Kit::SecondaryButton(frame.card, "MaybeLater", {.term = "MaybeLater"}).button;
    Celebration::Confetti(frame.title.Owner(), 80).startDelay = 0.2F;
}

}  // namespace Vellamir::WordSearch
