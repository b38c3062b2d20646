/*
 * Builds the scene objects of the word list's card and stores handles to them in the `WordList`
 * component. `AddWordList` makes the card, then the area for the words, then the heading with its
 * counters. The order inside the heading matters, because `AddHeadingCounter` finds the row of
 * counters by way of `categoryText`. The items themselves are not built here: the list is handed a
 * named template function for each kind of word.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/WrapLayout.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/CustomizationInterfaceColor/ImageWithCustomColor.h"
#include "WordSearch/Game/WordList/MysteryWordListItem.h"
#include "WordSearch/Game/WordList/SecretWordListItem.h"
#include "WordSearch/Game/WordList/StarWordListItem.h"
#include "WordSearch/Game/WordList/WordList.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr float HeadingHeight = 80;
/// Kept free on both sides of the heading's text.
constexpr float CounterWidth = 180;

// The part shared by the four kinds of item. It returns the concrete type, so that a template can
// go on to fill fields of its own, as `StarItemTemplate` does.
template <class Item>
Item& AddItem(SceneObject& root) {
    root.Add<HorizontalLayout>();
    auto& item = root.Add<Item>();
    // The negative margin lets the highlight reach 14 past the item on either side.
    item.hintHighlight = Kit::Shape(root, "Hint", Kit::Filling(Margins::Sides(-14, 0)), Style::White);
    item.wordText = root.AddChild("Word").Add<Label>();
    item.wordText->SetColor(Style::Ink);
    item.wordText->SetSprites({"secret-letter", "star"});
    item.hintHighlightTextColor = Style::Ink;
    item.foundColor = Color::Hex(0x858DB5);
    return item;
}

void StarItemTemplate(SceneObject& root) {
    auto& item = AddItem<StarWordListItem>(root);
    // `AddItem` has already put this layout on the root.
    item.hLayout = root.Get<HorizontalLayout>();
    item.negativePaddingForStarCharacter = -6;
}

void AddItemArea(WordList& list) {
    SceneObject& words = list.Owner().AddChild("Words");
    // Anchored to both sides with no extra width, the area is as wide as the list, and the fitter
    // below takes its height from the wrapped rows.
    words.SetAnchors(Anchor::Left, Anchor::Right);
    words.SetSizeDelta({0, 0});
    words.Add<WrapLayout>(WrapLayout::Settings{.spacing = {30, 0}, .alignment = Anchor::Center});
    words.Add<ContentSizeFitter>(Fit::Height);

    list.wordListContainer = words;
    list.wordListContainerCanvasGroup = words.Add<CanvasGroup>();
    list.wordListItemTemplate = {"Word", AddItem<WordListItem>};
    list.secretWordListItemTemplate = {"SecretWord", AddItem<SecretWordListItem>};
    list.mysteryWordListItemTemplate = {"MysteryWord", AddItem<MysteryWordListItem>};
    list.starWordListItemTemplate = {"StarWord", StarItemTemplate};
    list.fontSizeRange = {Style::SmallestText, 50};
    list.onWordAtATimeFontSize = 84;
}

// `AddHeading` must have set `categoryText` and made the row before this runs. The panel starts
// hidden.
void AddWordCounter(WordList& list) {
    SceneObject& panel = AddHeadingCounter(list, "WordCounter");
    panel.SetActive(false);
    list.oneWordAtATimePanel = panel;
    list.oneWordAtATimeCounterText = Kit::Text(panel, "Count", {}, {.size = Style::CaptionText, .color = Style::White});
    list.wordsFoundTextPunchScale = {0.4F, 0.4F};
    list.wordsFoundTextTweenDuration = 0.5F;
}

void AddStarCounter(WordList& list, SceneObject& heading) {
    // The inset of 24 and the width of 180 - 24 = 156 add up to `CounterWidth`, just the space
    // that the category's text leaves free on its left.
    SceneObject& panel = Kit::Node(heading, "StarWords", Kit::At(Anchor::Left, {24, 0}, {CounterWidth - 24, 56}));
    panel.SetActive(false);
    list.starWordsPanel = panel;
    list.starsCollectedOrigin = panel;
    list.starsWallet = AddStarsInWordListWallet(panel, {});
}

void AddHeading(WordList& list, SceneObject& card) {
    Image& band = Kit::Shape(card, "Heading", {}, Style::Ink);
    band.SetCornerRadii({.topLeft = Style::CardRadius, .topRight = Style::CardRadius});
    SceneObject& heading = band.Owner();
    heading.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    heading.SetPivot(Anchor::Top);
    // A little over the card's edge, which would otherwise show as a white fringe.
    heading.SetSizeDelta({2, HeadingHeight});
    // The 2 of extra width make 1 on each side, and this does the same at the top. The band thus
    // ends 79 below the card's top, 7 above the list, whose margin is 80 + 6 = 86.
    heading.SetAnchoredPosition({0, 1});
    heading.Add<ImageWithCustomColor>();

    list.categoryText =
        Kit::Text(heading, "Category", Kit::Filling(Margins::Sides(CounterWidth, 0)), {.color = Style::White});
    // Must stay a sibling of the category's text and keep this name: `AddHeadingCounter` looks it
    // up by both.
    Kit::Row(heading, "Counters", Kit::Filling({.right = 24}), {.spacing = 8, .alignment = Anchor::Right});
    AddWordCounter(list);
    AddStarCounter(list, heading);
}

}  // namespace

// Climbs from the category's label to the heading and finds the row there, so it works only once
// `AddHeading` has made both. The caller fills the pill that it returns.
SceneObject& AddHeadingCounter(WordList& list, std::string name) {
    SceneObject& counters = *list.categoryText->Owner().Parent()->Find("Counters");
    SceneObject& pill = Kit::Shape(counters, std::move(name), Kit::Sized(140, 56), Style::Ink.WithAlpha(0.45F)).Owner();
    pill.Get<Image>()->SetOutline(Style::White.WithAlpha(0.35F), 3);
    pill.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 10});
    return pill;
}

WordList& AddWordList(SceneObject& parent, const Kit::Box& box) {
    SceneObject& card = Kit::Card(parent, "WordListCard", box);
    const Margins margins{.left = 32, .right = 32, .top = HeadingHeight + 6, .bottom = 14};
    auto& list = Kit::Node(card, "WordList", Kit::Filling(margins)).Add<WordList>();
    AddItemArea(list);
    // The heading is a child of the card, not of the list, which is why the margins above have to
    // keep its height free.
    AddHeading(list, card);
    return list;
}

}  // namespace Vellamir::WordSearch
