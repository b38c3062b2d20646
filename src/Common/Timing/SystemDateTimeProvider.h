#pragma once

#include <memory>

#include "Common/Timing/DateTimeProvider.h"

namespace Vellamir::Common {

/// The device's clock, in UTC.
class SystemDateTimeProvider final : public DateTimeProvider {
public:
    /// The one last activated, else the resource of that name, else a new one. It may still need `Initialize`.
    static std::shared_ptr<SystemDateTimeProvider> Instance();

private:
    void InternalOnEnable() override;
    Engine::Task<> InternalInitialize() override { return Engine::CompletedTask(); }
    Engine::DateTime InternalGetNow() const override { return Engine::DateTime::UtcNow(); }
};

}  // namespace Vellamir::Common
