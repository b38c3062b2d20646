/*
 * Builds the coin wallet, the star wallet and the word list's star row, each from a scene object,
 * a counter and a wallet component. The two pill wallets share AddPillWallet, and the two star
 * wallets share FlyStars and StarArc. The flight settings all start from Swoop, and each builder
 * then adds its own timing, bow and spread. The builders wire the parts together by handles and
 * leave the flying to CurrencyWallet.
 */
#include "WordSearch/CurrencyWallet/WalletTemplates.h"

#include "Common/UI/Kit/Elements.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/CurrencyWallet/StarsWalletCounter.h"
#include "WordSearch/UI/Widgets/CounterIncrementation.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;
using Movement = CurrencyMovementSettings;

constexpr float IconSize = 70;
// The unscaled size of a flying item. Swoop divides by it to get the landing scale, so the two
// must change together.
constexpr float ItemSize = 84;
constexpr float SlotSize = 52;
constexpr int SlotCount = 5;
constexpr int MaxStarsShown = 12;

/// Lets it fly over screens and popups, out of reach of its wallet's layout and masks.
void Float(SceneObject& root) {
    constexpr int OverWallets = 20;
    LayoutElement::Ignore(root);
    root.Add<Canvas>().OverrideSorting(OverWallets);
}

// Sets no sprite: the picture is named separately, in the wallet's currencyIcon.
void ItemTemplate(SceneObject& root) {
    Float(root);
    root.SetSize(Vector2(ItemSize));
    root.Add<Image>().SetPreserveAspect(true);
}

void TrailTemplate(SceneObject& root) {
    Float(root);
    auto& trail = root.Add<ParticleEffect>();
    trail.loop = true;
    trail.ratePerDistance = 0.06F;
    // In world space the sparkles stay where they were emitted, so they form a trail instead of
    // moving along with the item.
    trail.space = ParticleEffect::Space::World;
    trail.look = ParticleEffect::Look::Sparkle;
    trail.lifetime = {0.15F, 0.3F};
    trail.speed = {20, 90};
    trail.size = {20, 42};
    trail.palette = {Style::Gold, Style::White};
}

/// What all flights share: a bowed path, on which the item swells and then shrinks to `landingSize`.
std::shared_ptr<Movement> Swoop(CurrencyMovement kind, float landingSize) {
    // Each call makes a new asset, so a caller may adjust the result without touching another
    // wallet's flight.
    return Asset::Create<Movement>([=](Movement& movement) {
        movement.CurrencyMovement = kind;
        // Both bow curves end at 0, so the bow has faded out by the time the item lands.
        movement.MoveXCurve = Curve::Linear(0, 1, 1, 0);
        movement.MoveYCurve = Curve::Linear(0, -1, 1, 0);
        movement.MoveCurveForceDeceleration = 0;
        // The last value makes the item fit its target: 70 / 84, about 0.83, for a pill's icon and
        // 52 / 84, about 0.62, for a slot.
        movement.ScaleInMovementCurve = Curve::Linear(0, 2.2F, 1, landingSize / ItemSize);
        movement.FadeInAndOutDuration = 0.15F;
        movement.PunchRotationForce = 6;
        movement.PunchRotationVibrato = 14;
        movement.PunchRotationDuration = 0.4F;
    });
}

/// A fountain that hangs for a moment before it streams away.
std::shared_ptr<Movement> CoinFountain() {
    const auto movement = Swoop(CurrencyMovement::Normal, IconSize);
    movement->TimeToSpawnRange = {0, 0.35F};
    movement->NeedStartingExplosion = true;
    movement->ExplosionDuration = {0.25F, 0.35F};
    movement->ExplosionRadius = {70, 250};
    // The tangent of 2.8 is steeper than a straight line's 1, so the coins burst out fast and slow
    // down towards the edge of the radius.
    movement->ExplosionCurve = Curve({{.time = 0, .value = 0, .outTangent = 2.8F}, {.time = 1, .value = 1}});
    movement->PauseDurationAfterExplosion = 0.06F;
    movement->Speed = {2.1F, 2.6F};
    movement->MoveXCurveForceRange = {1.5F, 3};
    movement->MoveYCurveForceRange = {1, 3};
    return movement;
}

std::shared_ptr<Movement> StarArc(CurrencyMovement kind, float landingSize, Common::Range timeToSpawn) {
    const auto movement = Swoop(kind, landingSize);
    movement->TimeToSpawnRange = timeToSpawn;
    movement->NeedToScaleUpOnStart = true;
    movement->ScaleUpOnStartDuration = 0.15F;
    movement->Speed = {0.8F, 1};
    // The range is even around 0, so stars bow to either side, while the vertical range below
    // keeps one sign and bends them all the same way.
    movement->MoveXCurveForceRange = {-250, 250};
    movement->MoveYCurveForceRange = {250, 450};
    return movement;
}

