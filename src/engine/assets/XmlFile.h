#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrelo {

// A parsed template or clip file, which can say where its elements stand.
class XmlFile {
public:
    // A file that is unreadable or malformed is a logged error and gives null.
    static std::shared_ptr<const XmlFile> Read(const std::filesystem::path& file, std::string origin);
    static std::shared_ptr<const XmlFile> Parse(std::string text, std::string origin);

    pugi::xml_node Top() const { return m_document.document_element(); }
    const std::string& Origin() const { return m_origin; }

    // Logs "origin:line: reason" as an error.
    void Report(pugi::xml_node element, std::string_view reason) const;

    // Runs the action, and reports what it throws as a mistake in the element.
    template <typename Action>
    void Checking(pugi::xml_node element, Action&& action) const {
        try {
            action();
        } catch (const std::exception& mistake) {
            Report(element, mistake.what());
        }
    }

private:
    void ReportAt(std::ptrdiff_t offset, std::string_view reason) const;

    std::string m_origin;
    std::string m_text;
    pugi::xml_document m_document;
};

} // namespace Tavrelo
