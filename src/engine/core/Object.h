#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tavrelo {

// Anything that callbacks, subscriptions and requests may name as their owner. Main thread only.
class Object {
public:
    Object() = default;
    // A copy is another object: handles to the original never see it.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    bool IsExpired() const { return m_expired; }

protected:
    // Makes every handle test false from now on, though the memory is freed later.
    void Expire();

private:
    template <typename>
    friend class Ref;

    const std::shared_ptr<bool>& AliveFlag() const;

    mutable std::shared_ptr<bool> m_alive;
    bool m_expired = false;
};

[[noreturn]] void ThrowDeadRef();

// A weak handle to an Object. It tests false once its target is destroyed, and throws rather than dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target) {
            m_alive = static_cast<const Object*>(target)->AliveFlag();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()), m_alive(other.m_alive) {}

    // Null once the target is gone.
    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            ThrowDeadRef();
        }
        return *m_target;
    }

    // Whether this was given a target which has since been destroyed; an empty handle never was.
    bool IsLost() const { return m_alive && !*m_alive; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename>
    friend class Ref;

    T* m_target = nullptr;
    std::shared_ptr<bool> m_alive;
};

// Wraps a callback so that it does nothing once its owner is gone: Guard(this, [this] { Close(); }).
template <typename Function>
auto Guard(const Object* owner, Function function) {
    return [ alive = Ref<const Object>(owner), function = std::move(function) ]<typename... Args>(
        Args && ... args) mutable requires std::invocable<Function&, Args...> {
        if (alive) {
            function(std::forward<Args>(args)...);
        }
    };
}

// The same for a method: Guard(this, &ShopPage::OnPurchased).
template <typename T, typename Base, typename Result, typename... Args>
auto Guard(T* owner, Result (Base::*method)(Args...)) {
    return [self = Ref<T>(owner), method](Args... args) {
        if (T* target = self.Get()) {
            (target->*method)(std::forward<Args>(args)...);
        }
    };
}

template <typename Signature>
class Delegate;

// A handler bound to an object, which ends with that object. Two are equal when they name the same object
// and method; one made from a lambda equals only its own copies. The callable may omit the arguments.
template <typename... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;

    template <typename T, typename Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method) : m_target(target) {
        static_assert(sizeof(method) == sizeof(m_method));
        std::memcpy(&m_method, &method, sizeof(method));
        if constexpr (std::invocable<Method, T*, Args...>) {
            m_call =
                Adapt([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        } else {
            m_call = Adapt([target, method] { (target->*method)(); });
        }
    }

    template <typename Function>
    requires(!std::is_member_function_pointer_v<Function>) Delegate(const Object* owner, Function function)
        : m_target(owner), m_call(Adapt(std::move(function))) {}

    explicit operator bool() const { return static_cast<bool>(m_target); }
    const Object* Target() const { return m_target.Get(); }

    void operator()(Args... args) const {
        if (m_target) {
            // The handler may destroy the list that holds this delegate.
            const auto call = m_call;
            (*call)(std::forward<Args>(args)...);
        }
    }

    bool operator==(const Delegate& other) const {
        const bool sameMethod = m_method != MethodBits{} && m_method == other.m_method;
        return m_target == other.m_target && (sameMethod || m_call == other.m_call);
    }

private:
    using Call = std::function<void(Args...)>;
    using MethodBits = std::array<std::uintptr_t, 2>;

    template <typename Function>
    static std::shared_ptr<Call> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            return std::make_shared<Call>(std::move(function));
        } else {
            return std::make_shared<Call>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Ref<const Object> m_target;
    MethodBits m_method{};
    std::shared_ptr<Call> m_call;
};

} // namespace Tavrelo
