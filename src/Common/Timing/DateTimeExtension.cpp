/*
 * Rebuilds a date with its time of day or its year exchanged; the offset overload goes through the
 * plain one.
 */
#include "Common/Timing/DateTimeExtension.h"

namespace Vellamir::Common::DateTimeExtension {

Engine::DateTime WithTimeSpot(const Engine::DateTime& dateTime, TimeSpot timeSpot) {
    return dateTime.Date() + timeSpot;
}

Engine::DateTime WithYear(const Engine::DateTime& dateTime, int year) {
    // The constructor gets only the date, so the time is added back.
    return Engine::DateTime(year, dateTime.Month(), dateTime.Day(), dateTime.Kind()) + dateTime.TimeOfDay();
}

Engine::DateTimeOffset WithYear(const Engine::DateTimeOffset& dateTime, int year) {
    return {WithYear(dateTime.dateTime, year), dateTime.offset};
}

}  // namespace Vellamir::Common::DateTimeExtension
