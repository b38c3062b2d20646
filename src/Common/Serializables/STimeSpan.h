#pragma once

#include "Common/Serializables/SSerializable.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Common {

/// Written in the standard form: "01:30:00", quotes included.
class STimeSpan final : public SSerializable<Engine::TimeSpan> {
public:
    using SSerializable::SSerializable;
    STimeSpan(Engine::TimeSpan value) { SetValue(value, true); }
};

}  // namespace Vellamir::Common
