#pragma once

#include <functional>
#include <string>

#include "Common/UI/AssignedObject.h"
#include "Common/UI/Text/ITextView.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {

using TimeSpanFormatter = std::function<std::string(Engine::TimeSpan)>;

/// Shows a duration in a text view. Every setter redraws; nothing is shown until there is a text view.
class TimeSpanView final : public Engine::Component {
public:
    /// "45s", "3:07", "2:05:09", "1d 04h", "3 days"; "0s" below zero.
    static std::string NiceTimeSpanFormat(Engine::TimeSpan time);

    /// An `ITextView`, taken on creation.
    AssignedObject textViewObj;

    Engine::TimeSpan TimeSpan() const { return timeSpan_; }
    void SetTimeSpan(Engine::TimeSpan time);

    Engine::Handle<ITextView> TextView() const { return textView_; }
    /// Throws when it is empty.
    void SetTextView(Engine::Handle<ITextView> view);

    /// A composite format with the duration as {0}.
    const std::string& TimeSpanFormat() const { return timeSpanFormat_; }
    /// Switches the nice format off, with a warning.
    void SetTimeSpanFormat(std::string format);

    bool UseNiceFormat() const { return useNiceFormat_; }
    void SetUseNiceFormat(bool use);

    Common::TimeSpanFormatter TimeSpanFormatter() const;
    /// Holds until one of the two formats is set again. Throws when it is empty.
    void SetTimeSpanFormatter(Common::TimeSpanFormatter formatter);

    void UpdateView();
    /// Shows a long sample duration, for trying out a template.
    void ShowSample();

private:
    void OnCreated() override;

    std::string timeSpanFormat_ = R"({0:dd\D\ hh\:mm\:ss})";
    bool useNiceFormat_ = false;
    Common::TimeSpanFormatter customFormatter_;
    Engine::Handle<ITextView> textView_;
    Engine::TimeSpan timeSpan_;
};

}  // namespace Vellamir::Common
