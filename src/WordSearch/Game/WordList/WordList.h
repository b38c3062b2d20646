#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Common/System/Range.h"
#include "Common/UI/Kit/Box.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Datas/WordPosition.h"
#include "WordSearch/Game/WordList/WordListItem.h"

namespace Vellamir::Engine {
class CanvasGroup;
}

namespace Vellamir::WordSearch {

class BoardManager;
class CharacterGrid;
class StarsInWordListCurrencyWallet;

/// Lists the words to find, in a random order and at the largest size that fits its rectangle. `Initialize` it once,
/// then `Setup` a board. Non-listed words have no item, nor have star words without the collections feature.
class WordList final : public Engine::Component {
public:
    /// The heading of the card, for the screen to fill in.
    Engine::Handle<Engine::Label> categoryText;
    /// Grows with the items.
    Engine::Handle<Engine::SceneObject> wordListContainer;
    Engine::Handle<Engine::CanvasGroup> wordListContainerCanvasGroup;
    Engine::Template wordListItemTemplate;
    Engine::Template secretWordListItemTemplate;
    Engine::Template mysteryWordListItemTemplate;
    Engine::Template starWordListItemTemplate;
    Common::Range fontSizeRange{28, 45};
    float fontSizePrecision = 0.5F;

    Engine::Handle<Engine::SceneObject> oneWordAtATimePanel;
    Engine::Handle<Engine::Label> oneWordAtATimeCounterText;
    float onWordAtATimeFontSize = 40;
    Engine::Vector2 wordsFoundTextPunchScale{1.2F, 1.2F};
    float wordsFoundTextTweenDuration = 2;

    Engine::Handle<Engine::SceneObject> starWordsPanel;
    Engine::Handle<StarsInWordListCurrencyWallet> starsWallet;
    Engine::Handle<Engine::SceneObject> starsCollectedOrigin;

    Engine::SceneObject& Rectangle() const { return Owner(); }
    Engine::Handle<StarsInWordListCurrencyWallet> StarsWallet() const { return starsWallet; }
    /// Where the collected stars leave from at the end of a board.
    Engine::Handle<Engine::SceneObject> StarsCollectedOrigin() const { return starsCollectedOrigin; }

    void Initialize();
    void Setup(std::shared_ptr<BoardManager> board);
    /// Shows the counter and the current word alone. Call it again after each found word.
    void SetupForOneWordAtTimeMode(const BoardManager& board);
    void SetupForStarWordsMode(const BoardManager& board);
    void Clear();

    /// Ends when the letters have flown from the grid to the item; at once without the flight.
    Engine::Task<> SetWordPositionFound(const WordPosition& wordPosition, CharacterGrid& grid,
                                        bool animFromLetterToWord);
    Engine::Task<> SetWordPositionHint(const WordPosition& wordPosition);
    /// Flies the word's star to the star counter. Fails for a word without an item.
    Engine::Task<> DoStarAnimation(WordPosition wordPosition);

    /// These three are empty for a word without an item.
    Engine::Handle<WordListItem> GetWordFromWordPosition(const WordPosition& wordPosition) const;
    Engine::Handle<WordListItem> TryGetWordListItemFromWordPosition(const WordPosition& wordPosition) const {
        return GetWordFromWordPosition(wordPosition);
    }
    Engine::Handle<Engine::Image> TryGetWordPositionHint(const WordPosition& wordPosition) const;

    void SetFontSize(float size);
    bool FontSizeIsTooTaller() const;
    /// Searches for the size over the next few frames.
    void ApplyMaxFontSize();
    int GetNIterationToReachFontSizePrecision() const;
    /// Masks the special words that are still to find.
    void UpdateSpecialWords();

private:
    void AddItems(WordType type, Engine::ObjectPool& pool);
    void Shuffle();
    void PlayAppearing();
    Engine::Routine FitFont();

    std::shared_ptr<BoardManager> board_;
    Engine::ObjectPool wordListItemPool_;
    Engine::ObjectPool secretWordListItemPool_;
    Engine::ObjectPool mysteryWordListItemPool_;
    Engine::ObjectPool starWordListItemPool_;
    std::map<WordPosition, Engine::Handle<WordListItem>> wordPositionsToWordListItems_;
    /// In the order of creation.
    std::vector<Engine::Handle<WordListItem>> itemsList_;
    Engine::Routine fontFitting_;
    Engine::Tween appearing_;
    Engine::Tween oneWordAtATimeCounterSequenceBounce_;
};

/// A height of the card at which twenty words are still easy to read.
inline constexpr float WordListCardHeight = 344;

/// The card: a heading in the player's interface colour, with the star and word counters, over the list.
WordList& AddWordList(Engine::SceneObject& parent, const Common::Kit::Box& box);
/// An empty pill at the right end of the heading: a row, to be given an icon or a text.
Engine::SceneObject& AddHeadingCounter(WordList& list, std::string name);

}  // namespace Vellamir::WordSearch
