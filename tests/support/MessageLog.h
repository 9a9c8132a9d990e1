#pragma once

#include "framework/MessageCenter.h"

#include <vector>

namespace Tavrelo {

// Keeps the messages of some types that are sent while it lives, oldest first.
class MessageLog : public Object {
public:
    MessageLog(std::initializer_list<Framework::MessageType> types) {
        for (const Framework::MessageType type : types) {
            Framework::Subscribe(type, this, [this, type](const Framework::Message& message) {
                m_types.push_back(type);
                m_values.push_back(message);
            });
        }
    }
    explicit MessageLog(Framework::MessageType type) : MessageLog({type}) {}

    int Count() const { return static_cast<int>(m_types.size()); }
    const std::vector<Framework::MessageType>& Types() const { return m_types; }
    // Both throw when there is no such message.
    const Params& operator[](size_t index) const { return m_values.at(index); }
    const Params& Last() const { return m_values.at(m_values.size() - 1); }

private:
    std::vector<Framework::MessageType> m_types;
    std::vector<Params> m_values;
};

} // namespace Tavrelo
