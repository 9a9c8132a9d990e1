/*
 * Keeps a list of handlers for each message name and runs them on the caller's stack when a
 * message of that name is sent. Handlers may subscribe, unsubscribe or send again while a list is
 * being walked, so removal only empties a place, and AddListener later drops the empty places once
 * no delivery of that name is running. The typed functions translate a MessageType into its name
 * and then use the same lists.
 */
#include "framework/MessageCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/TypeName.h"

namespace Tavrelo::Framework {
namespace {

// Marks a list as being walked for as long as the scope lives. It counts rather than flags,
// because a handler may send the same message again, and the destructor lowers the count even when
// a handler throws.
class DeliveryScope {
public:
    explicit DeliveryScope(int& count) : m_count(++count) {}
    ~DeliveryScope() { --m_count; }

private:
    int& m_count;
};

} // namespace

MessageCenter& MessageCenter::Instance() {
    return Static<MessageCenter>();
}

void MessageCenter::AddListener(const std::string& name, MessageEvent handler) {
    Listeners& listeners = m_listeners[name];
    // Erasing shifts the later handlers down. If the walk stood at index 1 of three and index 0
    // were erased, the third handler would move to index 1 and be skipped.
    if (listeners.deliveries == 0) {
        std::erase_if(listeners.handlers, [](const MessageEvent& old) { return !old; });
    }
    listeners.handlers.push_back(std::move(handler));
}

void MessageCenter::RemoveListener(const std::string& name, const MessageEvent& handler) {
    const auto listed = m_listeners.find(name);
    if (listed == m_listeners.end()) {
        return;
    }
    std::vector<MessageEvent>& handlers = listed->second.handlers;
    if (const auto found = std::ranges::find(handlers, handler); found != handlers.end()) {
        *found = {};
    }
}

void MessageCenter::RemoveListener(const Object* target) {
    for (auto& [name, listeners] : m_listeners) {
        for (MessageEvent& handler : listeners.handlers) {
            // Without the null check, a null target would match the handlers whose own target is
            // null.
            if (target && handler.Target() == target) {
                handler = {};
            }
        }
    }
}

void MessageCenter::RemoveAllListeners() {
    for (auto& [name, listeners] : m_listeners) {
        // The lists keep their length and stay in the map, since a running delivery still holds a
        // reference to one of them and an index into it.
        listeners.handlers.assign(listeners.handlers.size(), {});
    }
}

void MessageCenter::SendMessage(const Message& message) {
    if (message.Name.empty()) {
        return;
    }
    const auto found = m_listeners.find(message.Name);
    if (found == m_listeners.end()) {
        return;
    }
    Listeners& listeners = found->second;
    const DeliveryScope scope(listeners.deliveries);
    // The size is read anew on each turn, which is how a handler added during the delivery gets
    // its call.
    for (size_t i = 0; i < listeners.handlers.size(); ++i) {
        listeners.handlers[i](message);
    }
}

void MessageCenter::LogMessageEventDic() const {
    std::string listing;
    for (const auto& [name, listeners] : m_listeners) {
        int count = 0;
        std::string targets;
        for (const MessageEvent& handler : listeners.handlers) {
            if (const Object* target = handler.Target()) {
                ++count;
                targets += fmt::format("{}, ", FullTypeName(typeid(*target)));
            }
        }
        // Names whose handlers have no target are left out of the listing.
        if (count > 0) {
            listing += fmt::format("{}  |  {}\n | {}", name, count, targets);
        }
    }
    Log::Warning("{}", listing);
}

void TypableMessageCenter::AddListener(MessageCenter& bus, MessageType type, MessageEvent handler) {
    const std::optional<std::string> name = MessageTypeExtension::ToNameString(type);
    if (!name) {
        Log::Error("No handler can listen to message type {}, which is no member", ToInt(type));
        return;
    }
    bus.AddListener(*name, std::move(handler));
}

void TypableMessageCenter::RemoveListener(MessageCenter& bus, MessageType type, const MessageEvent& handler) {
    if (const std::optional<std::string> name = MessageTypeExtension::ToNameString(type)) {
        bus.RemoveListener(*name, handler);
    }
}

void Send(MessageType type, Params values, Object* sender) {
    // The message is a temporary that ends with this call, so a handler must copy what it wants to
    // keep.
    MessageCenter::Instance().SendMessage(TypableMessage(type, sender, std::move(values)));
}

void UnsubscribeAll(const Object* owner) {
    MessageCenter::Instance().RemoveListener(owner);
}

} // namespace Tavrelo::Framework
