/*
 * Checks the components that link buttons, toggles and sliders to sounds and output volumes. The
 * tests operate the control itself and then measure how long something is heard, or read the
 * volume back from the manager. Volumes here are in decibels, with 0 as the normal level and -80
 * as muted.
 */
#include "Common/Saves/SaveManager.h"
#include "Common/Sounds/ButtonSoundPlayer.h"
#include "Common/Sounds/SoundOutputSlider.h"
#include "Common/Sounds/SoundOutputToggle.h"
#include "Common/Sounds/SoundsTest.h"
#include "Common/Sounds/ToggleSoundPlayer.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {
namespace {

using SoundWidgetsTest = SoundsTest;

template <class Control>
Control& Make() {
    // Each control gets a scene object of its own, to which the sound component is then added.
    return Engine::SceneObject::Create("Control").Add<Control>();
}

TEST_F(SoundWidgetsTest, AButtonPlaysItsOwnSoundOrTheDefault) {
    auto& button = Make<Engine::Button>();
    const auto click = [&] {
        // The frame lets a component that was just added start up before the click.
        Step();
        button.Clicked.Raise();
        return TimeHeard(0.3);
    };
    ButtonSoundPlayer::AddTo(button.Owner());
    // No sound named "ButtonClick" exists yet, so the click is silent.
    EXPECT_EQ(click(), 0);

    AddSound("ButtonClick", Effect(0.5F, 0.1F));
    ButtonSoundPlayer::AddTo(button.Owner());
    // The default lasts 0.1 seconds and this one 0.2, so the time heard tells which of them
    // played.
    button.Get<ButtonSoundPlayer>()->SetOverrideDefaultSound(Sound::CreateInstance(Effect(0.5F, 0.2F)));
    EXPECT_NEAR(click(), 0.2, 0.001);

    button.Get<ButtonSoundPlayer>()->SetOverrideDefaultSound({});
    EXPECT_EQ(log.Take("Settings null to OverrideDefaultSound = back to ButtonClick"), 1);
    EXPECT_NEAR(click(), 0.1, 0.001);
}

TEST_F(SoundWidgetsTest, AToggleCanBeSilentWhenSwitchedOff) {
    AddSound("ToggleSwitch", Effect(0.5F, 0.05F));
    auto& toggle = Make<Engine::Toggle>();
    auto& player = toggle.Owner().Add<ToggleSoundPlayer>();
    Step();
    for (const bool whenOff : {true, false}) {
        player.playSoundWhenToggleOff = whenOff;
        for (const bool on : {true, false}) {
            toggle.SetIsOn(on);
            // Of the four cases just one is silent: switching off while playSoundWhenToggleOff is
            // false.
            EXPECT_EQ(TimeHeard(0.1) > 0, on || whenOff);
        }
    }
}

TEST_F(SoundWidgetsTest, ASliderShowsAndSavesDecibels) {
    Manager().SetVolume(SoundOutput::Music, -20);
    auto& slider = Make<Engine::Slider>();
    slider.Owner().Add<SoundOutputSlider>(SoundOutput::Music);
    Step();
    EXPECT_EQ(slider.Value(), -20);

    slider.SetValue(10);
    EXPECT_EQ(SaveManager::GetFloat("Music/Volume"), 10);
    // The slider saves the raw 10 decibels, but the ratio goes no higher than 1, which it already
    // reaches at 0 decibels.
    EXPECT_EQ(Manager().GetRatioVolume(SoundOutput::Music), 1);
}

TEST_F(SoundWidgetsTest, AnOutputToggleAppearsSilentlyAndUnmutesToTheNormalVolume) {
    AddSound("ToggleSwitch", Effect(0.5F, 0.05F));
    // A level other than the normal 0 shows whether adding the toggle overwrites the volume.
    Manager().SetVolume(SoundOutput::SFX, 5);
    auto& toggle = Make<Engine::Toggle>();
    ToggleSoundPlayer::AddTo(toggle.Owner());
    toggle.Owner().Add<SoundOutputToggle>(SoundOutput::SFX);
    // The toggle is brought in line with the volume as it starts. That must not count as a switch,
    // though a sound player is already attached.
    EXPECT_EQ(TimeHeard(0.1), 0);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(Manager().GetVolume(SoundOutput::SFX), 5);

    toggle.SetIsOn(false);
    EXPECT_EQ(Manager().GetVolume(SoundOutput::SFX), -80);
    toggle.SetIsOn(true);
    // Unmuting goes to the normal 0, not back to the 5 from before.
    EXPECT_EQ(Manager().GetVolume(SoundOutput::SFX), 0);
}

}  // namespace
}  // namespace Vellamir::Common
