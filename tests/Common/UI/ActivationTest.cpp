/*
 * Checks components that pass a switch, an animator state or a named event on to other parts of
 * the scene. Each test puts the components on one object, changes the source and reads the
 * animator, the colour or a string of recorded calls. Some need a Step first so that they start
 * up; after that, changes arrive within the call that makes them.
 */
#include "Common/UI/Activation/ActivableEmittingEvents.h"
#include "Common/UI/Activation/EmitEventFromName.h"
#include "Common/UI/Activation/SetAnimatorParamsOnStateEnter.h"
#include "Common/UI/Activation/ToggleAnimator.h"
#include "Common/UI/Activation/ToggleSwitchColor.h"
#include "Common/UI/Activation/UpdateAnimatorParamFromToggle.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Toggle.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

class ActivationTest : public Testing::EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
    std::string calls;
};

TEST_F(ActivationTest, AToggleIsMirroredIntoParametersAndAColour) {
    auto& toggle = object.Add<Toggle>();
    const auto& animator = object.Add<Animator>();
    object.Add<Binwise::ToggleAnimator>();
    auto& named = object.Add<UpdateAnimatorParamFromToggle>();
    named.SetOverrideDefaultParamName("Lit");
    auto& colours = object.Add<ToggleSwitchColor>();
    // The target and the off colour are set before the first Step, which then applies the off
    // colour although the toggle has not changed.
    colours.toColorize = object.Add<Graphic>();
    colours.isOffColor = Color::Black();
    Step();
    EXPECT_EQ(colours.toColorize->GetColor(), Color::Black());

    // One change reaches both animator parameters, the default IsOn and the overriding Lit, and
    // the colour, without another Step.
    toggle.SetIsOn(true);
    EXPECT_TRUE(animator.GetBool("IsOn"));
    EXPECT_TRUE(animator.GetBool("Lit"));
    EXPECT_EQ(colours.toColorize->GetColor(), Color::White());

    named.SetOverrideDefaultParamName("");
    EXPECT_EQ(log.Take("back to default value (\"IsOn\")"), 1);
}

TEST_F(ActivationTest, EnteringAStateSetsParametersAndTheEarlierEntryHolds) {
    auto& animator = object.Add<Animator>();
    // Open is listed twice with opposite values; the first entry holds, so it ends up true.
    const SetAnimatorParamsOnStateEnter behaviour{
        .boolParams = {{"Open", true}, {"Open", false}}, .intParams = {{"Step", 3}}, .triggerParams = {"Go"}};
    // This is the animator's only state, and its entry behaviour has run by the end of the next
    // Step.
    animator.AddState({.name = "Entry", .onEnter = {behaviour}});
    Step();
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetInteger("Step"), 3);
    EXPECT_TRUE(animator.IsTriggerSet("Go"));
}

TEST_F(ActivationTest, EveryWriteIsAnnounced) {
    auto& activable = object.Add<ActivableEmittingEvents>();
    activable.IsActiveUpdated.Subscribe([this](bool active) { calls += active ? "1" : "0"; });
    activable.Actived.Subscribe([this] { calls += "+"; });
    activable.Deactivated.Subscribe([this] { calls += "-"; });
    // The second true changes nothing but is announced like the first. The general event comes
    // before the one for the new state, which gives "1+" twice and then "0-".
    for (const bool active : {true, true, false}) activable.SetIsActive(active);
    EXPECT_EQ(calls, "1+1+0-");
}

TEST_F(ActivationTest, TheLaterEventOfANameHoldsAndAnUnknownNameIsLogged) {
    // Filling the list in the template's builder puts both entries in place before the emitter is
    // used.
    const Template table("Table", [this](SceneObject& root) {
        auto& events = root.Add<EmitEventFromName>().allEvents;
        for (const char* mark : {"first", "second"}) {
            events.push_back({.name = "Pop"});
            events.back().event.Subscribe([this, mark] { calls += mark; });
        }
    });
    const auto& emitter = table.Instantiate<EmitEventFromName>();
    emitter.EmitEvent("Pop");
    // An unknown name does not throw to the caller; it is logged as an exception, so the test goes
    // on.
    emitter.EmitEvent("Bang");
    EXPECT_EQ(calls, "second");
    // The duplicate is logged once, and only the later entry's listener has run.
    EXPECT_EQ(log.Take("same name (\"Pop\")"), 1);
    EXPECT_EQ(log.Take(LogLevel::Exception, "Event with name \"Bang\" not found"), 1);
}

}  // namespace
}  // namespace Vellamir::Common
