#include "soak/attacks/Wire.h"

#include "engine/core/Strings.h"
#include "soak/attacks/AttackCase.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

using Seconds = std::chrono::duration<double>;

int Milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

} // namespace

Answer PostForm(int port, const std::string& path, const httplib::Params& fields, const std::string& token,
                double seconds) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::duration_cast<std::chrono::microseconds>(Seconds(seconds)));
    client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(Seconds(seconds)));
    client.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(Seconds(seconds)));
    httplib::Headers headers{{"language", "en"}};
    if (!token.empty()) {
        headers.emplace("token", token);
    }
    const auto started = std::chrono::steady_clock::now();
    const httplib::Result result = client.Post(("/v1" + path).c_str(), headers, fields);
    Answer answer{.seconds = Seconds(std::chrono::steady_clock::now() - started).count()};
    if (result) {
        answer.status = result->status;
        answer.envelope = nlohmann::json::parse(result->body, nullptr, false);
    }
    return answer;
}

nlohmann::json DataOf(const Answer& answer, std::string_view asked) {
    if (answer.status == 0) {
        throw AttackFault(fmt::format("{} was not answered within {:.1f} s", asked, answer.seconds));
    }
    if (!answer.envelope.is_object() || answer.envelope.value("isSuccess", false) != true) {
        throw AttackFault(fmt::format("{} was refused ({}): {}", asked, answer.status,
                                      answer.envelope.dump().substr(0, 300)));
    }
    return answer.envelope.value("data", nlohmann::json::object());
}

Player LogIn(int port, const std::string& deviceId) {
    const nlohmann::json data =
        DataOf(PostForm(port, "/member/login",
                        {{"deviceId", deviceId}, {"manufacturer", "soak"}, {"uuid", deviceId}}),
               "a login");
    return {.id = data["member"].value("id", ""),
            .shortId = data["member"].value("shortId", ""),
            .token = data.value("token", "")};
}

RawConnection::RawConnection(int port) {
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_socket < 0 || connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        throw AttackFault(fmt::format("the server does not take a connection on port {}", port));
    }
    const int yes = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
}

RawConnection::~RawConnection() {
    close(m_socket);
}

bool RawConnection::Send(std::string_view bytes, double seconds) {
    while (!bytes.empty()) {
        pollfd watched{.fd = m_socket, .events = POLLOUT};
        if (poll(&watched, 1, Milliseconds(seconds)) <= 0 || (watched.revents & (POLLERR | POLLHUP))) {
            return false;
        }
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
    return true;
}

bool RawConnection::Readable(double seconds) const {
    pollfd watched{.fd = m_socket, .events = POLLIN};
    return poll(&watched, 1, Milliseconds(seconds)) > 0;
}

std::string RawConnection::ReceiveAll(double seconds) {
    const auto until = std::chrono::steady_clock::now() + Seconds(seconds);
    std::string received;
    char buffer[16384];
    while (Readable(Seconds(until - std::chrono::steady_clock::now()).count())) {
        const ssize_t read = recv(m_socket, buffer, sizeof(buffer), 0);
        if (read <= 0) {
            break;
        }
        received.append(buffer, read);
    }
    return received;
}

int StatusOf(std::string_view answer) {
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12) {
        return 0;
    }
    return ParseInt(std::string(answer.substr(9, 3))).value_or(0);
}

double PeakMemoryMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return ParseInt64(Trim(line.substr(6, line.find(" kB") - 6))).value_or(0) / 1024.0;
        }
    }
    throw AttackFault(fmt::format("the memory of process {} cannot be read", process));
}

httplib::Params Signed(int port, const std::string& accountId, const std::string& key,
                       const std::string& purpose, const std::string& deviceId, std::int64_t secondsAway,
                       const std::string& service) {
    // The time at which the round's servers stand still.
    constexpr std::int64_t SERVER_SECONDS = 1741780800;
    const AccountClaim claim{purpose,
                             service,
                             accountId,
                             deviceId,
                             SERVER_SECONDS + secondsAway,
                             fmt::format("http://127.0.0.1:{}", port),
                             "china"};
    return {{"service", service},
            {"accountId", accountId},
            {"deviceId", deviceId},
            {"accountKey", Crypto::ToHex(Crypto::Ed25519PublicKey(key))},
            {"proofTime", std::to_string(claim.unixSeconds)},
            {"accountProof", Crypto::ToHex(Crypto::SignEd25519(key, claim.Statement()))},
            {"proofServer", claim.server},
            {"proofEdition", claim.edition}};
}

Player BoundOwner(int port, const HeldAccount& account) {
    const Player owner = LogIn(port, "owner");
    DataOf(PostForm(port, "/member/update",
                    {{"forced", "True"}, {"gameData", R"({"FileVersion": 9, "userName": "Nimbus"})"}},
                    owner.token),
           "the owner's backup");
    constexpr const char* CONNECT = "/account/connect";
    DataOf(
        PostForm(port, CONNECT, Signed(port, account.id, account.privateKey, CONNECT, "owner"), owner.token),
        "the owner's proven account");
    return owner;
}

} // namespace Tavrelo::Soak
