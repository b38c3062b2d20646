#include "Common/Saves/SaveNotice.h"

#include <optional>
#include <string>
#include <utility>

#include "Common/UI/Screens/LoadingScreen.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/PlayerWrites.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::Common {
namespace {

using Engine::Localization::Translate;

struct Pending {
    std::optional<Engine::WriteFailure> failure;
    std::optional<std::filesystem::path> unreadableKeptIn;
};

Pending& Notices() {
    return Engine::PerRun<Pending>();
}

std::string_view TermOf(Engine::WriteProblem problem) {
    switch (problem) {
        case Engine::WriteProblem::NoRoom: return "SaveNotice/NoRoom";
        case Engine::WriteProblem::NoPermission: return "SaveNotice/NoPermission";
        case Engine::WriteProblem::FolderGone: return "SaveNotice/FolderGone";
        case Engine::WriteProblem::Other: return "SaveNotice/Other";
    }
    return {};
}

/// Once the start-up is over and a screen has opened: a popup over the loading screen would go with it.
bool CanShow() {
    if (!UIManager::Root()) return false;
    const auto screen = UIManager::TryGetScreen();
    return screen && !screen.As<LoadingScreen>() && screen->CurrentState() == UIState::Opened;
}

/// Above the first-time hints, which lift what they point at over the popups; below an advert's blocking layer.
constexpr int NoticeOrder = 500;

void Show(const std::pair<std::string, std::string>& texts) {
    auto& popup = UIManager::AddPopup<MessagePopup>();
    popup.Owner().GetOrAdd<Engine::Canvas>().OverrideSorting(NoticeOrder, Engine::SortingLayer::Highlight);
    popup.Init(texts.first, texts.second, Translate("SaveNotice/Ok"), {}).Open();
}

/// The title and the text, in the player's language.
std::pair<std::string, std::string> TextsFor(const Engine::WriteFailure& failure) {
    return {Translate("SaveNotice/NotSavedTitle"),
            Engine::Format(Translate("SaveNotice/NotSaved"), Translate(TermOf(failure.problem)))};
}

std::pair<std::string, std::string> TextsForUnreadable(const std::filesystem::path& folder) {
    return {Translate("SaveNotice/UnreadableTitle"), Translate("SaveNotice/Unreadable") + "\n" + folder.string()};
}

}  // namespace

void SaveNotice::TellUnreadableKept(const std::filesystem::path& folder) {
    Notices().unreadableKeptIn = folder;
}

void SaveNotice::OnCreated() {
    Engine::PlayerWrites::OnFailing().Subscribe(
        this, [](const Engine::WriteFailure& failure) { Notices().failure = failure; });
}

void SaveNotice::OnFrame() {
    Pending& notices = Notices();
    // A run of failures that has ended before it could be told is told all the same: writes can fail here.
    if ((!notices.failure && !notices.unreadableKeptIn) || !CanShow()) return;

    if (const auto folder = std::exchange(notices.unreadableKeptIn, std::nullopt)) Show(TextsForUnreadable(*folder));
    if (const auto failure = std::exchange(notices.failure, std::nullopt)) Show(TextsFor(*failure));
}

}  // namespace Vellamir::Common
