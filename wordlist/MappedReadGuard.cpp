/*
 * Replaces the default end by SIGBUS with a message made in advance and a plain exit.
 */
#include "wordlist/MappedReadGuard.h"

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace lettrix {
namespace {

// Built before the signal can come: a handler may only write and exit.
char gMessage[256];
std::size_t gMessageSize = 0;

extern "C" void onBusError(int) {
    // Both calls are async-signal-safe. Returning instead would run the faulting read again.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, gMessage, gMessageSize);
    ::_exit(2);
}

void buildMessage() noexcept {
    const char* program = program_invocation_short_name;
    constexpr const char* kText = ": the word list was cut short while it was read\n";
    // At most 64 bytes of name and 48 of text make 112, well within the 256 of gMessage.
    const std::size_t programSize = std::min(std::strlen(program), std::size_t{64});
    std::memcpy(gMessage, program, programSize);
    std::memcpy(gMessage + programSize, kText, std::strlen(kText));
    gMessageSize = programSize + std::strlen(kText);
}

}  // namespace

void guardMappedReads() noexcept {
    // The static's initialiser runs once, even with several threads calling, and fills the message
    // before the handler can need it.
    static const bool installed = [] {
        buildMessage();
        struct sigaction action {};
        action.sa_handler = onBusError;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    (void)installed;
}

}  // namespace lettrix
