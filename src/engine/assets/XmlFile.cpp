/*
 * Parses XML and logs mistakes with their line numbers. The text is kept beside the document,
 * because ReportAt turns an offset into a line by counting the newlines before it.
 */
#include "engine/assets/XmlFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tavrelo {

std::shared_ptr<const XmlFile> XmlFile::Read(const std::filesystem::path& file, std::string origin) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        Log::Error("{} cannot be read", origin);
        return nullptr;
    }
    return Parse(std::move(*text), std::move(origin));
}

std::shared_ptr<const XmlFile> XmlFile::Parse(std::string text, std::string origin) {
    const auto file = std::make_shared<XmlFile>();
    // Origin and text are set before parsing, since a parse error is reported through them.
    file->m_origin = std::move(origin);
    file->m_text = std::move(text);
    const pugi::xml_parse_result result = file->m_document.load_string(file->m_text.c_str());
    if (!result) {
        file->ReportAt(result.offset, result.description());
        return nullptr;
    }
    return file;
}

void XmlFile::Report(pugi::xml_node element, std::string_view reason) const {
    ReportAt(element.offset_debug(), reason);
}

void XmlFile::ReportAt(std::ptrdiff_t offset, std::string_view reason) const {
    const std::string_view before = std::string_view(m_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    Log::Error("{}:{}: {}", m_origin, std::ranges::count(before, '\n') + 1, reason);
}

} // namespace Tavrelo
