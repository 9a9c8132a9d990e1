#include "app/launch/Application.h"

#include "app/launch/GameScenes.h"
#include "app/rules/AppContext.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/DataFolderLock.h"
#include "device/desktop/StepDiary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RecentLog.h"
#include "engine/core/Statics.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"
#include "engine/sql/Database.h"
#include "server/LocalServer.h"
#include "state/storage/DBController.h"

namespace Tavrelo::Game {

Application::Application(GameOptions options)
    : m_options(std::move(options)), m_settings(m_options.MakeSettings()) {
    m_settings.dataFolder = m_options.DataFolder();
    m_settings.accountsFolder = m_options.AccountsFolder();
    try {
        m_lock = std::make_unique<Device::DataFolderLock>(m_settings.dataFolder);
    } catch (const std::runtime_error& refusal) {
        // Nothing can be kept there, and the folder is left as it is. The game starts on a folder that lasts
        // until it ends, so that its loading page can tell the player which folder stands in the way.
        Log::Warning("{}", refusal.what());
        m_dataFolderTrouble = m_settings.dataFolder;
        m_spareFolder = Files::MakeTemporaryFolder("lumfern-data");
        m_settings.dataFolder = m_spareFolder;
        m_lock = std::make_unique<Device::DataFolderLock>(m_settings.dataFolder);
    }
}

Application::~Application() {
    Log::Catching([this] { Shutdown(); }, "Shutting down");
    if (!m_spareFolder.empty()) {
        m_lock.reset();
        std::error_code failure;
        std::filesystem::remove_all(m_spareFolder, failure);
    }
}

bool Application::IsAlreadyRunning() const {
    return !m_lock->IsHeld();
}

bool Application::HandOverLink() const {
    return m_options.link.empty() || m_lock->HandOver(m_options.link);
}

void Application::Launch() {
    // For the debug console, which shows what was logged before it opened.
    Static<RecentLog>();
    if (IsAlreadyRunning()) {
        throw std::runtime_error(fmt::format("a game already runs on {}", m_settings.dataFolder.string()));
    }
    Device::Settings::Current() = m_settings;
    if (m_settings.GameServer().empty()) {
        StartOwnServer();
    }
    m_isLaunched = true;
    HttpClient::Instance().SetOffline(m_settings.network == Device::Network::None);
    // Virtual time races ahead of any server, so each frame waits for its answers.
    HttpClient::Instance().SetLockstep(Clock::IsVirtual());

    AppContext& app = AppContext::Instance();
    app.isOwnServerNew = std::exchange(m_isServerNew, false);
    app.ownServerTrouble = m_ownServerTrouble;
    app.dataFolderTrouble = m_dataFolderTrouble;
    app.hasOwnServer = m_server != nullptr;
    DefineGameScenes();
    Scene::Load(AppContext::LOADING_SCENE);
    FrameLoop::Add(FramePhase::Input, this, [this] { OpenHandedOverLinks(); });
    app.OnOpenURL(std::exchange(m_options.link, {}));
    m_isPaused = true;
    Resume();
}

void Application::Shutdown() {
    if (!std::exchange(m_isLaunched, false)) {
        return;
    }
    Pause();
    Scene::SendQuit();
    Scene::Clear();
    DBController::StopDBWorker();
    ResetStatics();
    m_server.reset();
}

void Application::StartOwnServer() {
    const Path folder = m_settings.dataFolder / "server";
    const auto ifPresent = [&](const char* name) {
        return Files::Exists(folder / name) ? folder / name : Path();
    };
    const auto start = [&] {
        m_server = std::make_unique<Server::LocalServer>(Server::ServerOptions{
            .dataFolder = folder,
            .scheduleFile = ifPresent("schedule.json"),
            .packageFile = ifPresent("lua.zip"),
            .editions = {m_settings.edition == Device::Edition::China ? "china" : "world"}});
    };
    // What stands in the place of its folder holds nothing of the server's.
    std::error_code missing;
    if (const auto status = std::filesystem::symlink_status(folder, missing);
        std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        Log::Warning("The server's folder is no folder, and is set aside");
        std::filesystem::remove_all(folder.string() + "_backup", missing);
        std::filesystem::rename(folder, folder.string() + "_backup", missing);
    }
    // A server without its file knows nobody, as one whose file was damaged.
    m_isServerNew = std::filesystem::file_size(folder / "server.db", missing) == 0 || missing;
    // A damaged file holds only what the phone uploaded, so the game carries on with a new one, as the
    // player's own copy is whole.
    const auto startOrBeginAnew = [&] {
        try {
            start();
        } catch (const DatabaseDamaged& damage) {
            Log::Warning("The server's file is damaged, and is set aside: {}", damage.what());
            for (const char* part : {"server.db", "server.db-wal", "server.db-shm"}) {
                std::filesystem::remove(folder / (std::string(part) + "_backup"), missing);
                std::filesystem::rename(folder / part, folder / (std::string(part) + "_backup"), missing);
            }
            start();
            m_isServerNew = true;
        }
    };
    try {
        startOrBeginAnew();
    } catch (const std::exception& failure) {
        // The player's own copy is whole, but no login can pass without the server: the loading page names
        // the file that stands in the way.
        Log::Warning("The server inside the game cannot start: {}", failure.what());
        m_server.reset();
        m_ownServerTrouble = folder / "server.db";
        return;
    }
    Device::Settings::Current().SetGameServer(m_server->Url());
}

void Application::Pause() {
    if (!std::exchange(m_isPaused, true)) {
        Scene::SendPause(true);
    }
}

void Application::Resume() {
    if (std::exchange(m_isPaused, false)) {
        Scene::SendPause(false);
    }
}

void Application::SetFocus(bool focused) {
    Scene::SendFocus(focused);
}

void Application::PressBack() {
    if (!Device::SimulatedSheets::Instance().Dismiss()) {
        Log::Catching([] { AppContext::Instance().OnAndroidBackButtonPressed("back"); }, "The back key");
    }
}

void Application::OpenLink(const std::string& link) {
    WhileInBackground([&] { AppContext::Instance().OnOpenURL(link); });
}

void Application::Walk(int steps) {
    WhileInBackground([steps] { Device::StepDiary::Walk(steps); });
}

void Application::WhileInBackground(const std::function<void()>& action) {
    const bool wasInFront = !m_isPaused;
    Pause();
    Log::Catching(action);
    if (wasInFront) {
        Resume();
    }
}

bool Application::OpenHandedOverLinks() {
    const std::vector<std::string> links = m_lock->TakeLinks();
    for (const std::string& link : links) {
        OpenLink(link);
    }
    return !links.empty();
}

} // namespace Tavrelo::Game
