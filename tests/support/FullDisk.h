#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Tavrelo {

// While it lives, a write of the process past the first `room` bytes of a file fails, as it would on a full
// disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 1) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        m_signal = signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

} // namespace Tavrelo
