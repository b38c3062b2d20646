#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Common/UI/Text/TimeSpanLambdaProvider.h"
#include "Common/UI/Text/TimeSpanView.h"

namespace Vellamir::Common {

/// Refreshes the `TimeSpanView` of its object from a provider, at its start and then at an interval.
class TimeSpanViewUpdater final : public Engine::Component {
public:
    /// Each adds an updater to the view's object, and refreshes at once.
    static TimeSpanViewUpdater& AddInstanceTo(TimeSpanView& view, std::shared_ptr<ITimeSpanProvider> provider);
    static TimeSpanViewUpdater& AddInstanceTo(TimeSpanView& view, Engine::Handle<ITimeSpanProvider> provider);
    static TimeSpanViewUpdater& AddInstanceTo(TimeSpanView& view, TimeSpanLambdaProvider::Getter getter);

    /// Makes `text` a countdown in the nice format, through the `TimeSpanView` of its object or a new one.
    template <std::derived_from<ITextView> T>
    static TimeSpanViewUpdater& SetupWithNiceFormat(T& text, TimeSpanLambdaProvider::Getter getter) {
        TimeSpanView& view = text.Owner().template GetOrAdd<TimeSpanView>();
        if (!view.TextView() && !view.textViewObj) view.SetTextView(text);
        view.SetUseNiceFormat(true);
        return AddInstanceTo(view, std::move(getter));
    }

    /// An `ITimeSpanProvider`, taken on creation.
    AssignedObject timeSpanProviderObj;
    /// Unscaled seconds.
    float updateFrequency = 1;

    /// Null when there is none.
    ITimeSpanProvider* TimeSpanProvider() const { return ownedProvider_ ? ownedProvider_.get() : provider_.Get(); }
    /// A plain object, which it keeps, or a component. Both refresh at once, and throw when empty.
    void SetTimeSpanProvider(std::shared_ptr<ITimeSpanProvider> provider);
    void SetTimeSpanProvider(Engine::Handle<ITimeSpanProvider> provider);

    void UpdateTimeSpanView();

private:
    template <class Provider>
    static TimeSpanViewUpdater& Bind(TimeSpanView& view, Provider provider);

    void OnCreated() override;
    void OnStarted() override { UpdateTimeSpanView(); }
    void OnFrame() override;

    std::shared_ptr<ITimeSpanProvider> ownedProvider_;
    Engine::Handle<ITimeSpanProvider> provider_;
    Engine::Handle<TimeSpanView> timeSpanView_;
    double timeOnLastUpdate_ = 0;
};

}  // namespace Vellamir::Common
