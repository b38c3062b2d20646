#include "Engine/Graphics/Label.h"
#include "Engine/Input/Input.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/TouchArea.h"
#include "Support/InputTest.h"

namespace Vellamir::Engine {
namespace {

class ControlsTest : public Testing::InputTest {
protected:
    /// 400 x 100, at the left edge.
    template <class T>
    T& Control(float bottom = 0) {
        SceneObject& object = SceneObject::Create("Control").Place(Anchor::BottomLeft, {0, bottom}, {400, 100});
        object.Add<TouchArea>();
        return object.Add<T>();
    }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto& group = SceneObject::Create("Group").Add<ToggleGroup>();
    auto& first = Control<Toggle>();
    auto& second = Control<Toggle>(200);
    first.SetGroup(group);
    second.SetGroup(group);
    std::vector<bool> changes;
    first.ValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    Tap(first.Owner());
    Tap(second.Owner());
    Tap(second.Owner());
    EXPECT_EQ(group.ActiveToggle(), Handle(second));
    group.allowSwitchOff = true;
    Tap(second.Owner());
    EXPECT_FALSE(group.ActiveToggle());
    first.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Control<Slider>();
    slider.fill = slider.Owner().AddChild("Fill").Stretch();
    slider.SetRange(-80, 20);
    std::vector<float> values;
    slider.ValueChanged.Subscribe([&](float value) { values.push_back(value); });

    Down({100, 50});
    EXPECT_EQ(slider.fill->Size().x, 100);
    Move({900, 700});
    Up({950, 700});
    slider.SetInteractable(false);
    Drag({100, 50}, {200, 50});
    EXPECT_EQ(values, (std::vector<float>{-55, 20}));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrATapOutside) {
    auto& dropdown = Control<Dropdown>(1000);
    auto& later = Control<Button>(800);
    later.Clicked.Subscribe([] { ADD_FAILURE() << "The tap went through"; });
    dropdown.captionText = dropdown.Owner().AddChild("Caption").Add<Label>();
    dropdown.list = dropdown.Owner().AddChild("List").Place(Anchor::Bottom, {0, -200}, {200, 200});
    dropdown.list->Add<VerticalLayout>();
    dropdown.itemTemplate = Template("Item", [](SceneObject& item) {
        item.Add<TouchArea>();
        item.Add<Button>();
        item.AddChild("Text").Add<Label>();
    });
    dropdown.AddOptions({"English", "French"});
    std::vector<int> chosen;
    dropdown.ValueChanged.Subscribe([&](int index) { chosen.push_back(index); });

    Tap(dropdown.Owner());
    EXPECT_TRUE(dropdown.IsOpen());
    Tap({20, 850});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(dropdown.Owner());
    Tap({200, 850});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_EQ(dropdown.captionText->Text(), "French");

    dropdown.placeholder = "None";
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.captionText->Text(), "None");
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharacters) {
    auto& field = Control<InputField>();
    field.textLabel = field.Owner().AddChild("Text").Add<Label>();
    field.characterLimit = 4;
    std::vector<std::string> results;
    field.EditEnded.Subscribe([&](const std::string& text) { results.push_back(text); });

    Input::QueueText("unheard");
    Tap(field.Owner());
    EXPECT_TRUE(Input::WantsText());
    Input::QueueText("é\n€àçx");
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) Input::QueueKey(key);
    Input::QueueText("a");
    Tap({900, 900});
    EXPECT_FALSE(Input::WantsText());

    Tap(field.Owner());
    Input::QueueText("z");
    Input::QueueKey(Key::Escape);
    Step();
    EXPECT_EQ(results, (std::vector<std::string>{"a€ç", "a€ç"}));
    EXPECT_EQ(field.textLabel->Text(), "a€ç");
}

}  // namespace
}  // namespace Vellamir::Engine
