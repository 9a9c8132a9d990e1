/*
 * Drives a component through creation, running and destruction, calling its hooks at each change.
 * RefreshRunning compares the state wanted with the current one, so OnEnable and OnDisable
 * alternate however often it is called.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeName.h"

namespace Tavrelo {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshRunning();
}

void Component::RemoveFromNode() {
    if (m_destroyed) {
        return;
    }
    // Set before Finish, so that RefreshRunning stops the routines and runs OnDisable ahead of
    // OnDestroy, and a hook that calls this method again returns at once.
    m_destroyed = true;
    Finish();
    Expire();
    std::erase(m_node->m_components, this);
    Scene::Current().m_destroyedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_destroyed || !m_node->ActiveInScene()) {
        return {};
    }
    std::erase_if(m_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    return Scheduler::StartForComponent(std::move(routine), m_routines);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so code run by Stop can change m_routines without disturbing this
    // loop.
    for (RoutineHandle& routine : std::exchange(m_routines, {})) {
        routine.Stop();
    }
}

void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Exception(failure, fmt::format("{}::{}", ShortTypeName(typeid(*this)), hookName));
    }
}

void Component::Create() {
    if (!m_created && !m_destroyed) {
        m_created = true;
        RunHook(&Component::OnCreate, "OnCreate");
    }
}

void Component::RefreshRunning() {
    if (m_destroyed || !m_node->ActiveInScene()) {
        StopAllRoutines();
    }
    const bool shouldRun = m_created && m_enabled && !m_destroyed && m_node->ActiveInScene();
    if (shouldRun == m_running) {
        return;
    }
    // Updated before the hook, so a hook that calls SetEnabled is compared with the new state.
    m_running = shouldRun;
    Scene& scene = Scene::Current();
    ++scene.m_structureVersion;
    if (m_running) {
        scene.Enlist(*this);
        RunHook(&Component::OnEnable, "OnEnable");
    } else {
        RunHook(&Component::OnDisable, "OnDisable");
    }
}

void Component::Finish() {
    RefreshRunning();
    // A component that never had OnCreate gets no OnDestroy.
    if (std::exchange(m_created, false)) {
        RunHook(&Component::OnDestroy, "OnDestroy");
    }
}

} // namespace Tavrelo
