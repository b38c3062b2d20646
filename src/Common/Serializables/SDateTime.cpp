/*
 * Keeps text and value in UTC by passing both directions through `ToUtc`.
 */
#include "Common/Serializables/SDateTime.h"

namespace Vellamir::Common {

using Engine::DateTime;
using Engine::DateTimeKind;

DateTime SDateTime::ToUtc(DateTime value) {
    // Only a local time is shifted; any other keeps its clock reading and is marked as UTC.
    return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value.WithKind(DateTimeKind::Utc);
}

std::string SDateTime::Write(const DateTime& value) const {
    return Engine::ToJson(ToUtc(value).ToString("yyyy-MM-ddTHH:mm:ss.fffK"));
}

DateTime SDateTime::Read(const std::string& json) const {
    return ToUtc(Engine::FromJson<DateTime>(json));
}

}  // namespace Vellamir::Common
