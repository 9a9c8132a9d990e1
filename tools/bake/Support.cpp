/*
 * Shared helpers for files, hashing, text and threads. Reading, writing and number parsing report
 * failure by throwing, while a missing folder or empty text just gives an empty list.
 */
#include "bake/Support.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <future>
#include <random>
#include <thread>

namespace Tavrelo::Bake {

std::string ReadFile(const Path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays on one file system and readers see the
    // old file or the whole new one. The random part keeps two writers of one path apart.
    const Path draft = fmt::format("{}.{:x}.part", path.string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows up in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending))
            files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no fixed order. Sorting makes results, such as hashes over the
    // list, repeatable.
    std::ranges::sort(files);
    return files;
}

std::string HashOf(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Half of the SHA-256 digest, 16 bytes, gives a key of 32 hex digits.
    return fmt::format("{:02x}", fmt::join(digest, digest + SHA256_DIGEST_LENGTH / 2, ""));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Runs of separators count as one, so "a,,b" gives "a" and "b" and no piece is ever empty.
    size_t start = text.find_first_not_of(separators);
    while (start != text.npos) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        // Unlike Split, this keeps empty lines: "a\r\n\nb" gives "a", "" and "b". A final line
        // break adds no extra line.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string& line = lines.emplace_back(text.substr(start, end - start));
        if (line.ends_with('\r'))
            line.pop_back();
        start = end + 1;
    }
    return lines;
}

double Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number: "12px", " 12" and "" are all refused.
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return value;
}

std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& piece : Split(text, " ,\t\r\n"))
        numbers.push_back(Number(piece));
    return numbers;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // The number of cores may be reported as 0 when unknown, and at least one worker is needed.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (workers.size() < std::min(count, cores)) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Workers draw from one counter, so each index is handed out once and a slow item does
            // not hold up the others.
            for (size_t index = next++; index < count; index = next++)
                work(index);
        }));
    }
    // Rethrows the first exception found. That worker stopped at its failed item, but the others
    // run on, and destroying their futures waits for them, so nothing still uses the locals after
    // the return.
    for (auto& worker : workers)
        worker.get();
}

} // namespace Tavrelo::Bake
