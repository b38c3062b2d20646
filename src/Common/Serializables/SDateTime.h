#pragma once

#include <string>

#include "Common/Serializables/SSerializable.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Common {

/// Written, and read back, in UTC to the millisecond: "2024-03-05T07:08:09.123Z", quotes included.
class SDateTime final : public SSerializable<Engine::DateTime> {
public:
    using SSerializable::SSerializable;
    SDateTime(Engine::DateTime value) { SetValue(value, true); }

    /// A local time is converted; one of no kind is taken to be UTC already.
    static Engine::DateTime ToUtc(Engine::DateTime value);

private:
    std::string Write(const Engine::DateTime& value) const override;
    Engine::DateTime Read(const std::string& json) const override;
};

}  // namespace Vellamir::Common
