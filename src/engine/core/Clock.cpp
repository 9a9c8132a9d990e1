/*
 * Tells wall time, uptime and the local offset, either from the system or from a virtual clock
 * that moves only when told. One shared state holds both, with atomics for the clock and a mutex
 * for the zone. Questions about the zone go through Zone, which first looks whether the machine's
 * zone has changed, unless SetTimeZone has fixed one. UseVirtual switches to the virtual clock,
 * and nothing here switches back.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include <cctz/time_zone.h>

namespace Tavrelo::Clock {
namespace {

constexpr double VIRTUAL_UPTIME_AT_START = 3600;
// A phone tells of a new zone at once; the machine is asked no more often than this, as local times are read
// many times a frame.
constexpr double MACHINE_ZONE_CHECK_SECONDS = 1;
constexpr const char* MACHINE_ZONE_FILE = "/etc/localtime";
constexpr const char* MACHINE_ZONE_NAME_FILE = "/etc/timezone";
constexpr std::string_view ZONE_FOLDER = "zoneinfo/";

double SystemUptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What names the machine's zone: the variable TZ, or else the zone file, most often a link into the zone
// folder. Any change to it is a change of zone.
struct MachineZoneMark {
    // Tells a TZ that is set but empty from one that is not set.
    bool hasVariable = false;
    std::string variable;
    std::string link;
    ino_t file = 0;
    std::int64_t modified = 0;

    bool operator==(const MachineZoneMark&) const = default;
};

MachineZoneMark ReadMachineZoneMark() {
    MachineZoneMark mark;
    // With TZ set the files have no say, so they are left out of the mark.
    if (const char* variable = std::getenv("TZ")) {
        mark.hasVariable = true;
        mark.variable = variable;
        return mark;
    }
    struct stat status {};
    // lstat reads the link and not the zone file it points to, so a link made anew is noticed. A
    // missing file leaves zeros, which are compared like any other mark.
    if (lstat(MACHINE_ZONE_FILE, &status) == 0) {
        mark.file = status.st_ino;
        mark.modified = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
    }
    std::string link(256, '\0');
    const ssize_t length = readlink(MACHINE_ZONE_FILE, link.data(), link.size());
    if (length > 0) {
        link.resize(static_cast<std::size_t>(length));
        mark.link = link;
    }
    return mark;
}

// The zone library keeps each zone it has read under its name, so a zone file changed in place is read by
// the name that it now stands for.
cctz::time_zone LoadMachineZone(const MachineZoneMark& mark) {
    if (mark.hasVariable) {
        return cctz::local_time_zone();
    }
    std::string name;
    if (const std::size_t folder = mark.link.rfind(ZONE_FOLDER); folder != std::string::npos) {
        // A link to /usr/share/zoneinfo/Europe/Berlin gives Europe/Berlin.
        name = mark.link.substr(folder + ZONE_FOLDER.size());
    } else if (std::ifstream file(MACHINE_ZONE_NAME_FILE); file) {
        std::getline(file, name);
    }
    cctz::time_zone zone;
    return !name.empty() && cctz::load_time_zone(name, &zone) ? zone : cctz::local_time_zone();
}

// The fields from followsMachine on are guarded by zoneMutex. Their order matters: machineMark
// must be read before zone is loaded from it.
struct ClockState {
    std::atomic<bool> isVirtual = false;
    std::atomic<std::int64_t> wallTicks = 0;
    std::atomic<std::int64_t> elapsedTicks = 0;
    const double uptimeAtStart = SystemUptime();
    std::mutex zoneMutex;
    bool followsMachine = true;
    double nextMachineCheck = 0;
    MachineZoneMark machineMark = ReadMachineZoneMark();
    cctz::time_zone zone = LoadMachineZone(machineMark);
};

ClockState& State() {
    // Made at the first call, which is therefore the start that RealtimeSinceStartup counts from.
    static ClockState state;
    return state;
}

// The caller must hold zoneMutex.
void FollowMachineChange(ClockState& state) {
    const double uptime = SystemUptime();
    if (!state.followsMachine || uptime < state.nextMachineCheck) {
        return;
    }
    state.nextMachineCheck = uptime + MACHINE_ZONE_CHECK_SECONDS;
    MachineZoneMark mark = ReadMachineZoneMark();
    if (mark != state.machineMark) {
        // Loaded before the mark is moved away, as loading reads it.
        state.zone = LoadMachineZone(mark);
        state.machineMark = std::move(mark);
    }
}

cctz::time_zone Zone() {
    ClockState& state = State();
    const std::scoped_lock lock(state.zoneMutex);
    FollowMachineChange(state);
    // A copy, so the lookup itself runs outside the lock.
    return state.zone;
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
    // A tick is 100 nanoseconds.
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
    // The local reading is taken as seconds since 1970 and made a civil time again, whose instant
    // the zone then gives. In a zone two hours ahead, noon is the instant 10:00, and the
    // difference is the offset. For an hour skipped or repeated by a clock change, pre uses the
    // offset from before the change.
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
    State().followsMachine = false;
    return true;
}

void FollowMachineZone() {
    ClockState& state = State();
    const std::scoped_lock lock(state.zoneMutex);
    // Read now, as the kept mark may date from before SetTimeZone took over.
    state.machineMark = ReadMachineZoneMark();
    state.zone = LoadMachineZone(state.machineMark);
    state.nextMachineCheck = SystemUptime() + MACHINE_ZONE_CHECK_SECONDS;
    state.followsMachine = true;
}

std::string TimeZoneName() {
    return Zone().name();
}

void UseVirtual(DateTime utcNow) {
    // The readings are set before the flag, so a thread that sees the virtual clock on also finds
    // its time.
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
