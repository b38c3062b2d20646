/*
 * Builds a mail link on each click from the inherited `Url` and has the device open it. The base
 * class subscribes to the button; only the reaction to the click is replaced here.
 */
#include "Common/UI/Buttons/ContactUsButton.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/Device.h"
#include "Engine/Network/Network.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common {
namespace {

// {0} takes the product name and {1} the version.
constexpr auto Body =
    "Hi {0} team,\n"
    "\n"
    "I have a problem with the game, can you help me ?\n"
    "Here is my problem :\n"
    "\n\n\n"
    "Debug informations (please do not erase):\n"
    "UserId: unknown\n"
    "Version: {1}";

}  // namespace

void ContactUsButton::Button_OnClick() {
    const Engine::ApplicationInfo& info = Engine::Application::Info();
    // Subject and body are encoded because raw spaces, line breaks or an `&` in the product name
    // would break up the query.
    const std::string subject = Engine::PercentEncode(info.productName + " - I have a problem");
    const std::string body = Engine::PercentEncode(Engine::Format(Body, info.productName, info.version));
    // The `?` opens the query, so the container's link must not bring one of its own.
    Engine::Service<Engine::Device>().OpenUrl(Url() + "?subject=" + subject + "&body=" + body);
}

}  // namespace Vellamir::Common
