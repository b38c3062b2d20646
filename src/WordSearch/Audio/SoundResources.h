#pragma once

namespace Vellamir::Engine {
class SceneObject;
}

namespace Vellamir::WordSearch {

/// The template "SoundsManager", with the game's music.
void SoundsManagerTemplate(Engine::SceneObject& root);

/// Registers the asset "SoundsList", and each of its sounds under "Sounds/".
void AddSoundAssets();

}  // namespace Vellamir::WordSearch
