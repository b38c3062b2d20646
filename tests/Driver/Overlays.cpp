// What lies over the screen for a moment: toasts, bubbles, arrows and the tutorial's hand may cover their own parts and
// what they point at, and no other text or control, whichever is drawn first; an arrow leaves even the texts of what
// it points at readable. A popup over another must hide the
// controls of the one beneath that do what its own do, so that only one close button is ever in sight.

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "Common/Missions/MissionNotificationView.h"
#include "Common/UI/Screens/UIManager.h"
#include "Driver/GameState.h"
#include "Driver/Sight.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/PlacedGraphic.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Selectable.h"
#include "WordSearch/Game/Boosters/BoosterFtuePopup.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Publisher/PublisherOverlay.h"
#include "WordSearch/Tutorial/FTUEPopup.h"
#include "WordSearch/Tutorial/TutorialHand.h"
#include "WordSearch/Tutorial/TutorialTextBox.h"
#include "WordSearch/UI/Board/CongratsMessageAnim.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::Driving {
namespace {

using Engine::Handle;
using Engine::PlacedGraphic;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Json = nlohmann::ordered_json;
using Sight::InkOf;
using Sight::IsInSight;

struct Overlay {
    std::string kind;
    Handle<SceneObject> object;
    /// What it may cover besides itself.
    std::vector<Handle<SceneObject>> pointsAt;
    /// For a popup, the popups beneath it.
    std::vector<Handle<SceneObject>> beneath;
    /// The message of a hint that dims the screen and takes every touch is as a popup's card over it, and may cover
    /// what it dims.
    bool isChecked = true;
    /// An arrow may lie on the control it points at, but must leave every text of it readable.
    bool mayCoverTextsOfWhatItPointsAt = true;
};

/// Something drawn that an overlay must not cover.
struct Element {
    std::string name;
    const SceneObject* object = nullptr;
    Rect bounds;
    /// Its place among what is drawn, back to front.
    std::size_t drawn = 0;
};

Rect Union(const Rect& a, const Rect& b) {
    return a.IsEmpty() ? b : b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::vector<Element> DrawnElements(std::span<const PlacedGraphic> all) {
    std::vector<Element> elements;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const PlacedGraphic& placed = all[index];
        // A backdrop is a popup's or a hint's own, and dims what it lies over.
        if (!IsInSight(placed) || placed.graphic->CoversWindow()) continue;
        if (const auto* label = dynamic_cast<const Engine::Label*>(placed.graphic)) {
            if (label->CharacterCount() == 0) continue;
            elements.push_back({'"' + label->PlainText() + '"', placed.object, InkOf(*label, placed), index});
        } else if (placed.object->Get<Engine::Selectable>() &&
                   placed.graphic == placed.object->Get<Engine::Graphic>()) {
            elements.push_back({placed.object->Name(), placed.object, placed.toWorld.Bounds(placed.rect), index});
        }
    }
    return elements;
}

/// The places, back to front, of the backdrops in sight that dim the whole window.
std::vector<std::size_t> Backdrops(std::span<const PlacedGraphic> all) {
    std::vector<std::size_t> backdrops;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (IsInSight(all[index]) && all[index].graphic->CoversWindow()) backdrops.push_back(index);
    }
    return backdrops;
}

/// The smallest control at an arrow's tip.
Handle<SceneObject> ControlAt(Vector2 tip) {
    Handle<SceneObject> found;
    float smallest = INFINITY;
    for (const auto& root : Engine::Stage::Current().Roots()) {
        for (const auto& control : root->GetAllInChildren<Engine::Selectable>()) {
            const Rect bounds = control->Owner().WorldBounds();
            const float area = bounds.Width() * bounds.Height();
            if (bounds.Grown(Vector2(2)).Contains(tip) && area < smallest) {
                smallest = area;
                found = control->Owner();
            }
        }
    }
    return found;
}

Overlay Arrow(SceneObject& arrow) {
    return {.kind = "arrow",
            .object = arrow,
            .pointsAt = {ControlAt(arrow.WorldPosition())},
            .mayCoverTextsOfWhatItPointsAt = false};
}

std::vector<Overlay> FindOverlays() {
    std::vector<Overlay> overlays;
    const auto each = [](auto visit, auto type) {
        for (const auto& root : Engine::Stage::Current().Roots()) {
            for (const auto& component : root->GetAllInChildren<typename decltype(type)::type>()) visit(*component);
        }
    };
    const auto grid = Engine::Stage::FindFirst<WordSearch::CharacterGrid>();

    each([&](auto& toast) { overlays.push_back({"toast", toast.messageText->Owner().Parent(), {}, {}}); },
         std::type_identity<WordSearch::CongratsMessageAnim>());
    each([&](auto& toast) { overlays.push_back({"toast", toast.Owner(), {}, {}}); },
         std::type_identity<Common::MissionNotificationView>());
    each([&](auto& box) { overlays.push_back({"bubble", box.description->Owner().Parent(), {}, {}}); },
         std::type_identity<WordSearch::TutorialTextBox>());
    each(
        [&](auto& hint) {
            overlays.push_back({"bubble", hint.textContainer, {}, {}, false});
            overlays.push_back(Arrow(*hint.arrow));
        },
        std::type_identity<WordSearch::FTUEPopup>());
    each(
        [&](auto& hint) {
            overlays.push_back({"bubble", hint.textContainer, {}, {}, false});
            overlays.push_back(Arrow(*hint.arrow));
        },
        std::type_identity<WordSearch::BoosterFtuePopup>());
    // It shows a drag over the letters.
    each([&](auto& hand) { overlays.push_back({"hand", hand.Owner(), {grid ? &grid->Owner() : nullptr}, {}}); },
         std::type_identity<WordSearch::TutorialHand>());

    std::vector<Handle<SceneObject>> beneath;
    for (const auto& popup : Common::UIManager::Popups()) {
        if (!beneath.empty()) overlays.push_back({"popup", popup->Owner(), {}, beneath});
        beneath.emplace_back(popup->Owner());
    }
    for (const auto& root : Engine::Stage::Current().Roots()) {
        const auto page = root->Get<WordSearch::PublisherOverlay>();
        if (page && !beneath.empty()) overlays.push_back({"popup", page->Owner(), {}, beneath});
    }
    return overlays;
}

