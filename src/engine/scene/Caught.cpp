/*
 * Rethrows the exception in flight to learn its type, so it must be called from within a catch
 * handler.
 */
#include "engine/scene/Caught.h"

#include "engine/core/Log.h"

#include <exception>

namespace Tavrelo {

void LogCaughtException(std::string_view activity) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", activity, failure.what());
    } catch (...) {
        Log::Error("{} failed", activity);
    }
}

} // namespace Tavrelo
