/*
 * Builds a popup of slides and lets a single button step through them. The template lays out the
 * slides in advance, leaves them hidden, and hands the button and its label to the component.
 * OnStarted then shows the first slide, and a click moves on by one. AddSlide appends to
 * tutoSlides, so the order of its calls is the order of display. The click on the last slide marks
 * the tutorial as completed, selects the gift highlighter and closes the popup.
 */
#include "WordSearch/Collections/CollectionsTutoPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Collections/ColorSwatch.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// Must match the number of AddSlide calls in the template. It sets how many dots are drawn, while
// the paging goes by the size of tutoSlides.
constexpr int SlideCount = 3;

/// Gives the stage for its picture.
SceneObject& AddSlide(CollectionsTutoPopup& popup, SceneObject& card, const std::string& term) {
    SceneObject& slide = Kit::Column(card, term, {}, {.spacing = 20});
    SceneObject& stage = Kit::Node(slide, "Stage", Kit::Sized(Style::PopupInnerWidth, 400));
    Kit::Text(slide, "Text", Kit::Sized(Style::PopupInnerWidth, 170),
              {.term = term, .color = Style::Muted, .wraps = true});

    SceneObject& dots = Kit::Row(slide, "Dots", Kit::Sized(200, 24), {.spacing = 16});
    for (int dot = 0; dot < SlideCount; ++dot) {
        // The slide is not in the list yet, so the list's size is this slide's own index: while
        // the second slide is built the size is 1, and dot 1 becomes the wide one. Adding the
        // slide before this loop would mark the wrong dot.
        const bool isThis = dot == std::ssize(popup.tutoSlides);
        Kit::Shape(dots, "Dot", Kit::Sized(isThis ? 56 : 22, 22), isThis ? Style::Accent : Style::Track);
    }
    popup.tutoSlides.emplace_back(slide);
    return stage;
}

void ShowStarWord(SceneObject& stage) {
    Celebration::Rays(stage, Kit::At(Anchor::Top, {0, 80}, {420, 420}), Style::Gold.WithAlpha(0.7F));
    Celebration::SpringIn(Kit::Picture(stage, "Star", Kit::At(Anchor::Top, {0, -15}, {230, 230}), "star").Owner());
    SceneObject& word = Kit::Shape(stage, "Word", Kit::At(Anchor::Bottom, {0, 10}, {460, 104}), Style::Track).Owner();
    word.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 12});
    Kit::Picture(word, "Star", Kit::Sized(56, 56), "star");
    Kit::Text(word, "Text", {}, {.term = "CollectionsTutoWord", .size = Style::HeadingText});
}

void ShowPrizes(SceneObject& stage) {
    // Centres 255 apart and pictures 220 wide leave a gap of 35 between neighbours.
    const auto at = [](float x, float y) { return Kit::At(Anchor::Center, {x, y}, {220, 220}); };
    Celebration::SpringIn(Kit::Picture(stage, "Fall", at(-255, -40), "highlighters/fall-icon").Owner());
    Celebration::SpringIn(AddColorSwatch(stage, at(0, 40)).Owner());
    Celebration::SpringIn(Kit::Picture(stage, "Spring", at(255, -40), "highlighters/spring-icon").Owner());
}

void ShowGift(SceneObject& stage) {
    const CustomHighlighters& skins = GameSettings::CustomHighlightersSO();
    // The same id that the closing click selects, so the picture matches the skin the player ends
    // up with.
    const Sprite& preview = skins.GetHighlighterDatasFromHighlighterId(skins.GiftHighlighterId()).Preview();
    Celebration::SpringIn(Kit::Picture(stage, "Gift", {}, preview).Owner());
    Celebration::Sparkles(stage, Kit::Sized(700, 400), Style::Gold);
    Celebration::Confetti(stage, 70);
}

}  // namespace

void CollectionsTutoPopup::OnStarted() {
    nextButton->Clicked.Subscribe(this, &CollectionsTutoPopup::NextButton_OnClick);
    ShowCurrentSlide();
}

void CollectionsTutoPopup::NextButton_OnClick() {
    // With three slides, the first two clicks move the index to 1 and 2. The third makes it 3,
    // which is past the end, so the popup finishes without showing a slide.
    if (++currentSpriteIndex_ >= tutoSlides.size()) {
        UserDatas::SetTutoCollectionIsCompleted(true);
        CustomHighlighters& skins = GameSettings::CustomHighlightersSO();
        skins.SetCurrentHighlighter(skins.GiftHighlighterId());
        Close();
        return;
    }
    ShowCurrentSlide();
    // True on arriving at the last slide, here when the index is 2, so the sound and the new
    // button text come before the click that applies the gift.
    if (currentSpriteIndex_ + 1 == tutoSlides.size()) {
        SoundsList::Instance().CollectionItemUnlock->Play();
        nextButtonText->SetTerm("UseIt");
    }
}

void CollectionsTutoPopup::ShowCurrentSlide() {
    // Goes over the whole list, so that the slide shown before is hidden in the same pass.
    for (std::size_t index = 0; index < tutoSlides.size(); ++index) {
        tutoSlides[index]->SetActive(index == currentSpriteIndex_);
    }
}

void CollectionsTutoPopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "CollectionsTutoTitle"});
    auto& popup = root.Add<CollectionsTutoPopup>();
    ShowStarWord(AddSlide(popup, frame.card, "CollectionsTutoStars"));
    ShowPrizes(AddSlide(popup, frame.card, "CollectionsTutoPrizes"));
    ShowGift(AddSlide(popup, frame.card, "CollectionsTutoGift"));
    for (const auto& slide : popup.tutoSlides) slide->SetActive(false);

    const Kit::ButtonParts next = Kit::PrimaryButton(frame.card, "Next", {.term = "Next"});
    popup.nextButton = next.button;
    popup.nextButtonText = next.label;
}

}  // namespace Vellamir::WordSearch
