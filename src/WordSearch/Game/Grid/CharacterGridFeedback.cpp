/*
 * Plays what follows a found word and decides which words earn a congratulation. `OnWordFound`
 * leads: it asks the congratulation rules first, while the board's count still excludes the word,
 * then draws the lasting bar, animates the letters, raises `WordPositionFound` and finally gives
 * the selection bar its next look. `ShowScore` is a separate entry that floats the points over the
 * word's last letter.
 */
#include <algorithm>

#include "Common/Services/ResourcesTools.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/SelectedWord.h"
#include "WordSearch/Game/Grid/WordHighlight.h"
#include "WordSearch/Game/Grid/WordScore.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {

using namespace Engine;

namespace {

// A five-letter word bursts into 50.
constexpr int ParticlesPerLetter = 10;
/// The share of a bar's length and thickness in which they are born.
constexpr Vector2 BurstArea{0.65F, 0.75F};

/// Takes the cell over from whatever was scaling it, so that it always ends at its full size.
SceneObject& Settled(const CharacterGridItem& cell) {
    Tween::KillAll(cell.Owner());
    cell.Owner().SetScale(1);
    return cell.Owner();
}

void PopTogether(const CharacterGrid::Cells& path) {
    for (const auto& item : path) {
        SceneObject& cell = Settled(*item);
        Tween::Sequence(cell).Append(Tweens::Scale(cell, 1.5F, 0.15F)).Append(Tweens::Scale(cell, 1, 0.35F));
    }
}

void SwellInTurn(const CharacterGrid::Cells& path) {
    for (float delay = 0; const auto& item : path) {
        // Two yoyo loops go up to 1.15 and back to the starting scale, which is why the cell is
        // settled at 1 first. The third letter starts after 0.2 s.
        Tweens::Scale(Settled(*item), 1.15F, 0.5F).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(2, LoopType::Yoyo);
        delay += 0.1F;
    }
}

}  // namespace

void CharacterGrid::HandleCongratsMessage(const std::string& word) {
    const auto manager = GameManager::Instance();
    const bool isGenius = manager && manager->LevelMode() == LevelMode::Genius;
    // Once the tutorial is completed, the first word and the long words earn a message, except in
    // Genius mode. Until then only the last word does, whatever the mode.
    const bool earned =
        UserDatas::TutoIsCompleted() ? !isGenius && (IsFirstWord() || IsValidLongWord(word)) : IsLastWord();
    if (earned) ShowRandomCongratsMessage();
}

void CharacterGrid::ShowRandomCongratsMessage() {
    const auto screen = Owner().GetInParents<GameScreen>();
    const std::vector<std::string> terms = Localization::Terms("CongratsMessages");
    // Also keeps the random index from being drawn for an empty list.
    if (!screen || terms.empty()) return;
    const int index = Random::Shared().Range(0, static_cast<int>(terms.size()));
    screen->PlayCongratsMessageAnim(Localization::Translate(terms[static_cast<std::size_t>(index)]));
}

bool CharacterGrid::IsFirstWord() const {
    return currentBoard_->GetFoundWordsAmount() == 0;
}

bool CharacterGrid::IsLastWord() const {
    // The word in hand is not counted yet: with 10 words, this holds while 9 are found.
    return currentBoard_->GetFoundWordsAmount() + 1 == currentBoard_->GetWordAmount();
}

// The length is counted in Unicode characters, not bytes, so accented letters count once. The word
// must also stand early enough in `longestWords_`: with a limit of 3, index 2 passes and index 3
// does not.
bool CharacterGrid::IsValidLongWord(const std::string& word) const {
    const auto rank = std::ranges::find(longestWords_, word) - longestWords_.begin();
    return static_cast<int>(Unicode::Length(word)) >= GameSettings::LongWordLength() &&
           rank < GameSettings::MaxCongratsMessageAmount();
}

void CharacterGrid::ShowScore(const WordPosition& wordPosition, int score) {
    const HighlighterTextureDatas* look = GameSettings::CustomHighlightersSO().LastTextureDatasUsed();
    // Uses the colour of the last highlighter look, or the letter colour if there is none yet, and
    // is made opaque whatever alpha that colour had.
    const Color outline = (look ? look->backgroundColor : letterColor).Shaded(0.8F).WithAlpha(1);
    Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<WordScore>({}, gridOverlayContainer_)
        .Show(GetCharacterItemAt(wordPosition.EndPosition()).WorldPosition(), score, outline);
}

// `path` must not be empty, as its first and last cells give the ends of the bar.
void CharacterGrid::OnWordFound(const WordPosition& wordPosition, const Cells& path) {
    HandleCongratsMessage(wordPosition.word);
    ShowWord(path.front()->Position(), path.back()->Position(), true);
    selectedWord->SetRightWord();
    SoundsList::Instance().WordFound->Play();
    if (GameSettings::UseNewGameFeel()) {
        Flash(path);
        PopTogether(path);
    } else {
        SwellInTurn(path);
    }

    WordPositionFound.Raise(*this, wordPosition);
    // Comes last, so that the bar and the flash made above share the look the player saw while
    // dragging.
    selectingHighlight_->UseNextColorAndTexture();
}

void CharacterGrid::Flash(const Cells& path) {
    constexpr float Duration = 0.5F;
    // A second bar over the lasting one. It is not tweened because a tweened bar starts at scale
    // 0, which would leave the burst below without an area.
    WordHighlight& flash = HighlightWord(path.front()->Position(), path.back()->Position(), true, false, true);
    SceneObject& bar = flash.Owner();
    Tween::Sequence(flash)
        .Append(Tweens::Scale(flash.BackgroundImage().Owner(), Vector2(1.1F, 1.65F), Duration))
        .Join(Tweens::Fade(flash.BackgroundImage(), 0, Duration))
        .Join(Tweens::Fade(flash.TiledTextureImage(), 0, Duration))
        .OnComplete([&bar] { bar.Destroy(); });

    SceneObject& particles = wordValidatedParticle.Instantiate(Owner());
    particles.SetWorldPosition(bar.WorldPosition());
    ParticleEffect& burst = *particles.GetInChildren<ParticleEffect>();
    burst.startColor = flash.BackgroundImage().GetColor();
    burst.shapeRotation = bar.Rotation();
    // The bar's size is stored unscaled, so its scale has to be multiplied in. A bar that shows as
    // 800 by 200 gives an area of 520 by 150.
    burst.shapeSize = bar.Size() * bar.Scale() * BurstArea;
    burst.bursts = {{.count = ParticlesPerLetter * static_cast<int>(path.size())}};
    burst.Play();
    Tween::DelayedCall(particles, Duration + burst.duration, [&particles] { particles.Destroy(); });
}

}  // namespace Vellamir::WordSearch
