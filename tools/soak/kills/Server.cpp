/*
 * Runs the game server as a child process and learns its address from the first line it prints.
 * The constructor blocks until that line comes or the output ends, so the URL is known once it
 * returns. The destructor sends SIGTERM and waits for the exit.
 */
#include "Server.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrelo::Soak {

Server::Server(const std::filesystem::path& program, const std::filesystem::path& folder,
               const std::string& now, int port) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the server");
    }
    const std::string portText = std::to_string(port);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--port", portText.c_str(),
              "--now", now.c_str(), nullptr);
        _exit(127);
    }
    // While this end stayed open here, a server that died before printing would leave the read
    // below waiting forever.
    close(output[1]);
    // It names its address on its first line: "Listening on URL".
    FILE* const stream = fdopen(output[0], "r");
    char line[256] = {};
    const bool hasLine = stream && std::fgets(line, sizeof line, stream);
    if (stream) {
        std::fclose(stream);
    }
    const std::string text = hasLine ? line : "";
    const size_t at = text.rfind(' ');
    if (m_pid < 0 || at == std::string::npos) {
        // The destructor does not run when the constructor throws, so the child is ended here.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        throw std::runtime_error("the server did not start");
    }
    // With "Listening on URL" the space is at 12 and the last character at 15, so 3 characters are
    // taken.
    m_url = text.substr(at + 1, text.find_last_not_of("\r\n") - at);
}

int Server::Port() const {
    return std::stoi(m_url.substr(m_url.rfind(':') + 1));
}

Server::~Server() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

} // namespace Tavrelo::Soak
