#pragma once

#include <memory>
#include <string>

#include "app/launch/GameOptions.h"
#include "engine/core/Object.h"

namespace Tavrelo::Device {
class DataFolderLock;
}
namespace Tavrelo::Server {
class LocalServer;
}

namespace Tavrelo::Game {

// One run of the game on the desktop phone, from launch to quit. Whoever owns it brings the window and steps
// the frames. One can follow another in a process, but no two run at once.
class Application : public Object {
public:
    // Reads the configuration and claims the data folder. One that cannot be used is named on the loading
    // page, while the game runs on a folder that lasts until it ends.
    explicit Application(GameOptions options);
    Application(const Application&) = delete;
    ~Application() override;

    // When another game runs on the data folder, this one can only hand it the link, and must not launch.
    bool IsAlreadyRunning() const;
    // False when there was a link and the running game could not be reached.
    bool HandOverLink() const;

    // Starts the services and asks for the loading scene, which the next frame brings. With no server
    // configured it starts one of its own, in the folder "server" of the data folder.
    void Launch();
    // Pauses, quits, waits for the save, and resets every static. The destructor does this too.
    void Shutdown();

    // What the phone does to a launched game. Pausing and resuming twice in a row does nothing more.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_isPaused; }
    void SetFocus(bool focused);
    // A stand-in's sheet takes the key before the game does.
    void PressBack();
    // Both of these happen outside the game, so it makes a brief trip to the background.
    void OpenLink(const std::string& link);
    void Walk(int steps);
    // Those of later launches, which every frame takes as well. True when there was one.
    bool OpenHandedOverLinks();

private:
    void StartOwnServer();
    void WhileInBackground(const std::function<void()>& action);

    GameOptions m_options;
    Device::Settings m_settings;
    std::unique_ptr<Device::DataFolderLock> m_lock;
    std::unique_ptr<Server::LocalServer> m_server;
    bool m_isServerNew = false;
    std::optional<std::filesystem::path> m_ownServerTrouble;
    // The data folder that could not be used, and the one that stands in for it until the game ends.
    std::optional<std::filesystem::path> m_dataFolderTrouble;
    std::filesystem::path m_spareFolder;
    bool m_isLaunched = false;
    bool m_isPaused = false;
};

} // namespace Tavrelo::Game
