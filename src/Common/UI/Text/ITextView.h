#pragma once

#include <string>

namespace Vellamir::Common {

/// Somewhere to write a text, whatever shows it.
class ITextView {
public:
    virtual ~ITextView() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace Vellamir::Common
