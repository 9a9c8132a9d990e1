#pragma once

#include "engine/core/AccountClaim.h"
#include "engine/core/Crypto.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Tavrelo::Soak {

// An answer of the server: status 0 when none came in time.
struct Answer {
    int status = 0;
    nlohmann::json envelope;
    double seconds = 0;
};

// A player as the server's login answered.
struct Player {
    std::string id;
    std::string shortId;
    std::string token;
};

// A POST of form fields to "/v1" plus the path, as the game sends it.
Answer PostForm(int port, const std::string& path, const httplib::Params& fields,
                const std::string& token = {}, double seconds = 10);
// The answer's data; throws AttackFault, naming what was asked, unless the envelope tells of success.
nlohmann::json DataOf(const Answer& answer, std::string_view asked);
// Logs in as the phone with that device id, a new player the first time.
Player LogIn(int port, const std::string& deviceId);

// An account of the sign-in service, whose key the case holds.
struct HeldAccount {
    std::string privateKey = Crypto::RandomBytes(Crypto::KEY_BYTES);
    std::string id = AccountIdOfKey("taptap-Alder", Crypto::Ed25519PublicKey(privateKey));
};
// The fields of a proof of the account for that purpose and phone, at the server on that port, made as the
// case likes.
httplib::Params Signed(int port, const std::string& accountId, const std::string& key,
                       const std::string& purpose, const std::string& deviceId, std::int64_t secondsAway = 0,
                       const std::string& service = "TapTap");
// The phone "owner", whose garden is backed up and bound to the account with a true proof.
Player BoundOwner(int port, const HeldAccount& account);

// A connection that a case writes to byte by byte as it likes.
class RawConnection {
public:
    explicit RawConnection(int port);
    RawConnection(const RawConnection&) = delete;
    ~RawConnection();

    // False once the server has closed the connection or stopped reading it for that long.
    bool Send(std::string_view bytes, double seconds = 10);
    // Whether the server has answered or closed, within that long.
    bool Readable(double seconds) const;
    // What the server sends until it closes, or until that long has passed.
    std::string ReceiveAll(double seconds);

private:
    int m_socket = -1;
};

// The status of an HTTP answer's first line, or 0.
int StatusOf(std::string_view answer);
// The highest resident memory that the process has had, in megabytes.
double PeakMemoryMegabytes(pid_t process);

} // namespace Tavrelo::Soak
