/*
 * Drives the advert widgets with simulated taps while a fake publisher decides how each advert
 * ends. One test follows the answers a button reports, one checks that a layer stops taps from
 * reaching another button, and one accepts consent and looks for it again after a restart.
 */
#include <gmock/gmock.h>

#include "Common/Ads/AdsBlockingLayer.h"
#include "Common/Ads/ConsentPopup.h"
#include "Common/Ads/WatchAdsButton.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/TouchArea.h"
#include "Support/FakePublisher.h"
#include "Support/InputTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using AdsTest = Testing::InputTest;

class OfferButton final : public WatchAdsButton {};

Button& AddButton(SceneObject& object) {
    object.Add<TouchArea>();
    return object.Add<Button>();
}

TEST_F(AdsTest, AButtonReportsHowEachAdvertEndedWhileItLives) {
    auto& publisher = Testing::FakePublisher::Install();
    SceneObject& object = AddButton(SceneObject::Create("Offer")).Owner();
    auto& offer = object.Add<OfferButton>();
    std::vector<bool> answers;
    offer.AdFullyWatched.Subscribe([&] { answers.push_back(true); });
    offer.AdNotFullyWatched.Subscribe([&] { answers.push_back(false); });
    Step();

    Tap(object);
    publisher.FinishAdvert(false);
    EXPECT_EQ(log.Take("No placement set"), 1);

    offer.placement = "shop";
    Tap(object);
    publisher.FinishAdvert(true);
    // This second advert is still running when its button is destroyed, so its finish must reach
    // nobody and the answers stay at two.
    Tap(object);
    object.Destroy();
    Step();
    publisher.FinishAdvert(true);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(AdsTest, TheBlockingLayerSwallowsTouchesWhileItIsOn) {
    auto& layer = SceneObject::Create("Layer").Add<AdsBlockingLayer>();
    Button& button = AddButton(SceneObject::Create("Button"));
    int clicks = 0;
    button.Clicked.Subscribe([&] { ++clicks; });

    // Going back to true at the end shows that the layer blocks again after having been switched
    // off.
    for (const bool blocks : {true, false, true}) {
        layer.SetEnabled(blocks);
        clicks = 0;
        Tap(button.Owner());
        EXPECT_EQ(clicks, blocks ? 0 : 1);
    }
}

TEST_F(AdsTest, ConsentClosesItsPopupAndOutlivesTheRun) {
    const Handle popup = Template("Consent", ConsentPopupTemplate).Instantiate<ConsentPopup>();
    popup->Open();
    RunFor(1);
    EXPECT_FALSE(ConsentPopup::UserHasConsented());

    Tap(popup->acceptButton->Owner());
    // The handle turns false once the popup is destroyed, so the wait covers any closing that
    // takes several frames.
    EXPECT_TRUE(RunUntil([&] { return !popup; }));
    Restart();
    EXPECT_TRUE(ConsentPopup::UserHasConsented());
}

}  // namespace
}  // namespace Vellamir::Common
