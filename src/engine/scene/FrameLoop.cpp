/*
 * Drives one frame: Step advances the clock, then runs systems phase by phase, with the scene's
 * hooks and the scheduler's routines between them. RunPhase takes the permanent functions
 * registered by FrameSystem objects first, then the callbacks tied to an owner. One-off calls wait
 * in two queues, which Step empties before running them. The clock, the queues and the owned
 * systems live together in one FrameState, reached through Static.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <array>
#include <list>
#include <vector>

namespace Tavrelo {

namespace {

// Draw must stay the last phase, since this count sizes the arrays that phases index.
constexpr size_t PHASE_COUNT = static_cast<size_t>(FramePhase::Draw) + 1;

struct OwnedSystem {
    Ref<Object> owner;
    std::function<void()> run;
};

struct FrameState {
    float deltaSeconds = FrameLoop::FRAME_SECONDS;
    double time = 0.0;
    std::int64_t frameCount = 0;
    bool stepping = false;
    bool quitRequested = false;
    // Lists, because a system may add another to the phase being run: push_back leaves RunPhase's
    // iterator valid, and the newcomer still runs in that pass.
    std::array<std::list<OwnedSystem>, PHASE_COUNT> ownedSystems;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> afterFrame;
};

// Filled before main runs, so it is not among the statics that a reset clears.
std::vector<void (*)()>& PermanentSystems(FramePhase phase) {
    // Built on first use, so a FrameSystem in another source file may register before this file's
    // own statics are set up.
    static std::array<std::vector<void (*)()>, PHASE_COUNT> systems;
    return systems[static_cast<size_t>(phase)];
}

void RunPhase(FrameState& frame, FramePhase phase) {
    for (void (*run)() : PermanentSystems(phase)) {
        Log::Catching(run, "a frame system");
    }
    std::list<OwnedSystem>& owned = frame.ownedSystems[static_cast<size_t>(phase)];
    for (auto system = owned.begin(); system != owned.end();) {
        // The owner is tested before the call, so an entry whose owner is gone is dropped without
        // running.
        if (system->owner) {
            Log::Catching(system->run, "a frame system");
            ++system;
        } else {
            system = owned.erase(system);
        }
    }
}

void RunActions(const std::vector<std::function<void()>>& actions) {
    for (const std::function<void()>& action : actions) {
        Log::Catching(action, "a deferred call");
    }
}

// Marks a frame as under way until Step returns, however it returns.
class StepUnderWay {
public:
    explicit StepUnderWay(bool& flag) : m_flag(flag) { m_flag = true; }
    ~StepUnderWay() { m_flag = false; }
    StepUnderWay(const StepUnderWay&) = delete;
    StepUnderWay& operator=(const StepUnderWay&) = delete;

private:
    bool& m_flag;
};

} // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)()) {
    PermanentSystems(phase).push_back(run);
}

void FrameLoop::Step(float deltaSeconds) {
    FrameState& frame = Static<FrameState>();
    Scene& scene = Scene::Current();
    frame.deltaSeconds = deltaSeconds;
    frame.time += deltaSeconds;
    ++frame.frameCount;
    const StepUnderWay underWay(frame.stepping);

    // Taken before Input, so a call posted by an Input system or by another posted call waits for
    // the next frame.
    const auto posted = std::exchange(frame.posted, {});
    RunPhase(frame, FramePhase::Input);
    RunActions(posted);
    RunPhase(frame, FramePhase::Services);
    scene.RunFirstFrames();
    scene.RunUpdates();
    RunPhase(frame, FramePhase::Timers);
    RunPhase(frame, FramePhase::Animation);
    Scheduler::RunFrame();
    scene.RunLateUpdates();
    // What appeared during this frame fills itself in before it is first drawn.
    scene.RunFirstFrames();
    RunPhase(frame, FramePhase::Layout);
    RunPhase(frame, FramePhase::Draw);
    Scheduler::RunEndOfFrame();
    // The queue is swapped out first, so an action that calls AfterFrame again is held until the
    // end of the next frame and does not grow the vector under the loop.
    RunActions(std::exchange(frame.afterFrame, {}));
    scene.FreeDestroyed();
    scene.LoadPendingScene();
}

float FrameLoop::DeltaSeconds() {
    return Static<FrameState>().deltaSeconds;
}

double FrameLoop::Time() {
    return Static<FrameState>().time;
}

bool FrameLoop::IsStepping() {
    return Static<FrameState>().stepping;
}

std::int64_t FrameLoop::FrameCount() {
    return Static<FrameState>().frameCount;
}

void FrameLoop::Add(FramePhase phase, Object* owner, std::function<void()> run) {
    Static<FrameState>().ownedSystems[static_cast<size_t>(phase)].push_back({owner, std::move(run)});
}

void FrameLoop::Post(std::function<void()> action) {
    Static<FrameState>().posted.push_back(std::move(action));
}

void FrameLoop::AfterFrame(std::function<void()> action) {
    Static<FrameState>().afterFrame.push_back(std::move(action));
}

void FrameLoop::RequestQuit() {
    Static<FrameState>().quitRequested = true;
}

bool FrameLoop::QuitRequested() {
    return Static<FrameState>().quitRequested;
}

} // namespace Tavrelo
