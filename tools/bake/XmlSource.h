#pragma once

#include <pugixml.hpp>

#include <string>

namespace Tavrelo::Bake {

// A parsed XML source that can tell on which line each of its elements stands.
class XmlSource {
public:
    // Throws SourceError when the text is not well formed.
    XmlSource(std::string name, std::string text);

    const std::string& Name() const { return m_name; }
    pugi::xml_node Root() const { return m_document.document_element(); }
    std::string Where(pugi::xml_node node) const { return WhereOffset(node.offset_debug()); }

private:
    std::string WhereOffset(ptrdiff_t offset) const;

    std::string m_name;
    std::string m_text;
    pugi::xml_document m_document;
};

} // namespace Tavrelo::Bake
