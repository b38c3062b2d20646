#pragma once

#include "Common/UI/Text/TextView.h"

namespace Vellamir::Common::RichText {

/// The `ITextView` of a label that shows tags. One kind of label serves plain and rich text, so it adds nothing.
class RichTextView final : public TextView {};

}  // namespace Vellamir::Common::RichText
