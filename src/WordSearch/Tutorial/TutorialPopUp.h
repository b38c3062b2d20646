#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "WordSearch/Tutorial/TutorialPopUpConfig.h"
#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::Common {
class ITextView;
}

namespace Vellamir::Engine {
class PageView;
}

namespace Vellamir::WordSearch {

/// Explains something page by page, each with a picture and a text. Its button turns the page, and closes it on the
/// last one.
class TutorialPopUp final : public PopUp {
public:
    Engine::Handle<Engine::PageView> hScrollSnap;
    Engine::Handle<Engine::SceneObject> imageContainer;
    /// A page; its first `Image` takes the picture.
    Engine::Template firstPageToDuplicate;
    /// Carries an `ITextView`.
    Engine::Handle<Engine::SceneObject> descriptionTextObj;
    /// Has an `ITextView` on it or below.
    Engine::Handle<Engine::Button> nextButton;
    std::string continueText = "Next";
    std::string closeText = "Ok";
    /// A page's dot.
    Engine::Template paginationObject;
    Engine::Handle<Engine::SceneObject> paginationContainer;

    const std::shared_ptr<TutorialPopUpConfig>& Config() const { return config_; }
    /// The pages are built when it starts, not here. Once set, it cannot be cleared: that throws.
    void SetConfig(std::shared_ptr<TutorialPopUpConfig> config);
    const std::vector<TutorialPopUpPageConfig>& PageConfigs() const;

private:
    void OnStarted() override;
    void OnOpening() override;

    void BuildPages();
    void ShowTexts(int page) const;
    bool IsLastPage(int page) const;
    void NextButton_OnClick();
    void HScrollSnap_OnPageChanged(int page);

    std::shared_ptr<TutorialPopUpConfig> config_;
    Engine::Handle<Common::ITextView> nextButtonText_;
};

/// With the pages of "How to play".
void TutorialPopUpTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
