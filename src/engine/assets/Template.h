#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tavrelo {

class Node;
class XmlFile;

// A handle to a stored tree of nodes (docs/templates.md). It tests false when empty.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const XmlFile> file) : m_file(std::move(file)) {}
    // By "bundle/Name". One that is missing is a logged error and gives an empty handle.
    static Template Load(std::string_view path);
    // The origin stands for the file's name in errors.
    static Template Parse(std::string xml, std::string origin = "template");

    explicit operator bool() const { return m_file != nullptr; }
    bool operator==(const Template&) const = default;

    // Builds a copy named "Name(Clone)", then runs its creation and enable hooks. A mistake in the template
    // is logged with file, line and reason, and the rest is built. An empty handle throws.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    friend class TemplateBuilder;

    std::shared_ptr<const XmlFile> m_file;
};

} // namespace Tavrelo
