#pragma once

#include <cstdint>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The phone's step counter, which a background service turns into a total for each day.
class StepSensor {
public:
    static std::unique_ptr<StepSensor> Create();
    virtual ~StepSensor() = default;

    // Once in each process, before anything else.
    virtual void InitSDKProvider() = 0;

    virtual void StartService() = 0;
    virtual void StopService() = 0;
    virtual void StartPedometer() = 0;
    virtual void StopPedometer() = 0;

    // Whether the activity-recognition permission is granted.
    virtual bool HasPermission() = 0;

    // The times are Unix seconds. Answers with a JSON array of "date" and "steps" objects, one for each local
    // day that the span touches, or with an object holding "Error".
    virtual void GetActivitiesBetween(std::int64_t start, std::int64_t end,
                                      std::function<void(const std::string&)> onAnswer) = 0;
};

} // namespace Tavrelo::Device
