/*
 * Collects answers in one process-wide list and runs them in the frame loop's Services phase.
 */
#include "device/Services.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Tavrelo::Device {
namespace {

const FrameSystem s_answerSystem(FramePhase::Services, &DeliverAnswers);

struct AnswerQueue {
    std::vector<std::function<void()>> answers;
};

} // namespace

void PostAnswer(std::function<void()> answer) {
    if (answer) {
        Static<AnswerQueue>().answers.push_back(std::move(answer));
    }
}

void DeliverAnswers() {
    // The list is swapped out first, so an answer that posts another cannot grow the vector being
    // looped over.
    for (const auto& answer : std::exchange(Static<AnswerQueue>().answers, {})) {
        Log::Catching(answer, "An answer of the phone");
    }
}

} // namespace Tavrelo::Device
