#pragma once

#include "engine/core/Params.h"
#include "framework/MessageType.h"

namespace Tavrelo::Framework {

// What travels on the bus: a name, a sender, and values by key.
class Message : public Params {
public:
    explicit Message(std::string name, Object* sender = nullptr, Params values = {})
        : Params(std::move(values)), Name(std::move(name)), Sender(sender) {}

    bool Is(MessageType type) const { return Name == MessageTypeExtension::ToNameString(type); }

    std::string Name;
    Ref<Object> Sender;
};

// A message named by a member of MessageType. A value that is no member gives it no name, and the bus
// delivers a nameless message to nobody.
class TypableMessage : public Message {
public:
    explicit TypableMessage(MessageType type, Object* sender = nullptr, Params values = {})
        : Message(MessageTypeExtension::ToNameString(type).value_or(""), sender, std::move(values)) {}
};

using MessageEvent = Delegate<void(const Message&)>;

} // namespace Tavrelo::Framework