bool IsWithinAny(const SceneObject& object, const std::vector<Handle<SceneObject>>& others) {
    return std::ranges::any_of(others, [&](const auto& other) { return other && object.IsWithin(*other); });
}

struct DrawnArea {
    Rect bounds;
    /// The place of its last graphic, back to front.
    std::size_t last = 0;
};

/// What of it is drawn, leaving out a backdrop over the whole window.
DrawnArea DrawnPart(const SceneObject& object, std::span<const PlacedGraphic> all) {
    DrawnArea drawn;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const PlacedGraphic& placed = all[index];
        if (!IsInSight(placed) || placed.graphic->CoversWindow() || !placed.object->IsWithin(object)) continue;
        Rect bounds = placed.toWorld.Bounds(placed.rect);
        if (placed.mask) bounds = bounds.Intersection(*placed.mask);
        if (bounds.IsEmpty()) continue;
        drawn = {Union(drawn.bounds, bounds), index};
    }
    return drawn;
}

/// Whether a backdrop lies between the overlay and what is drawn over it: the overlay is then dimmed beneath a
/// popup, and covers nothing of it.
bool IsBeneathAPopupOver(const DrawnArea& overlay, const Element& element, std::span<const std::size_t> backdrops) {
    return std::ranges::any_of(
        backdrops, [&](std::size_t backdrop) { return overlay.last < backdrop && backdrop < element.drawn; });
}

std::string NameOf(const Overlay& overlay, std::span<const Element> elements) {
    for (const Element& element : elements) {
        if (element.name.starts_with('"') && element.object->IsWithin(*overlay.object)) {
            return overlay.kind + " " + element.name;
        }
    }
    return overlay.kind + " " + overlay.object->Name();
}

Json JsonOf(const Rect& world) {
    const Point corner = Point::FromWorld({world.min.x, world.max.y});
    return {{"x", std::lround(corner.x)},
            {"y", std::lround(corner.y)},
            {"width", std::lround(world.Width())},
            {"height", std::lround(world.Height())}};
}

}  // namespace

/// The controls of the popups beneath that are in sight beside the card and share a name with one of its own.
void AddTwins(const Overlay& popup, const Rect& card, std::span<const Element> elements,
              std::vector<std::string>& overlaps) {
    const auto isControl = [](const Element& element) { return !element.name.starts_with('"'); };
    std::set<std::string> own;
    for (const Element& element : elements) {
        if (isControl(element) && element.object->IsWithin(*popup.object)) own.insert(element.name);
    }
    for (const Element& element : elements) {
        if (!isControl(element) || !own.contains(element.name) || !IsWithinAny(*element.object, popup.beneath))
            continue;
        const Rect outside = element.bounds;
        const bool hidden = card.Contains(outside.min) && card.Grown(Vector2(1)).Contains(outside.max);
        if (!hidden)
            overlaps.push_back("the " + NameOf(popup, elements) + " leaves a second " + element.name + " in sight");
    }
}

std::vector<std::string> GameState::Overlaps() {
    const auto all = PlacedGraphic::All();
    const std::vector<Element> elements = DrawnElements(all);
    const std::vector<std::size_t> backdrops = Backdrops(all);
    std::vector<std::string> overlaps;
    for (const Overlay& overlay : FindOverlays()) {
        if (!overlay.object || !overlay.object->IsActiveInScene() || !overlay.isChecked) continue;
        const DrawnArea area = DrawnPart(*overlay.object, all);
        const Rect& drawn = area.bounds;
        if (drawn.IsEmpty()) continue;
        if (overlay.kind == "popup") {
            AddTwins(overlay, drawn, elements, overlaps);
            continue;
        }
        for (const Element& element : elements) {
            if (element.object->IsWithin(*overlay.object)) continue;
            const bool isText = element.name.starts_with('"');
            if (IsWithinAny(*element.object, overlay.pointsAt) && (!isText || overlay.mayCoverTextsOfWhatItPointsAt))
                continue;
            if (IsBeneathAPopupOver(area, element, backdrops)) continue;
            // A touch of the edges is not a cover.
            if (drawn.Intersection(element.bounds).Grown(Vector2(-1)).IsEmpty()) continue;
            overlaps.push_back("the " + NameOf(overlay, elements) + " covers " + element.name);
        }
    }
    return overlaps;
}

Json GameState::Overlays() {
    const auto all = PlacedGraphic::All();
    const std::vector<Element> elements = DrawnElements(all);
    Json list = Json::array();
    for (const Overlay& overlay : FindOverlays()) {
        if (!overlay.object || !overlay.object->IsActiveInScene()) continue;
        const Rect drawn = DrawnPart(*overlay.object, all).bounds;
        if (drawn.IsEmpty()) continue;
        Json entry = {{"kind", overlay.kind}, {"name", NameOf(overlay, elements)}};
        entry.update(JsonOf(drawn));
        list.push_back(entry);
    }
    return list;
}

}  // namespace Vellamir::Driving
