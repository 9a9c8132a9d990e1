#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class UserContext;
struct UserModel;

// The base of each feature's share of UserContext. Through it a share reaches the others and the record.
// All shares are one Object, so any of them may own a subscription or a timer listener.
class UserContextPart : public virtual Object {
public:
    UserContextPart(const UserContextPart&) = delete;
    UserContextPart& operator=(const UserContextPart&) = delete;

protected:
    UserContextPart() = default;

    virtual UserContext& User() const = 0;
    virtual UserModel& Model() const = 0;
};

} // namespace Tavrelo::Game
