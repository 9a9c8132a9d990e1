#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"

#include <typeinfo>

namespace Tavrelo::Framework {

// The node for a service that was not placed in the scene. It survives scene loads.
Node& CreateServiceNode(const std::type_info& service);

// The base of a scene-wide service: `class UIManager : public MonoSingleton<UIManager>`. The one instance is
// found in the scene or created on first use, and stays until the scene is cleared.
template <typename T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        T* bound = Static<Binding>().instance.Get();
        return bound ? *bound : Bind();
    }

    // Never creates one.
    static bool HasInstance() { return static_cast<bool>(Static<Binding>().instance); }

protected:
    // Runs once, when Instance already gives this object.
    virtual void Init() {}

private:
    struct Binding {
        Ref<T> instance;
    };

    static T& Bind() {
        T* service = Scene::FindComponent<T>();
        if (!service) {
            service = &CreateServiceNode(typeid(T)).template Add<T>();
        }
        Static<Binding>().instance = service;
        static_cast<MonoSingleton*>(service)->Init();
        return *service;
    }
};

} // namespace Tavrelo::Framework
