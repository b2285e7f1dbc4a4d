/*
 * Shows how far a long phrase search has come and turns Ctrl+C into an early stop: the constructor
 * installs a SIGINT handler that only sets a flag, a progress call returns false once that flag is
 * set, and the destructor puts the earlier handler back. Flag and saved handler are shared by the
 * whole process, so two objects must not overlap in time.
 */
#include "cli/PhraseProgress.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "cli/Output.h"

namespace lettrix::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction previous {};

extern "C" void onInterrupt(int) {
    interrupted = 1;
}

constexpr auto kQuiet = std::chrono::seconds(1);          // no line for a short search
constexpr auto kRedraw = std::chrono::milliseconds(200);  // and no flicker for a long one

}  // namespace

PhraseProgress::PhraseProgress(std::ostream& err)
    : err_(err), terminal_(::isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previous);
}

PhraseProgress::~PhraseProgress() {
    ::sigaction(SIGINT, &previous, nullptr);
    if (shown_) clearProgress(err_);
}

bool PhraseProgress::operator()(double share) {
    // Tested before the terminal check, so Ctrl+C also works when standard error is redirected.
    if (interrupted) return false;
    if (!terminal_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kQuiet || (shown_ && now - shownAt_ < kRedraw)) return true;
    shown_ = true;
    shownAt_ = now;
    showProgress(err_, "searching, " + std::to_string(static_cast<int>(share * 100)) +
                           "% done (Ctrl+C stops and prints what was found)");
    return true;
}

}  // namespace lettrix::cli
