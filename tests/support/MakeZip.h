#pragma once

#include "support/TempFolder.h"

#include <map>

#include <zip.h>

namespace Tavrelo {

// The bytes of an uncompressed archive with these contents by path. Link PkgConfig::Zip.
inline std::string MakeZip(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const Path path = folder / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return Files::Read(path).value();
}

} // namespace Tavrelo
