#pragma once

#include <string>
#include <vector>

#include "Common/UI/Kit/Box.h"
#include "Common/UI/Kit/Style.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class NavigationBarButton;

/// A row of tabs with a marker that slides under the chosen one. Its owner keeps the choice.
class NavigationBar : public Engine::Component {
public:
    Engine::Color textColor = Common::Style::White;
    Engine::Color selectedTextColor = Common::Style::Ink;
    Engine::Handle<NavigationBarButton> buttonBar;
    /// From left to right.
    std::vector<Engine::Handle<Engine::Label>> segmentsTexts;
    Engine::Handle<Engine::Image> selectedImage;
    float moveDuration = 0.4F;

    /// With the id of the segment touched, even if it was chosen already.
    Engine::Event<const std::string&> SegmentSelected;

    /// The ids are terms. There must be a label for each.
    void SetSegments(std::vector<std::string> segmentsId, const std::string& currentSegment);

    /// For templates: makes its object a pill of the colour `track`, with that many segments.
    void Dress(int segmentCount, Engine::Color track);

protected:
    void OnStarted() override;
    virtual void OnSegmentSelected(int segment);
    /// Without animation.
    void ShowSegments(const std::vector<std::string>& terms, const std::string& currentTerm);

private:
    float MarkerX(int segment) const;

    std::vector<std::string> segmentsId_;
};

/// For a white card.
NavigationBar& AddNavigationBar(Engine::SceneObject& parent, const Common::Kit::Box& box, int segmentCount);

}  // namespace Vellamir::WordSearch
