#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The package of Lua scripts with which the game can be changed after release. It travels as a zip archive
// followed by the 64 bytes of its Ed25519 signature; docs/scripts.md says how to make one.
namespace Tavrelo::Game::ScriptPackage {

std::filesystem::path PersistentLuaFolderPath();
std::filesystem::path PersistentLuaTempFolderPath();

// The package folder holds what a verified archive put there, and that archive is kept beside it. A script
// that differs from it was damaged on the disk, and is unpacked again; without a whole archive the package is
// set aside, so that the game runs as it came until the next download.
void MendInstalledPackage();
// Runs the installed main.lua, if there is one.
void LoadLuaFiles();

// Asks the server for the package, and installs and runs it.
void Download(const std::string& playerId);
// False, with nothing written, unless the archive is sound and signed for the configured public key.
bool Install(std::string_view package);

} // namespace Tavrelo::Game::ScriptPackage
