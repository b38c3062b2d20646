/*
 * Shows a configured list of pages in a page view, with one shared text and one button. The config
 * has to be set before the start, which builds a picture and a dot per page. From then on the
 * view's current page drives everything: its change event updates the text and the button's
 * caption.
 */
#include "WordSearch/Tutorial/TutorialPopUp.h"

#include "Common/Sounds/Sound.h"
#include "Common/UI/Text/ITextView.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/PageView.h"
#include "WordSearch/Audio/SoundsList.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void TutorialPopUp::SetConfig(std::shared_ptr<TutorialPopUpConfig> config) {
    // The equality check comes first, so passing null while nothing is set is accepted silently.
    if (config == config_) return;
    if (!config) throw ArgumentNullError("Config");
    config_ = std::move(config);
}

const std::vector<TutorialPopUpPageConfig>& TutorialPopUp::PageConfigs() const {
    return Handle(config_.get())->Pages();
}

void TutorialPopUp::OnStarted() {
    PopUp::OnStarted();
    nextButtonText_ = nextButton->Owner().GetInChildren<Common::ITextView>();
    nextButton->Clicked.Subscribe(this, &TutorialPopUp::NextButton_OnClick);
    if (config_) BuildPages();
}

void TutorialPopUp::OnOpening() {
    PopUp::OnOpening();
    hScrollSnap->JumpToPage(0);
    hScrollSnap->UpdateLayout();
}

void TutorialPopUp::BuildPages() {
    for (const TutorialPopUpPageConfig& page : PageConfigs()) {
        firstPageToDuplicate.Instantiate(imageContainer).GetInChildren<Image>()->SetSprite(page.sprite);
        paginationObject.Instantiate(paginationContainer);
    }
    // Lays out the new pages before the current page and the page count are read. Subscribing last
    // keeps this setup from playing the click sound.
    hScrollSnap->UpdateLayout();
    ShowTexts(hScrollSnap->CurrentPage());
    hScrollSnap->PageChanged.Subscribe(this, &TutorialPopUp::HScrollSnap_OnPageChanged);
}

void TutorialPopUp::ShowTexts(int page) const {
    nextButtonText_->SetText(IsLastPage(page) ? closeText : continueText);
    if (PageConfigs().empty()) return;
    descriptionTextObj->Get<Common::ITextView>()->SetText(PageConfigs().at(page).description);
}

// Pages count from 0: of three, page 2 is the last. With no pages, page 0 counts as last too, so
// the button closes.
bool TutorialPopUp::IsLastPage(int page) const {
    return page + 1 >= hScrollSnap->PageCount();
}

void TutorialPopUp::NextButton_OnClick() {
    if (IsLastPage(hScrollSnap->CurrentPage())) return Close();
    hScrollSnap->NextPage();
}

void TutorialPopUp::HScrollSnap_OnPageChanged(int page) {
    SoundsList::Instance().ButtonClick->Play();
    ShowTexts(page);
}

}  // namespace Vellamir::WordSearch
