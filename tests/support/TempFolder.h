#pragma once

#include "engine/core/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace Tavrelo {

// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "lumfern-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("No temporary folder could be made");
        }
        m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const Path& GetPath() const { return m_path; }
    Path operator/(const Path& name) const { return m_path / name; }

private:
    Path m_path;
};

} // namespace Tavrelo
