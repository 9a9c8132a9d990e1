#pragma once

#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class UserContext;
class UserModel;

// The base of each feature's share of UserContext. Through it a share reaches the others and the record.
class UserContextPart {
public:
    UserContextPart(const UserContextPart&) = delete;
    UserContextPart& operator=(const UserContextPart&) = delete;

protected:
    UserContextPart() = default;
    ~UserContextPart() = default;

    // UserContext overrides this once, for all its shares.
    virtual UserContext& User() const = 0;
    UserModel& Model() const;
};

} // namespace Tavrelo::Game
