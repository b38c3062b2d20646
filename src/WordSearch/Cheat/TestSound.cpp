/*
 * Plays the configured sound whenever the button on its own object is pressed, at the volume the
 * slider has at that moment.
 */
#include "WordSearch/Cheat/TestSound.h"

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"

namespace Vellamir::WordSearch {

void TestSound::OnStarted() {
    slider->SetRange(0, 1);
    slider->SetValue(1);
    Get<Engine::Button>()->Clicked.Subscribe(this, &TestSound::Button_OnClick);
}

void TestSound::Button_OnClick() {
    Common::SoundSettings sound = settings;
    // Equal ends leave one volume; the copy keeps `settings` as configured.
    sound.volumeRange = {slider->Value(), slider->Value()};
    Common::SoundsManager::Instance().Play(sound);
}

}  // namespace Vellamir::WordSearch
