/*
 * Verifies, stores, unpacks and runs the package of scripts. Install keeps the verified archive in
 * one folder and its files in another, and MendInstalledPackage later compares the two.
 * LoadLuaFiles runs main.lua without comparing anything, so mending has to come before it.
 * Failures inside travel as std::runtime_error, which also covers the errors of std::filesystem,
 * and end as warnings in the log.
 */
#include "app/scripts/ScriptPackage.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/scripts/ScriptEnvironment.h"
#include "device/Settings.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/ZipArchive.h"

namespace Tavrelo::Game::ScriptPackage {
namespace {

constexpr const char* PACKAGE_FILE = "lua.zip";
constexpr std::size_t SIGNATURE_BYTES = 64;

std::string_view VerifiedArchive(std::string_view package) {
    const std::optional<std::string> key = Crypto::FromHex(Device::Settings::Current().Key("scripts"));
    if (!key || key->size() != Crypto::KEY_BYTES) {
        throw std::runtime_error("no public key is configured");
    }
    // The minimum keeps the subtraction from wrapping: 1000 bytes split into 936 of archive and 64
    // of signature, while 40 bytes leave an empty archive, which is refused.
    const std::size_t archiveBytes = package.size() - std::min(package.size(), SIGNATURE_BYTES);
    const std::string_view archive = package.substr(0, archiveBytes);
    if (archive.empty() || !Crypto::VerifyEd25519(*key, archive, package.substr(archiveBytes))) {
        throw std::runtime_error("its signature does not hold");
    }
    // The result points into the package, which has to outlive it.
    return archive;
}

// The server says in an envelope that it has no package.
bool HoldsPackage(const APIResponse& answer) {
    // The envelope is JSON, so a body that parses is no package, even with status 200.
    return answer.raw && answer.raw->status == 200 && !answer.raw->body.empty() &&
           !Json::TryParse(answer.raw->body);
}

bool IsInstalledWhole(const ZipArchive& archive, const Path& folder) {
    // A file that cannot be read gives an empty optional, which differs from any content and so
    // counts as damage.
    return std::ranges::all_of(archive.Entries(), [&](const ZipArchive::Entry& entry) {
        return Files::Read(folder / entry.path) == entry.content;
    });
}

void SetAside(const Path& folder) {
    std::error_code ignored;
    const Path aside = folder.string() + "_backup";
    // A rename cannot replace a folder that has files in it, so the former backup goes first.
    std::filesystem::remove_all(aside, ignored);
    std::filesystem::rename(folder, aside, ignored);
}

// A file in the place of a folder of the package holds nothing of it, and would refuse every package.
void SetAsideUnlessFolder(const Path& folder) {
    std::error_code missing;
    // Looks at the entry itself and not at a link's target, so a link is set aside even if it
    // leads to a folder.
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, missing);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        Log::Warning("The script package's {} is no folder, and is set aside", folder.filename().string());
        SetAside(folder);
    }
}

} // namespace

void MendInstalledPackage() {
    const Path folder = PersistentLuaFolderPath();
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder))) {
        return;
    }
    try {
        const std::optional<std::string> kept = Files::Read(PersistentLuaTempFolderPath() / PACKAGE_FILE);
        if (!kept) {
            throw std::runtime_error("the archive that it came in is missing");
        }
        const ZipArchive archive(*kept);
        if (!IsInstalledWhole(archive, folder)) {
            Log::Warning("The script package on the phone was damaged, and is unpacked again");
            archive.ExtractTo(folder);
        }
    } catch (const std::runtime_error& damage) {
        Log::Warning("The script package on the phone is damaged, and is set aside: {}", damage.what());
        SetAside(folder);
        // Archive and folder go together, as neither can be checked without the other.
        SetAside(PersistentLuaTempFolderPath());
    }
}

std::filesystem::path PersistentLuaFolderPath() {
    return Device::DataFolder() / "lua";
}

std::filesystem::path PersistentLuaTempFolderPath() {
    return Device::DataFolder() / "luatemp";
}

void LoadLuaFiles() {
    const std::string script = Files::Read(PersistentLuaFolderPath() / "main.lua").value_or("");
    if (!script.empty()) {
        ScriptEnvironment::Instance().Run(script);
    }
}

void Download(const std::string& playerId) {
    HttpFields fields{{"fileName", PACKAGE_FILE}};
    if (!playerId.empty()) {
        fields.emplace_back("id", playerId);
    }
    APIManager::Request_DownloadFile(std::move(fields), [](const APIResponse& answer) {
        // HoldsPackage has to come first, because it makes sure that there is a raw answer to read
        // the body from.
        if (HoldsPackage(answer) && Install(answer.raw->body)) {
            LoadLuaFiles();
        }
    }).Send(AppContext::Instance());
}

bool Install(std::string_view package) {
    try {
        const std::string_view bytes = VerifiedArchive(package);
        const ZipArchive archive(bytes);
        // The disk is touched only after the signature has held and the archive has been opened.
        SetAsideUnlessFolder(PersistentLuaFolderPath());
        SetAsideUnlessFolder(PersistentLuaTempFolderPath());
        const Path downloaded = PersistentLuaTempFolderPath() / PACKAGE_FILE;
        // The archive is written before it is unpacked. If the unpacking is cut off,
        // MendInstalledPackage finds the difference and unpacks again.
        if (!Files::Write(downloaded, bytes)) {
            throw std::runtime_error("it could not be written");
        }
        try {
            archive.ExtractTo(PersistentLuaFolderPath());
        } catch (const std::runtime_error&) {
            std::error_code ignored;
            // Without the kept archive, the next mending sets the half-unpacked folder aside.
            std::filesystem::remove(downloaded, ignored);
            throw;
        }
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The script package is refused: {}", error.what());
        return false;
    }
}

} // namespace Tavrelo::Game::ScriptPackage
