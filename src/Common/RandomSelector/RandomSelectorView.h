#pragma once

#include "Common/RandomSelector/RandomSelectorInterfaces.h"
#include "Common/UI/Screens/BaseScreen.h"

namespace Vellamir::Common {

/// A screen that draws a random result and then shows it.
class RandomSelectorView : public BaseScreen {
public:
    // The setters throw `ArgumentNullError` for an empty handle.
    Engine::Handle<IStyliser> Styliser() const { return styliser_; }
    void SetStyliser(Engine::Handle<IStyliser> styliser);
    Engine::Handle<IRandomSelector> Selector() const { return sectorSelector_; }
    void SetSelector(Engine::Handle<IRandomSelector> selector);
    Engine::Handle<IRandomSelectorAnimator> RandomSelectorAnimator() const { return animator_; }
    void SetRandomSelectorAnimator(Engine::Handle<IRandomSelectorAnimator> animator);
    Engine::Handle<IRandomSelectorResultHandler> ResultHandler() const { return resultHandler_; }
    void SetResultHandler(Engine::Handle<IRandomSelectorResultHandler> handler);

    /// Draws nothing if the screen goes before it has opened.
    Engine::Task<> OpenIfNotThenMakeRandomSelectionAndAnimAsync();
    Engine::Task<> MakeRandomSelectionAndAnimAsync();
    void MakeRandomSelectionAndAnim() { MakeRandomSelectionAndAnimAsync(); }

protected:
    void OnCurrentStateUpdated() override;
    /// As it starts to open.
    virtual void UpdateStyle() { styliser_->ApplyStyle(); }

private:
    Engine::Handle<IStyliser> styliser_;
    Engine::Handle<IRandomSelector> sectorSelector_;
    Engine::Handle<IRandomSelectorAnimator> animator_;
    Engine::Handle<IRandomSelectorResultHandler> resultHandler_;
};

}  // namespace Vellamir::Common
