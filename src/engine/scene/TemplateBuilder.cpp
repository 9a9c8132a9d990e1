/*
 * Builds a tree of nodes and components from an XML template. Describe walks the elements,
 * creating or finding nodes and components as it goes, but only collects rectangles and queues
 * most field values. Once the tree is complete, Build applies the rectangles, then the plain
 * values, then the references. Templates pulled in with "use" are described onto the same node
 * before the element's own content, so the element can change what they made.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/assets/Assets.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrelo {

namespace {

constexpr int MAX_USE_DEPTH = 16;

template <typename... Args>
[[noreturn]] void ThrowMistake(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

bool AsksForRemoval(pugi::xml_node element) {
    return element.attribute("remove").as_bool();
}

// These may add the component that other shorthands, such as a colour, then change.
bool ComesFirst(std::string_view attribute) {
    return attribute == "sprite" || attribute == "text" || attribute == "label";
}

int ReadOrder(const FieldText& field) {
    if (field.text == "first") {
        return 0;
    }
    return field.text == "last" ? std::numeric_limits<int>::max() : field.As<int>();
}

// A slash at the very end belongs to the name.
Node& CreateAtPath(Node& start, std::string_view path) {
    // The path must not be empty. "a/b/c" creates "c" under the child "a/b". In "b/" the last
    // character is left out of the search, no slash is found, and the node is named "b/".
    const size_t slash = path.substr(0, path.size() - 1).rfind('/');
    if (slash == std::string_view::npos) {
        return Node::Create(std::string(path), &start);
    }
    return Node::Create(std::string(path.substr(slash + 1)), &start.Child(path.substr(0, slash)));
}

} // namespace

Node& TemplateBuilder::Build(const XmlFile& file, Node* parent) {
    const std::string fileName = std::filesystem::path(file.Origin()).stem().string();
    // Without a name attribute the file's name serves: Menu.xml gives "Menu(Clone)".
    Node& top = Node::Create(
        fmt::format("{}(Clone)", file.Top().attribute("name").as_string(fileName.c_str())), parent);
    // If the new node is already marked as building, an outer build is under way, and finishing
    // and creating the components is left to that one.
    const bool partOfAnother = std::exchange(top.m_building, true);

    TemplateBuilder builder;
    builder.Describe({file, top, 0}, file.Top(), top);
    builder.ApplyRects(top);
    // Plain values and shorthands come first. References follow when every node and component
    // described by the template exists.
    builder.Assign(false);
    builder.Assign(true);

    if (!partOfAnother) {
        top.FinishBuilding();
        top.CreateComponents();
        top.RefreshComponents();
    }
    return top;
}

void TemplateBuilder::Describe(const Source& source, pugi::xml_node element, Node& node) {
    if (std::string_view(element.name()) != "node") {
        source.file.Report(element, "a template begins with <node>");
        return;
    }
    // The piece goes first. Its assignments are queued ahead of the element's own, so for the same
    // field the element's value is written last and wins.
    if (const pugi::xml_attribute piece = element.attribute("use")) {
        source.file.Checking(element, [&] { UsePiece(source, piece.value(), node); });
    }
    // Two passes over the attributes: with tag, sprite and order written in that order, sprite is
    // read first, then tag and order.
    for (const bool first : {true, false}) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (ComesFirst(attribute.name()) == first) {
                source.file.Checking(element, [&] { ReadAttribute(source, element, attribute, node); });
            }
        }
    }
    // Nodes created for this element's children, as opposed to nodes that a used piece brought
    // along. It lets DescribeChild tell a repeated name from a change to an existing node.
    std::vector<Node*> made;
    for (const pugi::xml_node child : element.children()) {
        source.file.Checking(child, [&] {
            if (std::string_view(child.name()) == "node") {
                DescribeChild(source, child, node, made);
            } else {
                DescribeComponent(source, child, node);
            }
        });
    }
}

void TemplateBuilder::UsePiece(const Source& source, std::string_view path, Node& node) {
    const Template piece = Assets::FindTemplate(path);
    if (!piece) {
        ThrowMistake("there is no template \"{}\"", path);
    }
    // Stops a template that uses itself, directly or through others, from recursing without end.
    // The depth starts at 0 and grows by one per use, so sixteen nested uses pass and the next is
    // refused.
    if (source.depth == MAX_USE_DEPTH) {
        ThrowMistake("\"{}\" uses itself", path);
    }
    // The piece's own file becomes the source for its mistakes, and this node becomes the top
    // handed to its fields.
    Describe({*piece.m_file, node, source.depth + 1}, piece.m_file->Top(), node);
}

void TemplateBuilder::ReadAttribute(const Source& source, pugi::xml_node element,
                                    pugi::xml_attribute attribute, Node& node) {
    const std::string_view name = attribute.name();
    const FieldText field{attribute.value(), node, source.top};
    // The name and the piece are handled elsewhere, and a rectangle attribute is only recorded
    // until ApplyRects.
    if (name == "name" || name == "use" || m_rects[&node].Read(name, field)) {
        return;
    }
    if (name == "scale") {
        node.SetLocalScale(field.As<Vec2>());
    } else if (name == "rotation") {
        node.SetRotation(field.As<float>());
    } else if (name == "active") {
        node.SetActive(field.As<bool>());
    } else if (name == "tag") {
        node.SetTag(attribute.value());
    } else if (name == "order") {
        node.SetSiblingIndex(ReadOrder(field));
    } else if (const Registry::ShorthandHandler shorthand = Registry::FindShorthand(name)) {
        // The sprite is read here as well as in its shorthand, because the rectangles are applied
        // before the queued shorthands run and may need its size.
        if (const Sprite sprite = name == "sprite" ? field.As<Sprite>() : Sprite()) {
            m_rects[&node].SetNaturalSize(sprite.Size());
        }
        m_assignments.push_back({source, element, attribute, node, shorthand});
    } else {
        ThrowMistake("a node has no attribute \"{}\"", name);
    }
}

void TemplateBuilder::DescribeChild(const Source& source, pugi::xml_node element, Node& parent,
                                    std::vector<Node*>& made) {
    const std::string_view path = element.attribute("name").as_string();
    if (path.empty()) {
        ThrowMistake("a node needs a name");
    }
    if (AsksForRemoval(element)) {
        // Values already queued for the removed node are skipped later by Assign.
        parent.Child(path).Destroy();
        return;
    }
    Node* node = parent.Find(path);
    // Two children named "Row" become two nodes: the second lookup finds the first "Row", which is
    // in the list of made nodes, so another is created. A "Row" that came from a used piece is not
    // in the list and is changed in place.
    if (!node || std::ranges::find(made, node) != made.end()) {
        node = made.emplace_back(&CreateAtPath(parent, path));
    }
    Describe(source, element, *node);
}

void TemplateBuilder::DescribeComponent(const Source& source, pugi::xml_node element, Node& node) {
    const std::string_view className = element.name();
    const ComponentType* type = Registry::FindType(className);
    if (!type) {
        ThrowMistake("there is no component class \"{}\"", className);
    }
    // The lookup also accepts a derived component, so an element named after a base class changes
    // the derived one already there. A component is added only when none matches.
    Component* component = Registry::FindComponent(node, className);
    // Removal needs an existing component, and so does a class without an add function, which
    // cannot be created from a template.
    if (!component && (AsksForRemoval(element) || !type->add)) {
        ThrowMistake("\"{}\" has no {} to change", node.Name(), className);
    }
    if (AsksForRemoval(element)) {
        component->RemoveFromNode();
        return;
    }
    if (!component) {
        component = &type->add(node);
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::string_view(attribute.name()) == "enabled") {
            // Takes effect at once, unlike the fields, which wait in the queue.
            component->SetEnabled(FieldText{attribute.value(), node, source.top}.As<bool>());
        } else if (const ComponentType::Field* field = Registry::FindField(*component, attribute.name())) {
            m_assignments.push_back({source, element, attribute, node, nullptr, component, field});
        } else {
            source.file.Report(element, fmt::format("{} has no field \"{}\"", className, attribute.name()));
        }
    }
}

// Parents are handled before their children.
void TemplateBuilder::ApplyRects(Node& node) {
    m_rects[&node].ApplyTo(node);
    for (Node* child : node.ChildSpan()) {
        ApplyRects(*child);
    }
}

// Called once for each kind. Shorthands have no field and therefore count as plain values. Within
// a pass the order of the queue is kept, so a later value overwrites an earlier one.
void TemplateBuilder::Assign(bool references) {
    for (const Assignment& assignment : m_assignments) {
        const bool isReference = assignment.field && assignment.field->isReference;
        // A "remove" may have destroyed the target after its values were queued.
        const bool removed =
            assignment.node.IsDestroyed() || (assignment.component && assignment.component->IsDestroyed());
        if (isReference != references || removed) {
            continue;
        }
        const FieldText text{assignment.attribute.value(), assignment.node, assignment.source.top};
        assignment.source.file.Checking(assignment.element, [&] {
            if (assignment.shorthand) {
                assignment.shorthand(text);
            } else {
                assignment.field->assign(*assignment.component, text);
            }
        });
    }
}

} // namespace Tavrelo
