#include "base/signal_cleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace quorvex {
namespace {

// A forecast writes its --csv and --html, the window a page while a save runs: a few at once at most.
constexpr std::size_t slotCount = 16;

enum SlotState : int { Free, Filling, Noted, Removing };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX] = {};
};

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

std::array<Slot, slotCount> slots;

constexpr std::array handledSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeNotedTemporaries(int signal) {
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        // Claimed first, so a writer finishing in another thread cannot reuse the slot while it is read.
        int noted = Noted;
        if (slot.state.compare_exchange_strong(noted, Removing)) {
            ::unlink(slot.path);
        }
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    errno = savedErrno;
    // Blocked while the handler runs; delivered, with its default action, as soon as it returns.
    ::raise(signal);
}

} // namespace

void removeTemporariesOnSignals() {
    for (const int signal : handledSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = removeNotedTemporaries;
        sigemptyset(&handler.sa_mask);
        for (const int other : handledSignals) {
            sigaddset(&handler.sa_mask, other);
        }
        ::sigaction(signal, &handler, nullptr);
    }
}

int noteTemporary(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) {
        return -1;
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        int free = Free;
        if (slots[index].state.compare_exchange_strong(free, Filling)) {
            std::memcpy(slots[index].path, path, length + 1);
            slots[index].state.store(Noted);
            return static_cast<int>(index);
        }
    }
    return -1;
}

void forgetTemporary(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) {
        return;
    }
    // A slot the handler has claimed stays claimed: the program is ending.
    int noted = Noted;
    slots[static_cast<std::size_t>(slot)].state.compare_exchange_strong(noted, Free);
}

} // namespace quorvex
