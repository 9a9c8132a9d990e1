#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include <cctz/time_zone.h>

namespace Tavrelo::Clock {
namespace {

constexpr double VIRTUAL_UPTIME_AT_START = 3600;

double SystemUptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct ClockState {
    std::atomic<bool> isVirtual = false;
    std::atomic<std::int64_t> wallTicks = 0;
    std::atomic<std::int64_t> elapsedTicks = 0;
    const double uptimeAtStart = SystemUptime();
    std::mutex zoneMutex;
    cctz::time_zone zone = cctz::local_time_zone();
};

ClockState& State() {
    static ClockState state;
    return state;
}

cctz::time_zone Zone() {
    const std::scoped_lock lock(State().zoneMutex);
    return State().zone;
}

cctz::seconds SinceUnixEpoch(DateTime reading) {
    return cctz::seconds((reading - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND);
}

} // namespace

DateTime UtcNow() {
    if (IsVirtual()) {
        return DateTime(State().wallTicks, DateTimeKind::Utc);
    }
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(sinceEpoch.count() / 100);
}

DateTime Now() {
    return UtcNow().ToLocalTime();
}

double Uptime() {
    return IsVirtual() ? VIRTUAL_UPTIME_AT_START + RealtimeSinceStartup() : SystemUptime();
}

double RealtimeSinceStartup() {
    const ClockState& state = State();
    return state.isVirtual ? TimeSpan(state.elapsedTicks).TotalSeconds()
                           : SystemUptime() - state.uptimeAtStart;
}

TimeSpan OffsetAtUtc(DateTime utc) {
    return TimeSpan::FromSeconds(Zone().lookup(cctz::time_point<cctz::seconds>(SinceUnixEpoch(utc))).offset);
}

TimeSpan OffsetAtLocal(DateTime local) {
    const cctz::seconds reading = SinceUnixEpoch(local);
    const auto instant = Zone().lookup(cctz::civil_second(1970) + reading.count()).pre;
    return TimeSpan((reading - instant.time_since_epoch()).count() * TimeSpan::TICKS_PER_SECOND);
}

bool SetTimeZone(const std::string& name) {
    cctz::time_zone zone;
    if (!cctz::load_time_zone(name, &zone)) {
        return false;
    }
    const std::scoped_lock lock(State().zoneMutex);
    State().zone = zone;
    return true;
}

std::string TimeZoneName() {
    return Zone().name();
}

void UseVirtual(DateTime utcNow) {
    State().wallTicks = utcNow.Ticks();
    State().elapsedTicks = 0;
    State().isVirtual = true;
    SetTimeZone("UTC");
}

bool IsVirtual() {
    return State().isVirtual;
}

void Advance(TimeSpan span) {
    State().elapsedTicks += span.Ticks();
    ShiftWallClock(span);
}

void ShiftWallClock(TimeSpan span) {
    State().wallTicks += span.Ticks();
}

} // namespace Tavrelo::Clock
