/*
 * Stores messages as "where: what" in sets under the lock, so repeats collapse and reports come
 * out sorted.
 */
#include "bake/Problems.h"

namespace Tavrelo::Bake {

void Problems::Fail(const std::string& where, const std::string& what) {
    std::lock_guard lock(m_mutex);
    m_errors.insert(where + ": " + what);
}

void Problems::Warn(const std::string& where, const std::string& what) {
    std::lock_guard lock(m_mutex);
    m_warnings.insert(where + ": " + what);
}

} // namespace Tavrelo::Bake
