/*
 * Fills the list with pooled items, fits their font size and animates words as they are found or
 * hinted. `Initialize` creates the pools that `Setup` draws from, so it must come first. `Setup`
 * clears the former board, takes the items, shuffles and masks them, then starts the size search
 * and the appearance. Later calls find an item through the map from word position to item. The
 * size search runs across frames, so `Clear` and the one-word mode stop it before they change what
 * it measures.
 */
#include "WordSearch/Game/WordList/WordList.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"

namespace Vellamir::WordSearch {

using namespace Engine;

namespace {

/// The letters of a word leave one after another, and all land together.
constexpr float FlightSeconds = 0.6F;
constexpr float FlightStagger = 0.035F;

/// Destroys `letter` when it lands.
Tween FlyLetter(Label& letter, const WordListItem& item, int index, Color color) {
    SceneObject& flying = letter.Owner();
    // The wait is taken out of the flight, so the letters land together at 0.6 s: index 0 flies
    // for 0.6 s, while index 4 waits 0.14 s and flies for 0.46 s. The cap matters from index 18
    // on, where 0.63 s would make the duration negative.
    const float delay = std::min(FlightStagger * static_cast<float>(index), FlightSeconds);
    const float duration = FlightSeconds - delay;
    // Aims at half the size of the item's letters. With both objects at scale 1, an item at size
    // 40 and a letter at size 80 give 0.25.
    const float scale = item.FontSize() * item.Owner().Scale().x * 0.5F / (letter.FontSize() * flying.Scale().x);
    // The tint takes the first tenth of the flight and the fade the last: in a flight of 0.6 s,
    // they run up to 0.06 s and from 0.54 s.
    return Tween::Sequence(flying)
        .SetDelay(delay)
        .Append(Tweens::Move(flying, item.GetCharacterPosition(index), duration))
        .Join(Tweens::Scale(flying, scale, duration))
        .Join(Tweens::Tint(letter, color, 0.1F * duration))
        .Insert(0.9F * duration, Tweens::Fade(letter, 0, 0.1F * duration))
        .AppendCallback([&flying] { flying.Destroy(); });
}

}  // namespace

void WordList::Initialize() {
    wordListItemPool_ = ObjectPool(wordListItemTemplate, 6, wordListContainer);
    secretWordListItemPool_ = ObjectPool(secretWordListItemTemplate, 1, wordListContainer);
    mysteryWordListItemPool_ = ObjectPool(mysteryWordListItemTemplate, 1, wordListContainer);
    starWordListItemPool_ = ObjectPool(starWordListItemTemplate, 1, wordListContainer);
}

void WordList::Setup(std::shared_ptr<BoardManager> board) {
    // Comes first so that the former board's items are back in their pools before new ones are
    // taken.
    Clear();
    board_ = std::move(board);
    oneWordAtATimePanel->SetActive(false);
    starWordsPanel->SetActive(false);

    AddItems(WordType::Normal, wordListItemPool_);
    AddItems(WordType::Secret, secretWordListItemPool_);
    AddItems(WordType::Mystery, mysteryWordListItemPool_);
    if (GameSettings::CollectionFeatureEnabled()) AddItems(WordType::Star, starWordListItemPool_);

    Shuffle();
    // A masked word may be wider than the word, so the size is fitted to what the list shows.
    UpdateSpecialWords();
    ApplyMaxFontSize();
    PlayAppearing();
}

void WordList::SetupForOneWordAtTimeMode(const BoardManager& board) {
    // The search would measure the one word left on show, and then overwrite its size.
    fontFitting_.Stop();

    oneWordAtATimePanel->SetActive(true);
    oneWordAtATimeCounterText->SetText(fmt::format("{}/{}", board.GetFoundWordsAmount(), board.GetWordAmount()));
    SceneObject& counter = oneWordAtATimeCounterText->Owner();
    oneWordAtATimeCounterSequenceBounce_.Kill();
    // A bounce killed midway leaves the counter at an odd scale, from which the next one would
    // start.
    counter.SetScale(1);
    oneWordAtATimeCounterSequenceBounce_ = Tweens::PunchScale(
        counter, wordsFoundTextPunchScale, wordsFoundTextTweenDuration, {.vibrato = 1, .elasticity = 0});

    // Once all words are found there is no next word to show, so the items stay as they are.
    if (board.GetFoundWordsAmount() >= board.GetWordAmount()) return;
    for (const auto& item : itemsList_) {
        const bool isCurrent = item->OriginalWord() == board.CurrentWordPosition().word;
        item->Owner().SetActive(isCurrent);
        if (isCurrent) item->SetFontSize(onWordAtATimeFontSize);
    }
}

void WordList::SetupForStarWordsMode(const BoardManager& board) {
    starWordsPanel->SetActive(true);
    starsWallet->StarsCounter()->UpdateStars(board.GetWordAmount(WordType::Star),
                                             board.GetFoundWordsAmount(WordType::Star), true);
}

void WordList::Clear() {
    // A search left running would go on resizing whatever the list holds next.
    fontFitting_.Stop();
    appearing_.Kill();
    itemsList_.clear();
    wordPositionsToWordListItems_.clear();
    wordListItemPool_.ReturnAll();
    secretWordListItemPool_.ReturnAll();
    mysteryWordListItemPool_.ReturnAll();
    starWordListItemPool_.ReturnAll();
    // Stays hidden until `PlayAppearing` fades the container in.
    wordListContainerCanvasGroup->SetAlpha(0);
}

Task<> WordList::SetWordPositionFound(const WordPosition& wordPosition, CharacterGrid& grid,
                                      bool animFromLetterToWord) {
    const Handle<WordListItem> item = GetWordFromWordPosition(wordPosition);
    if (!item) {
        Common::Log::Info("TODO : secret word?");
        Common::Log::Error("[WordList] Word does not exist in the word list: " + wordPosition.word);
        // Already complete, so a caller that awaits it goes on.
        return CompletedTask();
    }
    if (!animFromLetterToWord) {
        item->SetWordFound(0.35F, "");
        return CompletedTask();
    }

    // The letters take the colour of the last highlighter look used, or the item's own found
    // colour when there is none.
    const HighlighterTextureDatas* look = GameSettings::CustomHighlightersSO().LastTextureDatasUsed();
    const Color color = look ? look->backgroundColor : item->foundColor;
    Tween firstFlight;
    for (int index = 0; const auto& cell : grid.GetCharacterItemsFromWordPosition(wordPosition)) {
        Label& letter =
            grid.CreateFloatingText(cell->characterText->Text(), Color::White(), cell->Owner().AnchoredPosition());
        const Tween flight = FlyLetter(letter, *item, index, color);
        if (index++ == 0) firstFlight = flight;
    }
    // The flights share one landing time, so the first stands for them all. The word is struck
    // only on landing, and the returned task does not wait for that animation.
    firstFlight.OnComplete([item] {
        item->SetWordFound(0.5F, "");
        if (GameSettings::UseNewGameFeel()) SoundsList::Instance().Validate->Play();
    });
    return IgnoreResult(firstFlight.Finished());
}

Task<> WordList::SetWordPositionHint(const WordPosition& wordPosition) {
    const Handle<WordListItem> item = GetWordFromWordPosition(wordPosition);
    return item ? item->SetWordHinted(0.35F) : CompletedTask();
}

// Takes the position by value: a coroutine can outlive the object that a reference would point to.
Task<> WordList::DoStarAnimation(WordPosition wordPosition) {
    // The star tag leads the item's text, so character 0 is the star itself.
    const Vector2 star = GetWordFromWordPosition(wordPosition)->GetCharacterPosition(0);
    co_await starsWallet->CreateCurrencyItemsAt(1, star, CurrencyMovement::Single, {});
}

Handle<WordListItem> WordList::GetWordFromWordPosition(const WordPosition& wordPosition) const {
    const auto entry = wordPositionsToWordListItems_.find(wordPosition);
    return entry == wordPositionsToWordListItems_.end() ? nullptr : entry->second;
}

Handle<Image> WordList::TryGetWordPositionHint(const WordPosition& wordPosition) const {
    const Handle<WordListItem> item = GetWordFromWordPosition(wordPosition);
    return item ? item->hintHighlight : nullptr;
}

void WordList::SetFontSize(float size) {
    for (const auto& item : itemsList_) item->SetFontSize(size);
}

bool WordList::FontSizeIsTooTaller() const {
    // Equal heights still count as fitting.
    return wordListContainer->Size().y > Rectangle().Size().y;
}

void WordList::ApplyMaxFontSize() {
    // Two searches at once would overwrite each other's sizes.
    fontFitting_.Stop();
    fontFitting_ = FitFont();
}

int WordList::GetNIterationToReachFontSizePrecision() const {
    int iterations = 0;
    // Counts the halvings until the range is within the precision. The default range of 17 goes
    // 8.5, 4.25, 2.125, 1.06, 0.53, 0.27, which makes 6 for a precision of 0.5.
    for (float span = fontSizeRange.Delta(); span > fontSizePrecision; span /= 2) ++iterations;
    return iterations;
}

void WordList::UpdateSpecialWords() {
    for (const auto& item : itemsList_) {
        // Found words are skipped, as masking would overwrite their revealed text.
        if (!board_->WordIsFound(item->GetWordPosition())) item->UpdateSpecialWord();
    }
}

void WordList::AddItems(WordType type, ObjectPool& pool) {
    for (const WordPosition& wordPosition : board_->GetAllWordPositions(type)) {
        // Checked before taking an item, so that none is shown that the map can't reach.
        if (wordPositionsToWordListItems_.contains(wordPosition)) {
            Common::Log::Warning("[WordList] Board contains duplicate words. Word: " + wordPosition.word);
            continue;
        }
        auto& item = pool.Take<WordListItem>();
        item.Setup(wordPosition);
        wordPositionsToWordListItems_.emplace(wordPosition, item);
        itemsList_.emplace_back(item);
    }
}

void WordList::Shuffle() {
    auto children = wordListContainer->Children();
    Random::Shared().Shuffle(children);
    // Sending each child to the end in shuffled order leaves the siblings in that order.
    // `itemsList_` is not touched.
    for (const auto& child : children) child->SetAsLastSibling();
}

void WordList::PlayAppearing() {
    appearing_ = Tween::Sequence(*this).SetEase(Ease::OutExpo);
    for (const auto& item : itemsList_) {
        item->Owner().SetScale(0);
        // All items are inserted at the same point, so they grow together however many there are.
        appearing_.Insert(1.15F, Tweens::Scale(item->Owner(), 1, 0.15F));
    }
    Tweens::Fade(*wordListContainerCanvasGroup, 1, 0.5F).SetEase(Ease::InQuad);
}

// Tries the largest size, then bisects. From 28 to 45 it tries 36.5; if that fits, 40.75 comes
// next, otherwise 32.25.
Routine WordList::FitFont() {
    SetFontSize(fontSizeRange.Max());
    if (FontSizeIsTooTaller()) {
        float fitting = fontSizeRange.Min();
        float tooLarge = fontSizeRange.Max();
        for (int left = GetNIterationToReachFontSizePrecision(); left > 0; --left) {
            const float size = (fitting + tooLarge) / 2;
            SetFontSize(size);
            // Gives the layout a frame to take the new size before the height is measured.
            co_await NextFrame();
            (FontSizeIsTooTaller() ? tooLarge : fitting) = size;
        }
        // The last size tried may have been too large, so the search ends on the lower bound. If
        // no size fitted, that is the minimum.
        SetFontSize(fitting);
    }
}

}  // namespace Vellamir::WordSearch
