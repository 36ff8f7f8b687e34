#pragma once

#include <sys/resource.h>

#include <csignal>

/// No file can grow by a single byte while it lives, as on a full disk.
class WithFullDisk {
public:
    WithFullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Kept);
        m_KeptHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 0, .rlim_max = m_Kept.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    WithFullDisk(const WithFullDisk&) = delete;
    WithFullDisk& operator=(const WithFullDisk&) = delete;
    ~WithFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Kept);
        std::signal(SIGXFSZ, m_KeptHandler);
    }

private:
    rlimit m_Kept{};
    void (*m_KeptHandler)(int) = nullptr;
};
