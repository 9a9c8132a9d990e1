/*
 * Creates an object's shared liveness flag only when a first handle asks for it, and clears it for
 * all handles on expiry.
 */
#include "engine/core/Object.h"

namespace Tavrelo {

void Object::Expire() {
    m_expired = true;
    if (m_alive) {
        *m_alive = false;
    }
}

// An object that expired before its first handle was made gets a flag that is already false.
const std::shared_ptr<bool>& Object::AliveFlag() const {
    if (!m_alive) {
        m_alive = std::make_shared<bool>(!m_expired);
    }
    return m_alive;
}

void ThrowDeadRef() {
    throw std::logic_error("An object was used that is missing or already destroyed");
}

} // namespace Tavrelo
