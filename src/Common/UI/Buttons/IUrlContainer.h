#pragma once

#include <string>

namespace Vellamir::Common {

/// Holds a web or mail link.
class IUrlContainer {
public:
    virtual ~IUrlContainer() = default;

    virtual std::string Url() const = 0;
};

}  // namespace Vellamir::Common
