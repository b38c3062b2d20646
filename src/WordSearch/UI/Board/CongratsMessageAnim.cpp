/*
 * Pops up a message in a pill, lets it shine and fades it out with no further call. `SetMessage`
 * sets the text and `Play` fires the trigger; the states built in `AddCongratsMessageAnim` then
 * lead through "Opening", "Shown" and "Closing" back to "Hidden". Entering "Shown" starts the
 * shine through `OpeningFeedback_OnComplete`. A full run takes 0.3 + 0.9 + 0.25 = 1.45 seconds.
 */
#include "WordSearch/UI/Board/CongratsMessageAnim.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Layout/ContentSizeFitter.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void CongratsMessageAnim::OnStarted() {
    // Read once, before later messages replace it; a message set before the start would be taken
    // for the default.
    defaultMessage_ = messageText->Text();
}

void CongratsMessageAnim::SetMessage(std::string message) {
    messageText->SetText(std::move(message));
}

void CongratsMessageAnim::Play() {
    Get<Animator>()->SetTrigger("tShow");
}

void CongratsMessageAnim::OpeningFeedback_OnComplete() {
    backgroundShineEffect->Play();
}

CongratsMessageAnim& AddCongratsMessageAnim(SceneObject& parent, const Kit::Box& box) {
    SceneObject& root = Kit::Node(parent, "CongratsMessage", box);
    auto& anim = root.Add<CongratsMessageAnim>();

    SceneObject& pill = Kit::Shape(root, "Pill", {}, Style::Gold).Owner();
    pill.Add<HorizontalLayout>(HorizontalLayout::Settings{.padding = Margins::Sides(56, 0)});
    pill.Add<ContentSizeFitter>(Fit::Width);
    pill.Add<Shadow>();
    // The pill is switched off rather than the root, because the animator that must answer the
    // trigger sits on the root.
    pill.SetActive(false);
    anim.backgroundShineEffect = pill.Add<Shine>();
    anim.messageText = Kit::Text(pill, "Message", {}, {.size = Style::HeadingText});

    CanvasGroup& group = pill.Add<CanvasGroup>();
    // `fade` leaves the pill inactive with an alpha of 0, so both have to be undone here or a
    // second message would stay unseen.
    const auto pop = [&pill, &group](float ratio) {
        pill.SetActive(true);
        pill.SetScale(Eased(Ease::OutBack, ratio));
        group.SetAlpha(1);
    };
    const auto fade = [&pill, &group](float ratio) {
        group.SetAlpha(1 - ratio);
        // At ratio 1 the pill goes inactive, so it takes no part in drawing while hidden.
        pill.SetActive(ratio < 1);
    };
    auto& graph = root.Add<Animator>();
    graph.AddState({.name = "Hidden"});
    graph.AddState({.name = "Opening", .duration = 0.3F, .animate = pop});
    graph.AddState(
        {.name = "Shown", .duration = 0.9F, .onEnter = {[&anim](Animator&) { anim.OpeningFeedback_OnComplete(); }}});
    graph.AddState({.name = "Closing", .duration = 0.25F, .animate = fade});
    graph.AddTransition({.to = "Opening", .trigger = "tShow"});
    graph.AddTransition({.from = "Opening", .to = "Shown", .atEnd = true});
    graph.AddTransition({.from = "Shown", .to = "Closing", .atEnd = true});
    graph.AddTransition({.from = "Closing", .to = "Hidden", .atEnd = true});
    return anim;
}

}  // namespace Vellamir::WordSearch
