/*
 * Shows analytics events as coloured lines of text in a strip that it builds when started. Adding
 * an event appends a line, redraws the whole text and starts one timed removal. The queue is the
 * only record of what is shown; the label is rebuilt from it after each change.
 */
#include "Common/Analytics/AnalyticsManagerDebug.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Json/Json.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

constexpr int SortingOrder = 1000;
/// Each line in the queue adds a second.
constexpr float BaseSeconds = 5;

// Strings are taken as they are, because dump would put quotes around them. Null becomes empty
// text; objects and arrays appear as JSON.
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return FormatValue(value.get<bool>());
    return value.is_null() ? "" : value.dump();
}

const char* ColorOf(const Json& value) {
    // Goes by the JSON type and not the content: 12 gets the first colour, the string "12" the
    // second.
    const bool readsAsNumber = value.is_number() || value.is_boolean() || value.is_null();
    return readsAsNumber ? "#FFDF99" : "#99FF99";
}

void HangFromTop(SceneObject& object) {
    object.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    object.SetPivot(Anchor::TopLeft);
    object.SetAnchoredPosition({});
    object.SetSizeDelta({});
}

}  // namespace

void AnalyticsManagerDebug::OnStarted() {
    SceneObject& strip = Owner();
    HangFromTop(strip);
    strip.Add<Canvas>().OverrideSorting(SortingOrder, SortingLayer::Highlight);
    strip.Add<VerticalLayout>(VerticalLayout::Settings{.childWidth = ChildSize::Fill});
    strip.Add<ContentSizeFitter>(Fit::Height);
    strip.Add<Image>().SetColor(Color::Black().WithAlpha(0.5F));

    text_ = strip.AddChild("Text").Add<Label>();
    HangFromTop(text_->Owner());
    text_->SetFontSize(FONT_SIZE);
    text_->SetAlignment(Anchor::TopLeft);
    text_->SetWrapping(true);
    // Shows events that were added before the start, or hides the strip when there are none.
    UpdateText();
}

void AnalyticsManagerDebug::AddEvent(const std::string& eventName, const Json& parameters) {
    std::string line = Format("{0:HH:mm:ss}, <color=#FF9999>\"{1}\"</color> -", DateTime::Now(), eventName);
    for (const auto& [key, value] : parameters.items()) {
        line += Format(" <color={0}>{1}</color>:{2}", ColorOf(value), key, TextOf(value));
    }
    events_.push_back(std::move(line));
    UpdateText();
    RemoveOldestLater();
}

void AnalyticsManagerDebug::UpdateText() {
    // Before the start there is no label yet; the queue keeps the line until then.
    if (!text_) return;
    std::string lines;
    for (const std::string& line : events_) lines += (lines.empty() ? "" : "\n") + line;
    text_->SetText(std::move(lines));
    Get<Canvas>()->SetEnabled(!events_.empty());
}

Routine AnalyticsManagerDebug::RemoveOldestLater() {
    // The count is read once, with the new line included: three events added together to an empty
    // queue wait 6, 7 and 8 seconds.
    co_await WaitSeconds(static_cast<float>(events_.size()) + BaseSeconds);
    // Removes the oldest line, not necessarily the one that started this wait. Each line brings
    // one wait, so there is a line left to remove.
    events_.pop_front();
    UpdateText();
}

}  // namespace Vellamir::Common
