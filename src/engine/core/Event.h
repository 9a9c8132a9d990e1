#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace Tavrelo {

// A list of handlers that run in the order in which they were added. Each ends with its owner.
template <typename... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    // Takes an object and its method, or an owner and a lambda.
    template <typename T, typename Callable>
    void Add(T* owner, Callable callable) {
        std::erase_if(m_handlers, [](const Handler& handler) { return !handler; });
        m_handlers.emplace_back(owner, std::move(callable));
    }
    void Remove(const Handler& handler) { std::erase(m_handlers, handler); }
    void Remove(const Object* owner) {
        std::erase_if(m_handlers, [owner](const Handler& handler) { return handler.Target() == owner; });
    }
    void Clear() { m_handlers.clear(); }
    bool IsEmpty() const { return m_handlers.empty(); }

    // Handlers may change or destroy this event; those present at the call all run.
    void Raise(Args... args) const {
        if (m_handlers.size() == 1) {
            m_handlers.front()(args...);
            return;
        }
        for (const Handler& handler : std::vector<Handler>(m_handlers)) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> m_handlers;
};

} // namespace Tavrelo
