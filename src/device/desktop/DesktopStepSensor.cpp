/*
 * Reports the step diary's totals as a JSON array of objects, each with a date and its steps. The
 * permission is not kept here but looked up in the Permissions service, so a decision made there
 * shows at the next HasPermission call.
 */
#include "device/StepSensor.h"

#include "device/Permissions.h"
#include "device/desktop/StepDiary.h"
#include "engine/core/Json.h"

namespace Tavrelo::Device {
namespace {

// The diary is filled from outside the game, so there is no service to start or stop.
class DesktopStepSensor : public StepSensor {
public:
    void InitSDKProvider() override {}
    void StartService() override {}
    void StopService() override {}
    void StartPedometer() override {}
    void StopPedometer() override {}

    bool HasPermission() override {
        return Service<Permissions>().IsGranted(Permission::ActivityRecognition);
    }

    void GetActivitiesBetween(std::int64_t start, std::int64_t end,
                              std::function<void(const std::string&)> onAnswer) override {
        Json days = Json::Array();
        for (const auto& [day, steps] : StepDiary::ReportTotals(start, end)) {
            days.Add(Json::Object({{"date", day}, {"steps", steps}}));
        }
        // The array is turned into text before posting, so the lambda needs nothing from this
        // object. Without totals the text is an empty array.
        PostAnswer([onAnswer, text = days.Dump()] { onAnswer(text); });
    }
};

} // namespace

std::unique_ptr<StepSensor> StepSensor::Create() {
    return std::make_unique<DesktopStepSensor>();
}

} // namespace Tavrelo::Device