// Sets what both star wallets have in common. The counter, the movement and the displayed range
// differ, so the callers set them.
void FlyStars(CurrencyWallet& wallet) {
    wallet.currencyIsStar = true;
    wallet.currencyIcon = "star";
    wallet.currencyItemTemplate = {"Star", ItemTemplate};
    wallet.currencyItemParticlesTemplate = {"Trail", TrailTemplate};
}

// Builds the pill, its counter and its wallet. The caller still has to set the item template, the
// movements and the displayed range. `Counter` has to fit the wallet's currencyCounter handle, as
// CurrencyWalletCounter and its subclasses do.
template <class Counter>
CurrencyWallet& AddPillWallet(SceneObject& parent, std::string name, const Kit::Box& box, Sprite icon) {
    SceneObject& root = Kit::Node(parent, std::move(name), box);
    SceneObject& pill = Kit::Shape(root, "Pill", {}, Style::Glass).Owner();
    auto& counter = root.Add<Counter>();
    // The left margin of 90 clears the icon, whose offset of 14 and width of 70 add up to 84.
    counter.currencyAmountText =
        Kit::Text(pill, "Amount", Kit::Filling({.left = 90, .right = 20}), {.color = Style::White});

    auto& wallet = root.Add<CurrencyWallet>();
    wallet.container = pill;
    wallet.currencyCounter = counter;
    wallet.currencyDestination =
        Kit::Picture(pill, "Icon", Kit::At(Anchor::Left, {14, 0}, Vector2(IconSize)), icon).Owner();
    // The move comes last because the picture above still needs the icon.
    wallet.currencyIcon = std::move(icon);
    return wallet;
}

}  // namespace

CurrencyWallet& AddCoinsWallet(SceneObject& parent, const Kit::Box& box) {
    CurrencyWallet& wallet = AddPillWallet<CurrencyWalletCounter>(parent, "CoinsWallet", box, "coin");
    wallet.currencyItemTemplate = {"Coin", ItemTemplate};
    wallet.currencyMovementsSettings = {CoinFountain()};
    wallet.currencyDisplayedRange = {5, 40};
    wallet.delayBetweenSounds = 0.05F;

    // The consumable needs no setting, as Coin is the counter's default. The label exists only
    // once AddPillWallet has run, so the counting component is added here.
    CurrencyWalletCounter& counter = *wallet.currencyCounter;
    counter.counterIncrementation = counter.currencyAmountText->Owner().Add<CounterIncrementation>();
    return wallet;
}

CurrencyWallet& AddStarsWallet(SceneObject& parent, const Kit::Box& box) {
    CurrencyWallet& wallet = AddPillWallet<StarsWalletCounter>(parent, "StarsWallet", box, "star");
    FlyStars(wallet);
    // Without this the counter would keep its default, Coin.
    wallet.currencyCounter->consumable = Consumable::Star;
    wallet.currencyMovementsSettings = {StarArc(CurrencyMovement::Fast, IconSize, {0, 0.45F})};
    wallet.currencyDisplayedRange = {1, MaxStarsShown};
    return wallet;
}

StarsInWordListCurrencyWallet& AddStarsInWordListWallet(SceneObject& parent, const Kit::Box& box) {
    SceneObject& row = Kit::Row(parent, "StarSlots", box, {.alignment = Anchor::Left});
    auto& counter = row.Add<StarsInWordListCounter>();
    counter.starEnabledSprite = "star";
    counter.starDisabledSprite = "star-empty";
    for (int slot = 0; slot < SlotCount; ++slot) {
        // `found` keeps its default of false, so slot 0 is the next target until UpdateStars says
        // otherwise.
        counter.stars.push_back(
            {Kit::Picture(row, "Slot", Kit::Sized(SlotSize, SlotSize), counter.starDisabledSprite)});
    }

    auto& wallet = row.Add<StarsInWordListCurrencyWallet>();
    FlyStars(wallet);
    wallet.starsCounter = counter;
    wallet.container = row;
    // Holds only until a flight starts, when AimAtNextSlot replaces the row with a slot.
    wallet.currencyDestination = row;
    // This wallet has no currencyCounter: its stars are shown through starsCounter.
    wallet.needToUpdateCurrencyCounter = false;
    const auto arc = StarArc(CurrencyMovement::Single, SlotSize, {0, 0});
    // The items are the row's children, and would swing with it.
    arc->PunchRotationForce = 0;
    wallet.currencyMovementsSettings = {arc};
    wallet.currencyDisplayedRange = {1, 1};
    return wallet;
}

}  // namespace Vellamir::WordSearch
