#pragma once

#include <optional>
#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// One look of the daily screen's button.
struct ButtonStateConfig {
    std::string localizationKey;
    Engine::Color mainColor;
    Engine::Color shadowColor;
    Engine::Color textColor;
};

/// The two-line button of the daily screen.
class DailyChallengePlayButton final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> backgroundShadow;
    Engine::Handle<Engine::Label> mainText;
    Engine::Handle<Engine::Label> levelText;

    /// Without `secondLine` it shows one line.
    void UpdateLayout(const ButtonStateConfig& config, const std::optional<std::string>& secondLine);

private:
    void OnCreated() override;
    void Paint();

    ButtonStateConfig look_;
};

DailyChallengePlayButton& AddDailyChallengePlayButton(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
