/*
 * Taps buttons in a simulated scene and checks what follows: automatic clicks, waiting for
 * release, opened links, copied text and quitting. The fixture provides a headless device that
 * records opened addresses and the clipboard, so effects outside the game can be read back. The
 * tests share one button object and add the component they need to it. Time passes through RunFor,
 * and a tap acts before the call returns.
 */
#include "Common/Adapters/RichText/HyperlinkOpener.h"
#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Buttons/AutoClickButton.h"
#include "Common/UI/Buttons/AwaitableButton.h"
#include "Common/UI/Buttons/ContactUsButton.h"
#include "Common/UI/Buttons/CopyTextToClipboardOnClick.h"
#include "Common/UI/Buttons/QuitButtonHandler.h"
#include "Common/UI/Buttons/RecButtonHandler.h"
#include "Common/UI/Text/TextView.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Widgets/TouchArea.h"
#include "Platform/Desktop/HeadlessDevice.h"
#include "Support/InputTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

// A component whose only part is the address, so the contact button can be tested with a fixed
// one.
struct SupportAddress : Component, IUrlContainer {
    std::string Url() const override { return "mailto:help@tessaly.example"; }
};

class ButtonsTest : public Testing::InputTest {
protected:
    ButtonsTest() {
        // The members are built before this body runs, so the object and its button already exist
        // when the device is provided and the touch area added.
        Provide<Device>(device);
        object.Add<TouchArea>();
    }

    AutoClickButton& AutoClicker() {
        // The automatic click goes ahead while disableAutoNext is true; setting it to false
        // prevents the click.
        LocalConfigManager::Instance()->ConfigData()->disableAutoNext = true;
        // Starting an automatic click needs a Shine on the same object and throws without one.
        object.Add<Shine>();
        auto& clicker = object.Add<AutoClickButton>();
        // The recorded flag is true for an automatic click and false for a tap by the player.
        clicker.Clicked.Subscribe([this](bool automatic) { clicks.push_back(automatic); });
        return clicker;
    }

    std::shared_ptr<Platform::HeadlessDevice> device = std::make_shared<Platform::HeadlessDevice>();
    SceneObject& object = SceneObject::Create("Button");
    // Declared after the object because it is built from it, and members are initialised in order
    // of declaration.
    AwaitableButton& button = object.Add<AwaitableButton>();
    std::vector<bool> clicks;
};

TEST_F(ButtonsTest, ASecondStartReplacesTheFirstAutomaticClick) {
    AutoClickButton& clicker = AutoClicker();
    clicker.StartAutoClick();
    RunFor(1);
    // The wait starts again from here. After 5.4 more seconds the first one would be 6.4 seconds
    // old and over, yet nothing has clicked; the single click comes by 5.6.
    clicker.StartAutoClick();
    RunFor(5.4);
    EXPECT_TRUE(clicks.empty());
    EXPECT_GT(object.Get<Shine>()->Position(), 0.9F);
    RunFor(0.2);
    EXPECT_EQ(clicks, std::vector{true});
}

TEST_F(ButtonsTest, TheConfigurationADisabledButtonAndThePlayerEachPreventTheAutomaticClick) {
    AutoClickButton& clicker = AutoClicker();
    LocalConfigManager::Instance()->ConfigData()->disableAutoNext = false;
    clicker.StartAutoClick();
    RunFor(6);

    LocalConfigManager::Instance()->ConfigData()->disableAutoNext = true;
    clicker.StartAutoClick();
    // Disabling the button during the wait cancels the click.
    clicker.SetInteractable(false);
    RunFor(6);

    clicker.SetInteractable(true);
    clicker.StartAutoClick();
    Tap(object);
    // After the player's tap even a new start gives no automatic click, so the tap's false is the
    // only record.
    clicker.StartAutoClick();
    RunFor(6);
    EXPECT_EQ(clicks, std::vector{false});

    EXPECT_THROW(SceneObject::Create("Bare").Add<AutoClickButton>().StartAutoClick(), Engine::Error);
    EXPECT_EQ(log.Take("No Shine component"), 1);
}

TEST_F(ButtonsTest, AwaitInputLastsWhileTheButtonIsHeld) {
    // With nothing pressed the wait is already over.
    EXPECT_TRUE(button.AwaitInput().IsCompleted());
    Down(object.WorldPosition());
    CancellationSource source;
    const Task<> held = button.AwaitInput();
    const Task<> cancelled = button.AwaitInput(source.get_token());
    // Cancelling ends only the wait that was given this token; the other one lasts until the
    // release.
    source.request_stop();
    Step(2);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(held.IsCompleted());
    Up({});
    EXPECT_TRUE(held.IsCompleted());
}

TEST_F(ButtonsTest, TheContactLinkIsPercentEncoded) {
    auto& contact = object.Add<ContactUsButton>();
    contact.urlContainerObj = button;
    // The button is no IUrlContainer. It can be assigned, but reading the address throws.
    EXPECT_THROW(contact.Url(), CastError);
    contact.urlContainerObj = object.Add<SupportAddress>();
    Tap(object);
    // The name and the version are expected unencoded, so this comparison holds only while they
    // contain no characters that need encoding. In the rest, %20 is a space and %0A a line break.
    const std::string name = info.productName;
    EXPECT_EQ(
        device->openedUrls,
        std::vector{"mailto:help@tessaly.example?subject=" + name + "%20-%20I%20have%20a%20problem&body=Hi%20" + name +
                    "%20team%2C%0A%0AI%20have%20a%20problem%20with%20the%20game%2C%20can%20you%20help%20me%20%3F%0A"
                    "Here%20is%20my%20problem%20%3A%0A%0A%0A%0ADebug%20informations%20%28please%20do%20not%20erase"
                    "%29%3A%0AUserId%3A%20unknown%0AVersion%3A%20" +
                    info.version});
}

TEST_F(ButtonsTest, OneClickCopiesQuitsAndRemoves) {
    SceneObject& text = SceneObject::Create("Text");
    text.Add<Label>().SetText("1234");
    auto& copier = object.Add<CopyTextToClipboardOnClick>();
    copier.button = button;
    copier.textSourceObj = text.Add<TextView>();
    std::string copied;
    copier.Copied.Subscribe([&](const std::string& value) { copied = value; });
    object.Add<Binwise::QuitButtonHandler>();
    object.Add<RecButtonHandler>();

    // The tap removes the button's object, so afterwards the handle is asked instead of the
    // object.
    const Handle watched(object);
    Tap(object);
    EXPECT_EQ(device->clipboard, "1234");
    EXPECT_EQ(copied, "1234");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(watched);
}

TEST_F(ButtonsTest, OnlyWebLinksInALabelAreOpened) {
    SceneObject& text = SceneObject::Create("Text");
    auto& label = text.Add<Label>();
    text.Add<RichText::HyperlinkOpener>();
    // Both links show the same text, and only the one whose target is a web address reaches the
    // device.
    for (const std::string link : {"shop", "https://tessaly.example"}) {
        label.SetText("<link=\"" + link + "\">WWW</link>");
        Tap(text);
    }
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://tessaly.example"});
}

}  // namespace
}  // namespace Vellamir::Common
