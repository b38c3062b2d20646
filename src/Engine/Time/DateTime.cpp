/*
 * Turns calendar fields, UTC moments and local readings into a count of ticks and back. The
 * constructors and FromTicks check the range, and the fields are worked out again from the ticks
 * at each request. Conversions between UTC and local time ask LocalOffsetAt, which relies on the
 * system's zone data. The only shared state is the time of the next look at the zone, an atomic.
 */
#include "Engine/Time/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t TicksPerMicrosecond = 10;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// Days from 0001-01-01 to 1970-01-01, in ticks; it links this count to Unix time.
constexpr std::int64_t EpochTicks = (chrono::sys_days() - FirstDay).count() * TicksPerDay;
constexpr std::int64_t MaxTicks = (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * TicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TicksPerDay);
}

std::int64_t ClampToCalendar(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, MaxTicks);
}

/// The zone can change while we run, and localtime_r does not look. Looking reads a file, and a frame may ask a few
/// times, so the zone is read again at most once a second. Any thread may ask.
void FollowTheZone() {
    using Clock = chrono::steady_clock;
    static std::atomic<Clock::rep> nextLook{0};
    const Clock::rep now = Clock::now().time_since_epoch().count();
    Clock::rep due = nextLook.load(std::memory_order_relaxed);
    // Of several threads that find the look due, the exchange lets just one through to tzset; the
    // others go on without waiting.
    if (now < due || !nextLook.compare_exchange_strong(due, now + Clock::duration(chrono::seconds(1)).count())) return;
    tzset();
}

/// In whole minutes, which is all that the text forms can hold.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    // Each side is divided on its own so that moments before 1970 round down: half a second before
    // the epoch gives -1, where dividing the difference would give 0.
    const std::time_t time = utcTicks / TimeSpan::TicksPerSecond - EpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    FollowTheZone();
    localtime_r(&time, &local);
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The plain numbers are tested as well as the date, because chrono's types do not keep values
    // far outside their range, so ok() alone could accept a wrapped one. ok() catches days such as
    // February 30.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok()) {
        throw OutOfRangeError(fmt::format("There is no date {:04}-{:02}-{:02}", year, month, day));
    }
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) ||
        !IsWithin(millisecond, 0, 999)) {
        throw OutOfRangeError(
            fmt::format("There is no time {:02}:{:02}:{:02}.{:03}", hour, minute, second, millisecond));
    }
    ticks_ = (chrono::sys_days(date) - FirstDay).count() * TicksPerDay +
             TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks != ClampToCalendar(ticks)) throw OutOfRangeError("The date lies outside the years 1 to 9999");
    DateTime result;
    result.ticks_ = ticks;
    result.kind_ = kind;
    return result;
}

DateTime DateTime::FromUtcTime(UtcTime time) {
    return UnixEpoch() + TimeSpan::FromTicks(time.time_since_epoch().count() * TicksPerMicrosecond);
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaxTicks);
}
DateTime DateTime::UnixEpoch() {
    return FromTicks(EpochTicks, DateTimeKind::Utc);
}
DateTime DateTime::UtcNow() {
    return FromUtcTime(Service<Clock>().UtcNow());
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}
DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DayOf(ticks_)).c_encoding());
}

// Samples the offset a day to either side and tests which one leads back to itself. Say the offset
// falls from +2 to +1 at 01:00 UTC: 02:30 fits both, as 00:30 and as 01:30 UTC, and isFirstOfTwo_
// decides. When it rises from +1 to +2 at that moment, 02:30 fits neither, and the offset before
// is used, giving 01:30 UTC.
TimeSpan DateTime::UtcOffset() const {
    if (kind_ == DateTimeKind::Utc) return {};

    // Near a change of offset, a reading fits the offset before it, the one after it, both or neither.
    const std::int64_t before = LocalOffsetAt(ticks_ - TicksPerDay);
    const std::int64_t after = LocalOffsetAt(ticks_ + TicksPerDay);
    const auto fits = [this](std::int64_t offset) { return LocalOffsetAt(ticks_ - offset) == offset; };
    const bool isBefore = before == after || !fits(after) || (isFirstOfTwo_ && fits(before));
    return TimeSpan::FromTicks(isBefore ? before : after);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t offset = LocalOffsetAt(ticks_);
    DateTime local = FromTicks(ClampToCalendar(ticks_ + offset), DateTimeKind::Local);
    // This is set for the whole day before the offset falls, not just for the repeated hour. That
    // does no harm, since UtcOffset also demands that the earlier offset fits.
    local.isFirstOfTwo_ = LocalOffsetAt(ticks_ + TicksPerDay) < offset;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    return FromTicks(ClampToCalendar(ticks_ - UtcOffset().Ticks()), DateTimeKind::Utc);
}

UtcTime DateTime::ToUtcTime() const {
    // Ticks finer than a microsecond are dropped here.
    return FirstDay + chrono::microseconds(ToUniversalTime().ticks_ / TicksPerMicrosecond);
}

DateTime DateTime::operator+(TimeSpan time) const {
    DateTime result = FromTicks((TimeSpan::FromTicks(ticks_) + time).Ticks(), kind_);
    // FromTicks clears the mark, so it is copied; otherwise adding a minute within the first pass
    // of a repeated hour would jump to the second.
    result.isFirstOfTwo_ = isFirstOfTwo_;
    return result;
}

}  // namespace Vellamir::Engine
