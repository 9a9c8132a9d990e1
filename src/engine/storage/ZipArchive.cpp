#include "engine/storage/ZipArchive.h"

#include <zip.h>

#include "engine/core/Files.h"

namespace Tavrelo {
namespace {

constexpr std::uint64_t LARGEST_UNPACKED_BYTES = 64 * 1024 * 1024;

using OpenArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

OpenArchive OpenInMemory(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw std::runtime_error("not a zip archive");
    }
    return OpenArchive(archive, zip_discard);
}

bool StaysInsideFolder(const std::filesystem::path& path) {
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    std::string content(entry.size, '\0');
    char surplus = 0;
    // Only a read past the end compares the checksum.
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        throw std::runtime_error(fmt::format("the entry {} is damaged", entry.name));
    }
    return content;
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes) {
    const OpenArchive archive = OpenInMemory(bytes);
    std::uint64_t room = LARGEST_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) {
            throw std::runtime_error("the archive's directory is damaged");
        }
        const std::filesystem::path path = entry.name;
        if (!StaysInsideFolder(path)) {
            throw std::runtime_error(fmt::format("the entry {} leaves the folder", entry.name));
        }
        if (entry.size > room) {
            throw std::runtime_error("the archive is too large");
        }
        room -= entry.size;
        if (path.has_filename()) {
            m_entries.push_back({path, ReadEntry(archive.get(), entry)});
        }
    }
}

void ZipArchive::ExtractTo(const std::filesystem::path& folder) const {
    for (const Entry& entry : m_entries) {
        if (!Files::Write(folder / entry.path, entry.content)) {
            throw std::runtime_error(fmt::format("the entry {} could not be written", entry.path.string()));
        }
    }
}

} // namespace Tavrelo
