// Bodies larger than the server takes, framed by their length, in chunks or compressed, with no token.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include <functional>
#include <thread>

#include <fmt/format.h>
#include <zlib.h>

namespace Tavrelo::Soak {
namespace {

constexpr size_t LIMIT_BYTES = 4 << 20;
constexpr double MEMORY_LIMIT_MB = 64;
constexpr size_t CHUNK_BYTES = 64 << 10;

// The crash report is the one body that the game sends as JSON rather than as a form.
std::string RequestHead(std::string_view path, std::string_view framing) {
    const char* type = path == "/errorlog/submit" ? "application/json" : "application/x-www-form-urlencoded";
    return fmt::format("POST /v1{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\n{}\r\n\r\n", path, type,
                       framing);
}

// Sends from that many connections at once, each as `send` does for its number, while the server's peak
// memory is held to the limit and kept as the figure; gives each sender's answer.
std::vector<int> Flood(AttackRound& round, const ServerProcess& server, int connections,
                       const std::string& figure, std::string_view bodies,
                       const std::function<int(int sender)>& send) {
    std::vector<int> statuses(connections);
    std::vector<std::thread> senders;
    for (int sender = 0; sender < connections; ++sender) {
        senders.emplace_back([&, sender] { statuses[sender] = send(sender); });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    const double peak = PeakMemoryMegabytes(server.Id());
    round.Figure(figure, peak);
    if (peak >= MEMORY_LIMIT_MB) {
        throw AttackFault(fmt::format("the server's memory rose to {:.0f} MB while {} came", peak, bodies));
    }
    return statuses;
}

// What the server answers to a body of that many bytes in chunks: it may answer before the body ends.
int SendChunked(int port, std::string_view path, size_t bytes) {
    RawConnection connection(port);
    if (!connection.Send(RequestHead(path, "Transfer-Encoding: chunked"))) {
        return 0;
    }
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", CHUNK_BYTES, std::string(CHUNK_BYTES, 'a'));
    bool whole = true;
    for (size_t sent = 0; sent < bytes && whole; sent += CHUNK_BYTES) {
        whole = !connection.Readable(0) && connection.Send(chunk);
    }
    if (whole) {
        connection.Send("0\r\n\r\n");
    }
    return StatusOf(connection.ReceiveAll(10));
}

void ExpectLoginAnswered(int port, std::string_view after) {
    try {
        LogIn(port, "after-" + std::string(after));
    } catch (const AttackFault& fault) {
        throw AttackFault(fmt::format("after {}, {}", after, fault.what()));
    }
}

// A body that its length says is too long is refused before it is read; one a byte too long when it comes.
void PlayOversizedBodies(AttackRound& round) {
    const auto server = round.StartServer("oversized");
    for (const size_t told : {size_t(300) << 20, LIMIT_BYTES + 1}) {
        RawConnection connection(server->Port());
        connection.Send(RequestHead("/member/login", fmt::format("Content-Length: {}", told)));
        const std::string part(std::min(told, LIMIT_BYTES + 1), 'a');
        connection.Send(part, 2);
        const int status = StatusOf(connection.ReceiveAll(10));
        if (status != 413) {
            throw AttackFault(fmt::format("a body of {} bytes by its length was answered {}", told, status));
        }
    }
    ExpectLoginAnswered(server->Port(), "bodies too long by their length");
}

// Chunked bodies far over the limit at once, with the server's peak memory meanwhile; a small chunked body
// is still read.
void PlayChunkedBodies(AttackRound& round) {
    const auto server = round.StartServer("chunked");
    const size_t bytes = round.Full() ? size_t(256) << 20 : size_t(64) << 20;
    const int connections = round.Full() ? 4 : 2;
    const std::vector<int> statuses =
        Flood(round, *server, connections, "chunked_peak_memory_mb", "chunked bodies", [&](int sender) {
            return SendChunked(server->Port(), sender % 2 == 0 ? "/member/login" : "/errorlog/submit", bytes);
        });
    for (int sender = 0; sender < connections; ++sender) {
        if (statuses[sender] != 413) {
            throw AttackFault(
                fmt::format("a chunked body of {} MiB was answered {}", bytes >> 20, statuses[sender]));
        }
    }

    RawConnection small(server->Port());
    const std::string fields = "deviceId=chunked&manufacturer=soak&uuid=chunked";
    small.Send(RequestHead("/member/login", "Transfer-Encoding: chunked") +
               fmt::format("{:x}\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n", 9, fields.substr(0, 9), fields.size() - 9,
                           fields.substr(9)));
    const std::string answer = small.ReceiveAll(10);
    if (StatusOf(answer) != 200 || answer.find("\"token\"") == std::string::npos) {
        throw AttackFault("a small chunked login was not answered with a token: " + answer.substr(0, 300));
    }
    ExpectLoginAnswered(server->Port(), "chunked bodies too long");
}

// A small gzip body that unpacks to that many bytes of one letter.
std::string Compressed(size_t bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string input(CHUNK_BYTES, 'a');
    std::string output;
    char buffer[CHUNK_BYTES];
    for (size_t left = bytes; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const size_t taken = std::min(left, CHUNK_BYTES);
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(taken);
            left -= taken;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        deflate(&stream, Z_NO_FLUSH);
        output.append(buffer, sizeof(buffer) - stream.avail_out);
    }
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        result = deflate(&stream, Z_FINISH);
        output.append(buffer, sizeof(buffer) - stream.avail_out);
    }
    deflateEnd(&stream);
    return output;
}

// Compressed bodies, small as they come and far over the limit unpacked, at once, with the server's peak
// memory meanwhile; a header that hides its encoding behind a lone line end is refused too.
void PlayCompressedBodies(AttackRound& round) {
    const auto server = round.StartServer("compressed");
    const std::string body = Compressed(round.Full() ? size_t(256) << 20 : size_t(64) << 20);
    const int connections = round.Full() ? 4 : 2;
    const std::vector<int> statuses =
        Flood(round, *server, connections, "compressed_peak_memory_mb", "compressed bodies", [&](int sender) {
            const char* hidden = sender % 2 == 0 ? "" : "X-Note: none\n";
            RawConnection connection(server->Port());
            connection.Send(
                RequestHead("/member/login", fmt::format("{}Content-Encoding: gzip\r\nContent-Length: {}",
                                                         hidden, body.size())) +
                body);
            return StatusOf(connection.ReceiveAll(20));
        });
    for (int sender = 0; sender < connections; ++sender) {
        if (statuses[sender] != 400 && statuses[sender] != 415) {
            throw AttackFault(fmt::format("a compressed body of {} KiB was answered {}", body.size() >> 10,
                                          statuses[sender]));
        }
    }
    ExpectLoginAnswered(server->Port(), "compressed bodies");
}

// A chunked body whose second chunk says it is as long as a count can be, then that many bytes as fast as
// they go: a check of what came plus what is said to come would wrap around and keep them all.
int SendWrappingChunk(int port, std::string_view path, std::string_view sizeLine, size_t bytes) {
    RawConnection connection(port);
    if (!connection.Send(RequestHead(path, "Transfer-Encoding: chunked") + "1\r\na\r\n" +
                         std::string(sizeLine) + "\r\n")) {
        return 0;
    }
    const std::string part(CHUNK_BYTES, 'a');
    for (size_t sent = 0; sent < bytes && !connection.Readable(0) && connection.Send(part, 2);) {
        sent += part.size();
    }
    return StatusOf(connection.ReceiveAll(10));
}

// Chunks whose sizes would wrap the count, with the server's peak memory while their bodies arrive; then
// sizes that a client declares, each at the edge of what a count holds or written to hide it.
void PlayDeclaredSizes(AttackRound& round) {
    const auto server = round.StartServer("declared-sizes");
    const int port = server->Port();
    const size_t bytes = round.Full() ? size_t(256) << 20 : size_t(64) << 20;
    const int connections = round.Full() ? 4 : 2;
    const std::string sizeLines[] = {"ffffffffffffffff", std::string(64, '0') + "ffffffffffffffff;a=b"};
    const std::vector<int> statuses =
        Flood(round, *server, connections, "wrapping_chunk_peak_memory_mb", "chunks that wrap the count",
              [&](int sender) {
                  const char* path = sender % 2 == 0 ? "/member/login" : "/errorlog/submit";
                  return SendWrappingChunk(port, path, sizeLines[sender % 2], bytes);
              });
    for (int sender = 0; sender < connections; ++sender) {
        if (statuses[sender] != 413) {
            throw AttackFault(
                fmt::format("a chunk whose size wraps the count was answered {}", statuses[sender]));
        }
    }

    const std::pair<std::string, std::string> framings[] = {
        {"Content-Length: 18446744073709551615", ""},
        {"Content-Length: 18446744073709551616", ""},
        {"Content-Length: 0000000000000000000000000000000000000000018446744073709551615", ""},
        {"Content-Length: 5, 18446744073709551615", "abcde"},
        {"Transfer-Encoding: chunked", "1\r\na\r\nffffffffffffffff\r\n"},
        {"Transfer-Encoding: chunked", "1\r\na\r\n10000000000000001\r\n"},
        {"Transfer-Encoding: chunked", "1;x=y\r\na\r\nffffffffffffffff;name=\"a;b\"\r\n"},
        {"Transfer-Encoding: chunked", "1\r\na\r\n" + std::string(4096, '0') + "fffffffffffffffe\r\n"},
        {"Transfer-Encoding: chunked", "1\r\na\r\n" + std::string(1 << 20, '0')},
    };
    for (const auto& [framing, start] : framings) {
        RawConnection connection(port);
        connection.Send(RequestHead("/member/login", framing) + start, 2);
        const int status = StatusOf(connection.ReceiveAll(10));
        if (status != 400 && status != 413) {
            throw AttackFault(fmt::format("a request of {} and {} bytes after its head was answered {}",
                                          framing, start.size(), status));
        }
    }
    ExpectLoginAnswered(port, "chunks whose sizes wrap the count");
}

const RegisterAttack oversized("oversized-body", PlayOversizedBodies);
const RegisterAttack declared("declared-sizes", PlayDeclaredSizes);
const RegisterAttack compressed("compressed-body", PlayCompressedBodies);
const RegisterAttack chunked("chunked-body", PlayChunkedBodies);

} // namespace
} // namespace Tavrelo::Soak
