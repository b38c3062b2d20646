/*
 * Passes the ratio on to the image when a setter really changes something; inverted, 0.3 fills
 * 0.7. Setting the value already held leaves the image untouched.
 */
#include "Common/UI/Layout/ImageRatioView.h"

#include <utility>

#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

void ImageRatioView::SetRatio(float ratio) {
    if (std::exchange(ratio_, ratio) != ratio) UpdateView();
}

void ImageRatioView::SetInverseRatio(bool inverse) {
    if (std::exchange(inverseRatio_, inverse) != inverse) UpdateView();
}

void ImageRatioView::UpdateView() {
    Get<Engine::Image>()->SetFillAmount(inverseRatio_ ? 1 - ratio_ : ratio_);
}

}  // namespace Vellamir::Common
