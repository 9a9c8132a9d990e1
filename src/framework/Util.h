#pragma once

#include "engine/core/Files.h"
#include "framework/Namespaces.h"

#include <string>

// Small helpers. Those that need the player are in state/rules/PlayerUtil.h.
namespace Tavrelo::Framework::Util {

bool IsIOSPlatform();
bool IsAndroidPlatform();
bool IsIPhonePlatform();
bool IsIPadPlatform();
bool IsIPodPlatform();

// "01:02:03"; the hours wrap at 24.
std::string ToCountDownFormatString(double seconds);
// "01:02", hours and minutes.
std::string ToCountDownShortFormatString(double seconds);
// "3 days" from 24 hours on.
std::string ToCountDownLongFormatString(double seconds);

// Strictly between 0 and 1, from the engine's generator.
double GenRamProperbility();

// Throws when the file cannot be read.
std::string md5file(const Path& file);

} // namespace Tavrelo::Framework::Util
