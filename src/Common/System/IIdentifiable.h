/*
 * Gives unrelated types a common way to expose a text ID.
 */
#pragma once

#include <string>

namespace Vellamir::Common {

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;

    virtual const std::string& ID() const = 0;

protected:
    // Protected, so that one object cannot be assigned to another through base references.
    IIdentifiable() = default;
    IIdentifiable(const IIdentifiable&) = default;
    IIdentifiable& operator=(const IIdentifiable&) = default;
};

}  // namespace Vellamir::Common
