/*
 * Shows one of two legal texts on a shared page: each public method passes its pair of terms to
 * Show, which creates the page and sets them. The base class opens it and destroys it after
 * closing, so no handle is kept.
 */
#include "WordSearch/Publisher/LegalPage.h"

#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Kit/Kit.h"

namespace Vellamir::WordSearch {

namespace Kit = Common::Kit;

void LegalPage::ShowPrivacyPolicy() {
    Show("Publisher/PrivacyTitle", "Publisher/PrivacyText");
}

void LegalPage::ShowTermsAndConditions() {
    Show("Publisher/TermsTitle", "Publisher/TermsText");
}

void LegalPage::Show(const std::string& titleTerm, const std::string& bodyTerm) {
    const auto& page = Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<LegalPage>();
    page.title->SetTerm(titleTerm);
    page.body->SetTerm(bodyTerm);
}

void LegalPageTemplate(Engine::SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.closable = true});
    auto& page = root.Add<LegalPage>();
    // The base class subscribes to this button on creation, so the template must set it.
    page.closeButton = frame.closeButton;
    page.title = frame.title;
    page.body = Kit::Paragraph(frame.card, "Body");
    page.body->SetAlignment(Engine::Anchor::TopLeft);
}

}  // namespace Vellamir::WordSearch
