/*
 * Gets a parsed XML file from a bundle or from text and hands it to TemplateBuilder to build
 * nodes.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateBuilder.h"

#include <stdexcept>

namespace Tavrelo {

Template Template::Load(std::string_view path) {
    const Template found = Assets::FindTemplate(path);
    if (!found) {
        Log::Error("There is no template \"{}\"", path);
    }
    return found;
}

// Malformed XML is logged by XmlFile and gives an empty handle, so test it before Instantiate,
// which throws on one.
Template Template::Parse(std::string xml, std::string origin) {
    return Template(XmlFile::Parse(std::move(xml), std::move(origin)));
}

Node& Template::Instantiate(Node* parent) const {
    if (!m_file) {
        throw std::logic_error("An empty template was instantiated");
    }
    return TemplateBuilder::Build(*m_file, parent);
}

} // namespace Tavrelo
