#pragma once

#include "engine/core/Files.h"

namespace Tavrelo {

// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder() : m_path(Files::MakeTemporaryFolder("lumfern-test")) {}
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
