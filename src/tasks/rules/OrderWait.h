#pragma once

#include <memory>

namespace Tavrelo::Game {

struct TaskOrderModel;

// The ways to open a waiting order early. Each sends View_Task_WaitingOrderEnd once the order is open.
class OrderWait {
public:
    static int SkipPrice(const TaskOrderModel& order);
    static void SkipForRubies(std::shared_ptr<TaskOrderModel> order);
    static void SkipByVideo(std::shared_ptr<TaskOrderModel> order);
    // For the place that opens only by videos, a few a day.
    static void SkipByDailyVideo(std::shared_ptr<TaskOrderModel> order);
};

} // namespace Tavrelo::Game
