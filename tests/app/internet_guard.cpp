/*
 * On x86-64 Linux, makes the kernel refuse new IPv4 and IPv6 sockets and counts the refusals.
 * Install puts a signal handler in place and then a seccomp filter; each trapped socket call lands
 * in the handler, which raises the shared atomic counter that Tries reads. On other processors
 * InstallFilter only reports failure.
 */
#include "internet_guard.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace InternetGuard {
namespace {

/// A signal handler can reach nothing else.
std::atomic<int> s_Tries = 0;

#if defined(__x86_64__)

/// The kernel stops a refused call with this signal; the handler counts it and makes the call fail.
void OnRefusedCall(int /*signal*/, siginfo_t* /*info*/, void* context) {
    s_Tries.fetch_add(1);
    // The kernel skipped the trapped call, so the register that carries its result is filled in
    // here; libc turns the negative value into -1 with errno set to EACCES.
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = -EACCES;
}

bool InstallFilter() {
    struct sigaction action = {};
    action.sa_sigaction = OnRefusedCall;
    action.sa_flags = SA_SIGINFO;
    // The handler must stand before the filter does: an unhandled SIGSYS ends the process.
    if (sigaction(SIGSYS, &action, nullptr) != 0) {
        return false;
    }
    // socket(AF_INET or AF_INET6, ...) traps; every other call passes.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    const sock_fprog program = {.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
    // Without privileges the kernel takes a filter only after no-new-privileges is set. TSYNC puts
    // the filter on threads already running too.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0;
}

#else

bool InstallFilter() {
    return false;
}

#endif

} // namespace

bool Install() {
    constexpr int FILTERING = 2;
    // A process already in filter mode is left as it is, so calling again stacks no second filter.
    return prctl(PR_GET_SECCOMP) == FILTERING || InstallFilter();
}

int Tries() {
    return s_Tries.load();
}

} // namespace InternetGuard
