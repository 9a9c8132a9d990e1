#pragma once

#include "soak/process/ChildProcess.h"

#include <memory>

namespace Tavrelo::Soak {

// A real lumfern-server on this machine, which can be killed and brought back on the same port and data.
class ServerProcess {
public:
    ServerProcess(Path program, Path dataFolder, Path log, Path package = {});

    int Port() const { return m_port; }
    const Path& DataFolder() const { return m_dataFolder; }
    bool IsRunning() const { return m_process != nullptr; }
    // Its process, while it runs.
    pid_t Id() const { return m_process ? m_process->Id() : 0; }
    // Waits until it listens. Throws when it does not.
    void Start();
    // The time at which its clock stands from the next start, as "2025-03-12T12:00:00Z".
    void SetClock(std::string utc) { m_now = std::move(utc); }
    // Where else the games reach it from the next start, as through a proxy: it takes proofs of accounts
    // made for those addresses too.
    void SetPublicUrls(std::vector<std::string> urls) { m_publicUrls = std::move(urls); }
    // As a crash would: with SIGKILL, in the middle of whatever it does.
    void Kill() { m_process.reset(); }
    // Lets it finish what it does and end.
    void Stop();

private:
    Path m_program;
    Path m_dataFolder;
    Path m_log;
    Path m_package;
    int m_port = 0;
    std::string m_now = "2025-03-12T12:00:00Z";
    std::vector<std::string> m_publicUrls;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace Tavrelo::Soak
