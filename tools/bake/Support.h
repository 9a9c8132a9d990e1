#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Small tools for files, text and threads. The bake links nothing of the game, so it never waits for it.
namespace Tavrelo::Bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
// Makes the folders on the way, and replaces the file in one step so that no reader sees half of it.
void WriteFile(const Path& path, std::string_view bytes);
// The files below a folder whose names have the ending, relative to it and sorted.
std::vector<Path> FilesBelow(const Path& folder, std::string_view ending = "");

std::string HashOf(std::string_view bytes);

// The pieces between any of the separators; empty pieces are left out.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
std::vector<std::string> Lines(std::string_view text);
// Both throw std::invalid_argument for anything that is not a number.
double Number(std::string_view text);
std::vector<double> Numbers(std::string_view text);

// Calls the work for each index on all cores, and rethrows the first exception.
void InParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace Tavrelo::Bake
