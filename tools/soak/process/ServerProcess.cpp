/*
 * Starts the server and finds its port by reading the log that the child writes to. Start tries
 * again until a new listening line appears, then keeps that port for the next start. Killing drops
 * the ChildProcess, whose destructor sends SIGKILL; Stop asks with SIGTERM first.
 */
#include "soak/process/ServerProcess.h"

#include "engine/core/Strings.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Tavrelo::Soak {
namespace {

constexpr std::string_view LISTENING = "Listening on http://127.0.0.1:";

// The port of the last start that the log tells of.
std::optional<int> ListeningPort(const Path& log, size_t from) {
    std::ifstream stream(log);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string written = text.str();
    const size_t at = written.find(LISTENING, from);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const size_t start = at + LISTENING.size();
    return ParseInt(written.substr(start, written.find('\n', start) - start));
}

} // namespace

ServerProcess::ServerProcess(Path program, Path dataFolder, Path log, Path package)
    : m_program(std::move(program)),
      m_dataFolder(std::move(dataFolder)),
      m_log(std::move(log)),
      m_package(std::move(package)) {}

void ServerProcess::Start() {
    std::error_code ignored;
    // The log grows over all starts, so the search begins at its present size; otherwise the line
    // of an earlier start would pass for this one.
    const size_t logged = std::filesystem::exists(m_log) ? std::filesystem::file_size(m_log, ignored) : 0;
    std::vector<std::string> commandLine = {
        m_program, "--data-dir", m_dataFolder, "--port", std::to_string(m_port), "--now", m_now};
    if (!m_package.empty()) {
        commandLine.insert(commandLine.end(), {"--package", m_package});
    }
    for (const std::string& url : m_publicUrls) {
        commandLine.insert(commandLine.end(), {"--public-url", url});
    }
    constexpr int ATTEMPTS = 100;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        m_process = std::make_unique<ChildProcess>(commandLine, m_log);
        // 250 looks of 0.02 seconds give each attempt about 5 seconds to listen.
        for (int look = 0; look < 250; ++look) {
            if (const std::optional<int> port = ListeningPort(m_log, logged)) {
                m_port = *port;
                return;
            }
            // This is also the pause between looks. A status means that the server has already
            // ended, so the next attempt can begin early.
            if (m_process->Wait(0.02)) {
                break;
            }
        }
        // The port may still be held by the connections of the one that was killed.
        m_process.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("lumfern-server does not start; see " + m_log.string());
}

void ServerProcess::Stop() {
    if (m_process) {
        m_process->Stop();
        // Without a process, IsRunning turns false and Id gives 0, while the port stays for the
        // next Start.
        m_process.reset();
    }
}

} // namespace Tavrelo::Soak
