#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Engine {

class Label;

/// A choice of one text among several. A tap opens the list over everything else; a tap outside it closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// With the index chosen.
    Event<int> ValueChanged;

    /// Shows the chosen option.
    Handle<Label> captionText;
    /// What the caption says while there are no options, so that the box is never blank.
    std::string placeholder;
    /// A descendant that is active only while the drop-down is open.
    Handle<SceneObject> list;
    /// Takes the rows, so it needs a layout group; `list` itself when not set.
    Handle<SceneObject> itemParent;
    /// One row: a `Button` on its root, and a `Label` there or below.
    Template itemTemplate;

    const std::vector<std::string>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    /// An index into the options, or 0 when there are none.
    int Value() const { return value_; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(blocker_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void AddBlocker();
    void AddItem(int index);

    std::vector<std::string> options_;
    std::vector<Handle<SceneObject>> items_;
    Handle<SceneObject> blocker_;
    int value_ = 0;
};

}  // namespace Vellamir::Engine
