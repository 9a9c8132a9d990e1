/*
 * Reads a zip archive from memory into a list of paths and contents, and later writes that list
 * into a folder. The constructor checks each entry's path, kind and size before reading it and
 * throws at the first that fails, so ExtractTo works only with entries that passed. ExtractTo
 * assembles the result in a staging folder beside the target and swaps it in by renames; Undo
 * clears up when a step throws.
 */
#include "engine/storage/ZipArchive.h"

#include <set>

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/Files.h"

namespace Tavrelo {
namespace {

constexpr std::uint64_t LARGEST_UNPACKED_BYTES = 64 * 1024 * 1024;

using OpenArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The buffer is not copied, so the bytes must outlive the archive returned here. A successful open
// takes over the source, which is why it is freed only on failure.
OpenArchive OpenInMemory(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw std::runtime_error("not a zip archive");
    }
    return OpenArchive(archive, zip_discard);
}

// Whole components are compared: "a..b/c" passes, while "a/../b" is refused although it would end
// up inside.
bool StaysInsideFolder(const std::filesystem::path& path) {
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

// A link, a device or a pipe would let a later entry write where it points, or stop the unpacking half way.
bool IsPlainFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    // The upper 16 bits carry the Unix mode: 0xA1FF0000 gives 0xA1FF, whose type bits mark a link.
    // Entries from other systems, or without type bits, are let through.
    const mode_t mode = attributes >> 16;
    return system != ZIP_OPSYS_UNIX || (mode & S_IFMT) == 0 || S_ISREG(mode) || S_ISDIR(mode);
}

// A file of the archive that another entry takes for a folder could not be written beside it.
void CheckNoFileHoldsAnother(const std::vector<ZipArchive::Entry>& entries) {
    std::set<std::filesystem::path> files;
    std::set<std::filesystem::path> folders;
    for (const ZipArchive::Entry& entry : entries) {
        files.insert(entry.path.lexically_normal());
        // For "a/b/c" this adds "a/b" and "a", so a file named "a" is found out whichever entry
        // comes first.
        for (std::filesystem::path folder = entry.path.lexically_normal().parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            folders.insert(folder);
        }
    }
    for (const std::filesystem::path& folder : folders) {
        if (files.contains(folder)) {
            throw std::runtime_error(
                fmt::format("the entry {} is both a file and a folder", folder.string()));
        }
    }
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    // The size is the one that the archive declares. Content that ends sooner or runs on longer is
    // refused below, so the limit on declared sizes also bounds what is kept.
    std::string content(entry.size, '\0');
    char surplus = 0;
    // Only a read past the end compares the checksum.
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        throw std::runtime_error(fmt::format("the entry {} is damaged", entry.name));
    }
    return content;
}

void Undo(const std::filesystem::path& folder, const std::filesystem::path& staging,
          const std::filesystem::path& replaced) {
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    // If the target is gone and the old folder stands aside, the failure fell between the two
    // renames, and the old folder goes back. Links are not followed, so a dangling one still
    // counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder)) &&
        std::filesystem::exists(std::filesystem::symlink_status(replaced))) {
        std::filesystem::rename(replaced, folder, ignored);
    }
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
        if (!IsPlainFileOrFolder(archive.get(), entry.index)) {
            throw std::runtime_error(fmt::format("the entry {} is not a plain file", entry.name));
        }
        // The limit covers all entries together. Comparing before subtracting keeps the unsigned
        // remainder from wrapping: with 10 bytes left, an entry of 11 is refused.
        if (entry.size > room) {
            throw std::runtime_error("the archive is too large");
        }
        room -= entry.size;
        // A path that ends in a slash has no file name: it is a folder, and gets no entry of its
        // own.
        if (path.has_filename()) {
            m_entries.push_back({path, ReadEntry(archive.get(), entry)});
        }
    }
    CheckNoFileHoldsAnother(m_entries);
}

void ZipArchive::ExtractTo(const std::filesystem::path& folder) const {
    // The files are written beside the folder and take its place at once, so that a write that fails half way
    // leaves the folder as it was and nothing else behind.
    const std::filesystem::path staging = folder.string() + ".unpacking";
    const std::filesystem::path replaced = folder.string() + ".replaced";
    std::filesystem::remove_all(staging);
    std::filesystem::remove_all(replaced);
    try {
        // Starting from a copy is what keeps the files that the archive does not name.
        if (std::filesystem::is_directory(folder)) {
            std::filesystem::copy(folder, staging,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::copy_symlinks);
        }
        std::filesystem::create_directories(staging);
        for (const Entry& entry : m_entries) {
            if (!Files::Write(staging / entry.path, entry.content)) {
                throw std::runtime_error(
                    fmt::format("the entry {} could not be written", entry.path.string()));
            }
        }
        // A rename cannot replace a folder that holds files, so the old one has to move aside
        // first.
        if (std::filesystem::exists(std::filesystem::symlink_status(folder))) {
            std::filesystem::rename(folder, replaced);
        }
        std::filesystem::rename(staging, folder);
    } catch (const std::filesystem::filesystem_error& failure) {
        Undo(folder, staging, replaced);
        throw std::runtime_error(fmt::format("it could not be unpacked: {}", failure.code().message()));
    } catch (...) {
        Undo(folder, staging, replaced);
        throw;
    }
    // The new files are in place by now, so failing to delete the old ones is not reported.
    std::error_code ignored;
    std::filesystem::remove_all(replaced, ignored);
}

} // namespace Tavrelo
