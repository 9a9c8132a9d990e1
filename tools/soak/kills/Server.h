#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Tavrelo::Soak {

// The game server, in a process of its own: the phone's disk and its kills are not the server's.
class Server {
public:
    // Serves from that folder, its clock stopped at that time, on that port or, with 0, a free one. Throws
    // when it does not come up.
    Server(const std::filesystem::path& program, const std::filesystem::path& folder, const std::string& now,
           int port = 0);
    // Stops it as its operator would.
    ~Server();

    const std::string& Url() const { return m_url; }
    int Port() const;

private:
    pid_t m_pid = -1;
    std::string m_url;
};

} // namespace Tavrelo::Soak
