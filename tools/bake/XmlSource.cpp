/*
 * Parses a text and keeps a copy of it, so that a byte offset can be turned into "name:line" by
 * counting the line breaks before it.
 */
#include "bake/XmlSource.h"

#include "bake/Problems.h"

#include <algorithm>

namespace Tavrelo::Bake {

XmlSource::XmlSource(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {
    const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
    if (!result)
        throw SourceError(WhereOffset(result.offset), result.description());
}

std::string XmlSource::WhereOffset(ptrdiff_t offset) const {
    const auto end = m_text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_text));
    return m_name + ":" + std::to_string(1 + std::count(m_text.begin(), end, '\n'));
}

} // namespace Tavrelo::Bake
