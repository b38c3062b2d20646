/*
 * Shows a row of labels over one touch area, with a marker behind the chosen label. `Dress` builds
 * the parts, after which `SetSegments` stores the ids and places everything at once. A press
 * reported by `buttonBar` reaches `OnSegmentSelected`, which animates the colours and the marker
 * and then raises the id. Labels, ids and segment numbers share one index, counted from the left.
 */
#include "WordSearch/UI/Widgets/NavigationBar.h"

#include "Common/Sounds/ButtonSoundPlayer.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "WordSearch/UI/Widgets/NavigationBarButton.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

void NavigationBar::SetSegments(std::vector<std::string> segmentsId, const std::string& currentSegment) {
    segmentsId_ = std::move(segmentsId);
    ShowSegments(segmentsId_, currentSegment);
}

void NavigationBar::ShowSegments(const std::vector<std::string>& terms, const std::string& currentTerm) {
    for (int segment = 0; segment < std::ssize(terms); ++segment) {
        // `at` throws when there are more terms than labels.
        Label& label = *segmentsTexts.at(segment);
        const bool current = terms[segment] == currentTerm;
        label.SetTerm(terms[segment]);
        label.SetColor(current ? selectedTextColor : textColor);
        // If no term matches, the marker stays where it was.
        if (current) selectedImage->Owner().SetLocalPosition({MarkerX(segment), 0});
    }
    // The touch area is divided by the number of terms, but `Dress` spaced the labels by its own
    // count. The two must be equal for a press to match the label under it.
    buttonBar->SetNbSegments(static_cast<int>(terms.size()));
}

void NavigationBar::OnStarted() {
    buttonBar->OnSegmentSelected.Subscribe(this, &NavigationBar::OnSegmentSelected);
}

void NavigationBar::OnSegmentSelected(int segment) {
    for (int index = 0; index < std::ssize(segmentsTexts); ++index) {
        // Ends the tint of an earlier press, which would otherwise compete with the new one for
        // the same colour.
        Tween::KillAll(*segmentsTexts[index]);
        Tweens::Tint(*segmentsTexts[index], index == segment ? selectedTextColor : textColor, moveDuration);
    }

    SceneObject& marker = selectedImage->Owner();
    Tween::KillAll(marker);
    Tweens::Property(marker, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Vector2(MarkerX(segment), 0),
                     moveDuration)
        .SetEase(Ease::OutBack);

    // The ids are stored only by `SetSegments`. A derived class that calls just `ShowSegments`
    // leaves them empty, and then nothing is raised here.
    if (segment < std::ssize(segmentsId_)) SegmentSelected.Raise(segmentsId_[segment]);
}

// Local, since the bar is filled while its popup is still scaling in.
float NavigationBar::MarkerX(int segment) const {
    return segmentsTexts.at(segment)->Owner().LocalPosition().x;
}

void NavigationBar::Dress(int segmentCount, Color track) {
    SceneObject& bar = Owner();
    auto& pill = bar.Add<Image>();
    pill.SetColor(track);
    pill.SetCornerRadius(Image::Pill);
    pill.SetRaycastTarget(true);
    buttonBar = bar.Add<NavigationBarButton>();
    ButtonSoundPlayer::AddTo(bar);

    // Gives each segment an equal share of the width: of four, segment 1 runs from 0.25 to 0.5.
    const auto fitInto = [segmentCount](SceneObject& object, int segment) {
        const float share = 1 / static_cast<float>(segmentCount);
        object.Stretch(Margins::All(10));
        object.SetAnchors({share * static_cast<float>(segment), 0}, {share * static_cast<float>(segment + 1), 1});
    };
    // Made before the labels, so that they draw on top of it.
    selectedImage = Kit::Shape(bar, "Marker", {}, Style::White);
    fitInto(selectedImage->Owner(), 0);
    for (int segment = 0; segment < segmentCount; ++segment) {
        fitInto(segmentsTexts.emplace_back(Kit::Text(bar, "Segment", {}))->Owner(), segment);
    }
}

NavigationBar& AddNavigationBar(SceneObject& parent, const Kit::Box& box, int segmentCount) {
    auto& bar = Kit::Node(parent, "Tabs", box).Add<NavigationBar>();
    // Set before the bar is filled, because `ShowSegments` reads the colour when it paints the
    // labels.
    bar.textColor = Style::Muted;
    bar.Dress(segmentCount, Style::Track);
    return bar;
}

}  // namespace Vellamir::WordSearch
