/*
 * Answers questions about the device, turns seconds into countdown text, draws a random fraction
 * and hashes files. The functions keep no state of their own. The countdown formats all go through
 * RoundedCountdown, so they agree on the second at which a value changes.
 */
#include "framework/Util.h"

#include "device/Settings.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Framework::Util {
namespace {

// The platform is tested first, so elsewhere the model is not looked at. The match is on a part of
// the text: "iPhone14,2" counts as "iPhone".
bool IsIOSModel(std::string_view model) {
    return IsIOSPlatform() && Contains(Device::Settings::Current().deviceModel, model);
}

// A countdown that has run out stays at zero.
TimeSpan RoundedCountdown(double seconds) {
    // Halves round up: 59.5 becomes 60 and shows as "00:01:00", while -3 becomes 0.
    return TimeSpan::FromSeconds(std::max(std::floor(seconds + 0.5), 0.0));
}

} // namespace

bool IsIOSPlatform() {
    return Device::IsIOS();
}

bool IsAndroidPlatform() {
    return Device::IsAndroid();
}

bool IsIPhonePlatform() {
    return IsIOSModel("iPhone");
}

bool IsIPadPlatform() {
    return IsIOSModel("iPad");
}

bool IsIPodPlatform() {
    return IsIOSModel("iPod");
}

std::string ToCountDownFormatString(double seconds) {
    const TimeSpan left = RoundedCountdown(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

// Seconds are cut off, not rounded into the minutes, so 59 seconds show as "00:00".
std::string ToCountDownShortFormatString(double seconds) {
    const TimeSpan left = RoundedCountdown(seconds);
    return fmt::format("{:02}:{:02}", left.Hours(), left.Minutes());
}

std::string ToCountDownLongFormatString(double seconds) {
    const TimeSpan left = RoundedCountdown(seconds);
    // The test is on the rounded time: 86399.5 seconds already count as a day, while 86399.4 still
    // show as "23:59:59".
    if (left.Days() == 0) {
        return ToCountDownFormatString(seconds);
    }
    return fmt::format("{} {}", FormatGrouped(left.TotalDays()), Tr("common.event.time"));
}

double GenRamProperbility() {
    // Drawing from 1 keeps zero out: the smallest result is 1/10001.
    return Random::Shared().Range(1, 10001) / 10001.0;
}

std::string md5file(const Path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    // This tests whether the read succeeded, not whether there is content, so a file read as zero
    // bytes still gets a hash.
    if (!bytes) {
        throw std::runtime_error(fmt::format("md5file() fail, error:{} cannot be read", file.string()));
    }
    return Crypto::Md5Hex(*bytes);
}

} // namespace Tavrelo::Framework::Util
