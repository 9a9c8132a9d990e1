#pragma once

#include "framework/Message.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Tavrelo::Framework {

// The message bus. Delivery is synchronous and in the order of registration; main thread only.
class MessageCenter {
public:
    static MessageCenter& Instance();

    // A handler that is added twice runs twice. It ends with its object at the latest.
    void AddListener(const std::string& name, MessageEvent handler);
    // Removes the first equal registration.
    void RemoveListener(const std::string& name, const MessageEvent& handler);
    void RemoveListener(const Object* target);
    void RemoveAllListeners();

    // A handler added meanwhile is called too, one removed before its turn is not, and one that throws ends
    // the delivery.
    void SendMessage(const Message& message);
    void DispatchMessage(const Message& message) { SendMessage(message); }

    void LogMessageEventDic() const;

private:
    // Removed handlers stay as empty places while a delivery walks their list.
    struct Listeners {
        std::vector<MessageEvent> handlers;
        int deliveries = 0;
    };

    std::unordered_map<std::string, Listeners> m_listeners;
};

// The bus by message type.
namespace TypableMessageCenter {
void AddListener(MessageCenter& bus, MessageType type, MessageEvent handler);
void RemoveListener(MessageCenter& bus, MessageType type, const MessageEvent& handler);
} // namespace TypableMessageCenter

// The everyday forms. A handler is a method or a lambda that takes the message or nothing:
//   Send(MessageType::Model_CurrencyChanged, {{"CurrencyType", type}});
//   Subscribe(MessageType::Model_CurrencyChanged, this, &CurrencyBar::Refresh);
void Send(MessageType type, Params values = {}, Object* sender = nullptr);

template <typename T, typename Handler>
void Subscribe(MessageType type, T* owner, Handler handler) {
    TypableMessageCenter::AddListener(MessageCenter::Instance(), type,
                                      MessageEvent(owner, std::move(handler)));
}

template <typename T, typename Method>
void Unsubscribe(MessageType type, T* owner, Method method) {
    TypableMessageCenter::RemoveListener(MessageCenter::Instance(), type, MessageEvent(owner, method));
}

void UnsubscribeAll(const Object* owner);

} // namespace Tavrelo::Framework
