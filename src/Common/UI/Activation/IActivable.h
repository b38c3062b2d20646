#pragma once

namespace Vellamir::Common {

class IReadOnlyActivable {
public:
    virtual ~IReadOnlyActivable() = default;

    virtual bool IsActive() const = 0;
};

/// Something that is switched on and off.
class IActivable : public IReadOnlyActivable {
public:
    virtual void SetIsActive(bool active) = 0;
};

}  // namespace Vellamir::Common
