#include "Common/UI/Buttons/ContactUsButton.h"

#include <string_view>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/Device.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common {
namespace {

constexpr auto Body =
    "Hi {0} team,\n"
    "\n"
    "I have a problem with the game, can you help me ?\n"
    "Here is my problem :\n"
    "\n\n\n"
    "Debug informations (please do not erase):\n"
    "UserId: unknown\n"
    "Version: {1}";

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += Engine::Format("%{0:X2}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace

void ContactUsButton::Button_OnClick() {
    const Engine::ApplicationInfo& info = Engine::Application::Info();
    const std::string subject = PercentEncoded(info.productName + " - I have a problem");
    const std::string body = PercentEncoded(Engine::Format(Body, info.productName, info.version));
    Engine::Service<Engine::Device>().OpenUrl(Url() + "?subject=" + subject + "&body=" + body);
}

}  // namespace Vellamir::Common
