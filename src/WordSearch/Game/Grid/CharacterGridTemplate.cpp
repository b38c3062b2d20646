/*
 * Builds the letter grid's card and gives the grid what it needs to fill itself: containers for
 * its pools, a banner, templates for cells, bars and effects, and its look. The small functions
 * above AddCharacterGrid are builders, passed on by name and not called here. Sizes, colours and
 * timings are plain fields of the grid, set once by SetLook before the grid is returned.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/SelectedWord.h"
#include "WordSearch/Game/Grid/WordHighlight.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void CellTemplate(SceneObject& root) {
    root.Add<CharacterGridItem>().characterText = root.AddChild("Letter").Add<Label>();
}

// A picture alone, with no CharacterGridItem: what makes a cell impassable is `isBlock` on the
// cell, not this object.
void BlockTemplate(SceneObject& root) {
    root.Stretch().Add<Image>().SetSprite("block");
}

void FloatingLetterTemplate(SceneObject& root) {
    root.Add<Label>();
}

/// The grid gives it its colour, its area and its number of particles.
void WordBurstTemplate(SceneObject& root) {
    // Emission lasts 0.5 seconds and a sparkle lives at most 0.9, so one burst is over within 1.4.
    // Unlike the two hint effects, it does not ask to play on activation.
    auto& burst = root.Add<ParticleEffect>();
    burst.duration = 0.5F;
    burst.shape = ParticleEffect::Shape::Box;
    burst.look = ParticleEffect::Look::Sparkle;
    burst.lifetime = {0.45F, 0.9F};
    burst.speed = {120, 480};
    burst.drag = 3.5F;
    burst.size = {18, 46};
    burst.spin = {-180, 180};
    burst.sizeOverLife = Curve::EaseInOut(0.3F, 1, 1, 0.2F);
}

/// Its particles stay where they were born.
void HintTrailTemplate(SceneObject& root) {
    auto& trail = root.Add<ParticleEffect>();
    trail.playOnActivation = true;
    trail.loop = true;
    trail.space = ParticleEffect::Space::World;
    trail.look = ParticleEffect::Look::Sparkle;
    trail.rate = 40;
    // Added to the steady rate, so that a fast trail does not thin out: 200 units of travel give
    // 10 more particles.
    trail.ratePerDistance = 0.05F;
    trail.lifetime = {0.3F, 0.6F};
    trail.speed = {40, 190};
    trail.size = {24, 56};
    trail.palette = {Style::Gold, Style::Yellow, Color::Hex(0xFFA53D)};
    trail.sizeOverLife = Curve::Linear(0, 1, 1, 0.2F);
}

/// A ring of sparkles that twinkles for a few seconds.
void HintLetterTemplate(SceneObject& root) {
    auto& ring = root.Add<ParticleEffect>();
    ring.playOnActivation = true;
    ring.duration = 3;
    // The 16 fill the ring at once, then 7 a second for 3 seconds add about 21. With lives of 0.5
    // to 0.9 seconds, some five of those are visible at a time.
    ring.bursts = {{.count = 16}};
    ring.rate = 7;
    ring.shape = ParticleEffect::Shape::Ring;
    ring.shapeSize = {170, 170};
    ring.look = ParticleEffect::Look::Sparkle;
    ring.lifetime = {0.5F, 0.9F};
    ring.speed = {60, 220};
    ring.drag = 2;
    ring.size = {44, 84};
    ring.spin = {-120, 120};
    ring.palette = {Style::Gold, Color::Hex(0xFFA53D)};
    ring.sizeOverLife = Curve({{0, 0.2F}, {0.25F, 1}, {1, 0.2F}});
}

void SetLook(CharacterGrid& grid) {
    grid.letterFontSize = 122;
    grid.letterColor = Style::Ink;
    // The same ink as an unselected letter, so a selection stands out by its bar, font and scale,
    // not by the colour of its letters.
    grid.letterHighlightedColor = Style::Ink;
    grid.greyedOutColor = Color::Hex(0xD3D7E8);
    grid.hintLetterColor = Style::Disabled;
    grid.highlightPosition = CharacterGrid::HighlighPosition::BelowLetters;
    grid.highlightExtraSize = -48;
    grid.highlightOpacity = 0.88F;

    grid.durationForGridAppearingTween = 0.5F;
    grid.durationBetweenCharForGridAppearingTween = 0.035F;
    grid.durationBaseBetweenCharForGridAppearingTween = 0.2F;
    // Small enough, while it turns, for the corners to stay on the card.
    grid.scaleCurve = Curve({{0, 1}, {0.22F, 0.68F}, {0.45F, 0.68F}, {0.8F, 1.03F}, {1, 1}});
}

}  // namespace

CharacterGrid& AddCharacterGrid(SceneObject& parent, const Kit::Box& box) {
    SceneObject& card = Kit::Card(parent, "GridCard", box);
    auto& grid = Kit::Node(card, "CharacterGrid").Add<CharacterGrid>();
    // The banner and the pools hang from the card, beside the grid's node and not under it.
    grid.selectedWord = AddSelectedWord(card, Kit::At(Anchor::Top, {0, 48}, {Style::ContentWidth, 84}));
    grid.characterPoolContainer = card.AddChild("CharacterPool");
    grid.blockPoolContainer = card.AddChild("BlockPool");
    grid.highlighLetterPoolContainer = card.AddChild("HighlightLetterPool");

    grid.characterGridItemTemplate = {"Cell", CellTemplate};
    grid.blockTemplate = {"Block", BlockTemplate};
    grid.highlightTemplate = {"WordHighlight", WordHighlightTemplate};
    grid.foundWordFloatingTextTemplate = {"FloatingLetter", FloatingLetterTemplate};
    grid.wordValidatedParticle = {"WordBurst", WordBurstTemplate};
    grid.hintTrailParticle = {"HintTrail", HintTrailTemplate};
    grid.hintLetterParticle = {"HintSparkles", HintLetterTemplate};
    SetLook(grid);
    return grid;
}

}  // namespace Vellamir::WordSearch
