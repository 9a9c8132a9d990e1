#pragma once

#include "support/TempFolder.h"

#include <map>

#include <sys/stat.h>
#include <zip.h>

namespace Tavrelo {

// The bytes of an uncompressed archive with these contents by path, after symbolic links to these targets by
// path, so that a file may be written through a link. Link PkgConfig::Zip.
inline std::string MakeZip(const std::map<std::string, std::string>& files,
                           const std::map<std::string, std::string>& links = {}) {
    const TempFolder folder;
    const Path path = folder / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, target] : links) {
        zip_source_t* source = zip_source_buffer(archive, target.data(), target.size(), 0);
        const zip_int64_t entry = zip_file_add(archive, name.c_str(), source, 0);
        zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    for (const auto& [name, content] : files) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return Files::Read(path).value();
}

} // namespace Tavrelo
