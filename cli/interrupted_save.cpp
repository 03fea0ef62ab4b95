#include "interrupted_save.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace tallamor {
namespace {

volatile std::sig_atomic_t g_armed = 0;
char g_temporary[PATH_MAX];

extern "C" void RemoveTemporaryThenEnd(int signal) {
    if (g_armed) ::unlink(g_temporary);
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // held until this handler returns, then ends the process
}

}  // namespace

RemoveTemporaryOnSignal::RemoveTemporaryOnSignal() {
    sigset_t signals;
    ::sigemptyset(&signals);
    for (int signal : kSignals) ::sigaddset(&signals, signal);
    ::sigprocmask(SIG_BLOCK, &signals, &previousMask_);

    struct sigaction action {};
    action.sa_handler = RemoveTemporaryThenEnd;
    action.sa_mask = signals;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous_[i]);
        // A signal ignored on purpose (nohup, a background job) stays ignored.
        if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
}

RemoveTemporaryOnSignal::~RemoveTemporaryOnSignal() {
    g_armed = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
}

TemporaryFileWatch RemoveTemporaryOnSignal::Watch() {
    return [this](const std::filesystem::path& temporary) {
        g_armed = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        const std::string& path = temporary.native();
        // A longer path cannot have been created; the signals then only end the process.
        if (!path.empty() && path.size() < sizeof g_temporary) {
            std::memcpy(g_temporary, path.c_str(), path.size() + 1);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            g_armed = 1;
        }
        ::sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
    };
}

}  // namespace tallamor
