#pragma once

#include "engine/core/DateTime.h"

// The device's clocks and time zone: the only reader of the system's. Safe from any thread.
// Game rules use the trusted time of the application context instead, which a player cannot set.
namespace Tavrelo::Clock {

DateTime UtcNow();
DateTime Now();
// Seconds since the device started, sleep included. Setting the wall clock does not move it.
double Uptime();
// Seconds since the game started, or since the virtual clock took over.
double RealtimeSinceStartup();

// How far local time is ahead of UTC at the given reading.
TimeSpan OffsetAtUtc(DateTime utc);
TimeSpan OffsetAtLocal(DateTime local);
// Takes a name such as "Europe/Berlin" and keeps it. False when there is no such zone.
bool SetTimeZone(const std::string& name);
// The zone of the machine, as at start: followed when TZ or the zone file changes, within a second.
void FollowMachineZone();
std::string TimeZoneName();

// From now on time stands still between calls to Advance, and the zone is UTC until one is set.
void UseVirtual(DateTime utcNow);
bool IsVirtual();
void Advance(TimeSpan span);
// What a player does in the phone's settings: moves the virtual wall clock but not the uptime.
void ShiftWallClock(TimeSpan span);

} // namespace Tavrelo::Clock
