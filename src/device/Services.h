#pragma once

#include <functional>
#include <memory>

#include "engine/core/Statics.h"

// Each phone service is an abstract class in this folder with a static `Create()`, which the platform's
// folder (desktop/) defines next to its implementation. Nothing lists the services, so adding one touches
// no other file.
namespace Tavrelo::Device {

template <class T>
struct ServiceSlot {
    std::shared_ptr<T> service;
};

// The process's one service of that kind, created on first use.
template <class T>
T& Service() {
    std::shared_ptr<T>& service = Static<ServiceSlot<T>>().service;
    if (!service) {
        service = T::Create();
    }
    return *service;
}

// Puts another implementation in the platform's place.
template <class T, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
    Static<ServiceSlot<T>>().service = service;
    return *service;
}

// A service never calls back from inside the call that asked: it posts its answer for a later frame.
void PostAnswer(std::function<void()> answer);

// Runs the answers posted so far, once a frame. Those that they post wait for the next call.
void DeliverAnswers();

} // namespace Tavrelo::Device
