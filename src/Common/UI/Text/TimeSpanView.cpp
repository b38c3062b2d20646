/*
 * Turns a duration into text and writes it to a text view. Each setter stores its value and then
 * redraws through one path, which picks the formatter at that moment: a custom one first, then the
 * nice format, then the composite format. The setters can therefore be called in any order, before
 * or after the text view is there.
 */
#include "Common/UI/Text/TimeSpanView.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::Common {

using Engine::Format;

// Tests from the largest unit down, so each line can rely on the larger units being zero. From two
// days on the hours are dropped; one day and 4 hours gives "1d 04h", and exactly one day gives
// "1d".
std::string TimeSpanView::NiceTimeSpanFormat(Engine::TimeSpan time) {
    if (time < Engine::TimeSpan::Zero()) return "0s";
    if (time.Days() >= 2) return Format(Engine::Localization::Translate("{0} days"), time.Days());
    if (time.Days() == 1) return Format(time.Hours() > 0 ? "{0}d {1:00}h" : "{0}d", time.Days(), time.Hours());
    if (time.Hours() > 0) return Format("{0}:{1:00}:{2:00}", time.Hours(), time.Minutes(), time.Seconds());
    if (time.Minutes() > 0) return Format("{0}:{1:00}", time.Minutes(), time.Seconds());
    return Format("{0}s", time.Seconds());
}

void TimeSpanView::SetTimeSpan(Engine::TimeSpan time) {
    timeSpan_ = time;
    UpdateView();
}

void TimeSpanView::SetTextView(Engine::Handle<ITextView> view) {
    if (!view) throw Engine::ArgumentNullError("TextView");
    textView_ = std::move(view);
    UpdateView();
}

void TimeSpanView::SetTimeSpanFormat(std::string format) {
    if (useNiceFormat_) Log::Warning("UseNiceFormat was enabled, disabling it automatically to use TimeSpanFormat");
    timeSpanFormat_ = std::move(format);
    // Called even when the nice format is already off, because it also drops a custom formatter
    // and redraws.
    SetUseNiceFormat(false);
}

void TimeSpanView::SetUseNiceFormat(bool use) {
    // A custom formatter would win over both formats, so it has to go for this choice to show.
    customFormatter_ = nullptr;
    useNiceFormat_ = use;
    UpdateView();
}

TimeSpanFormatter TimeSpanView::TimeSpanFormatter() const {
    if (customFormatter_) return customFormatter_;
    if (useNiceFormat_) return NiceTimeSpanFormat;
    // Captures a copy of the format, so the returned function stays valid when the view changes or
    // goes away.
    return [format = timeSpanFormat_](Engine::TimeSpan time) { return Format(format, time); };
}

void TimeSpanView::SetTimeSpanFormatter(Common::TimeSpanFormatter formatter) {
    if (!formatter) throw Engine::ArgumentNullError("TimeSpanFormatter");
    customFormatter_ = std::move(formatter);
    UpdateView();
}

void TimeSpanView::UpdateView() {
    if (textView_) textView_->SetText(TimeSpanFormatter()(timeSpan_));
}

void TimeSpanView::ShowSample() {
    // Takes the assigned text view first, as the sample would otherwise have nowhere to appear.
    OnCreated();
    SetTimeSpan({13, 4, 32, 4, 215});
}

void TimeSpanView::OnCreated() {
    if (textViewObj) SetTextView(CastAssigned<ITextView>(textViewObj));
}

}  // namespace Vellamir::Common
