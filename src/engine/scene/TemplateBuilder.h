#pragma once

#include "engine/assets/XmlFile.h"
#include "engine/scene/AuthoredRect.h"
#include "engine/scene/Registry.h"

#include <unordered_map>
#include <vector>

namespace Tavrelo {

// Makes one copy of a template: first its nodes and components, then their rectangles, then their fields,
// and last their hooks.
class TemplateBuilder {
public:
    static Node& Build(const XmlFile& file, Node* parent);

private:
    // The file being read, and the node that its top element describes.
    struct Source {
        const XmlFile& file;
        Node& top;
        int depth;
    };

    // A shorthand of a node or a field of a component, which waits until the whole tree exists.
    struct Assignment {
        Source source;
        pugi::xml_node element;
        pugi::xml_attribute attribute;
        Node& node;
        Registry::ShorthandHandler shorthand = nullptr;
        Component* component = nullptr;
        const ComponentType::Field* field = nullptr;
    };

    void Describe(const Source& source, pugi::xml_node element, Node& node);
    void UsePiece(const Source& source, std::string_view path, Node& node);
    void ReadAttribute(const Source& source, pugi::xml_node element, pugi::xml_attribute attribute,
                       Node& node);
    void DescribeChild(const Source& source, pugi::xml_node element, Node& parent, std::vector<Node*>& made);
    void DescribeComponent(const Source& source, pugi::xml_node element, Node& node);
    void ApplyRects(Node& node);
    void Assign(bool references);

    std::unordered_map<const Node*, AuthoredRect> m_rects;
    std::vector<Assignment> m_assignments;
};

} // namespace Tavrelo
