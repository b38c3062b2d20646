/*
 * Holds the option texts and a chosen index, and builds the rows anew each time the list opens.
 * Show adds a blocker and one row per option, and Hide destroys them; the blocker's handle doubles
 * as the open flag. Adding or clearing options closes the list first, so that the index each row
 * carries keeps matching the options.
 */
#include "Engine/Widgets/Dropdown.h"

#include <algorithm>
#include <utility>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/TouchArea.h"

namespace Vellamir::Engine {
namespace {

/// Above every screen and popup.
constexpr int BlockerOrder = 30000;

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    // Refreshes the caption as well: the first options added replace the placeholder with option
    // 0.
    SetValueWithoutNotify(value_);
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, SetValue(9) ends at 2
    // again and raises nothing.
    if (value_ != before) ValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The empty case stands apart because a clamp whose upper bound is -1 would be undefined.
    value_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (captionText) captionText->SetText(options_.empty() ? placeholder : options_[value_]);
}

void Dropdown::Show() {
    if (IsOpen() || options_.empty()) return;
    list->GetOrAdd<Canvas>().OverrideSorting(BlockerOrder + 1, SortingLayer::Highlight);
    list->SetActive(true);
    AddBlocker();
    for (int index = 0; index < std::ssize(options_); ++index) AddItem(index);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    // Emptying `blocker_` marks the list as closed before anything is torn down, so a nested Hide
    // returns at once.
    items_.push_back(std::exchange(blocker_, {}));
    for (const Handle<SceneObject>& item : std::exchange(items_, {})) {
        if (!item) continue;
        item->SetActive(false);
        item->Destroy();
    }
    if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!AcceptsInput()) return;
    // A tap on the bare list bubbles up to here.
    IsOpen() ? Hide() : Show();
}

void Dropdown::OnCreated() {
    if (list) list->SetActive(false);
    SetValueWithoutNotify(value_);
}

void Dropdown::OnDeactivated() {
    Selectable::OnDeactivated();
    Hide();
}

void Dropdown::AddBlocker() {
    blocker_ = Owner().AddChild("Blocker");
    blocker_->Add<Canvas>().OverrideSorting(BlockerOrder, SortingLayer::Highlight);
    blocker_->Add<TouchArea>().SetCoversWindow(true);
    // The blocker sorts just below the list, so it takes the taps that miss the list.
    blocker_->Add<Button>().Clicked.Subscribe(this, &Dropdown::Hide);
}

void Dropdown::AddItem(int index) {
    SceneObject& item = itemTemplate.Instantiate(itemParent ? itemParent : list);
    items_.emplace_back(item);
    item.GetInChildren<Label>()->SetText(options_[index]);
    item.Get<Button>()->Clicked.Subscribe(this, [this, index] {
        // Closes before choosing, so that subscribers of ValueChanged find the list shut and may
        // change the options.
        Hide();
        SetValue(index);
    });
}

}  // namespace Vellamir::Engine
