#pragma once

#include <string>
#include <vector>

#include "device/Services.h"

namespace Tavrelo::Device {

struct FacebookResult {
    // Empty when nothing went wrong.
    std::string error;
    bool cancelled = false;
    // The answer as JSON text.
    std::string rawResult;
};

// Sign-in, profile, friends and link sharing of the world edition.
class Facebook {
public:
    static std::unique_ptr<Facebook> Create();
    virtual ~Facebook() = default;

    using ResultHandler = std::function<void(const FacebookResult&)>;

    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, ResultHandler onResult) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::string UserId() = 0;

    // A GET query of the graph, such as "/me?fields=name".
    virtual void Query(const std::string& query, ResultHandler onResult) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           ResultHandler onResult) = 0;
};

} // namespace Tavrelo::Device
