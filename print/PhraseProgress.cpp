/*
 * Shows a search's progress and turns Ctrl+C into a request to stop. The constructor installs a
 * signal handler that only raises a flag; the search calls the object regularly and ends when it
 * returns false. The destructor puts the earlier handler back and erases the line.
 */
#include "print/PhraseProgress.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>

namespace lettrix::print {
namespace {

volatile std::sig_atomic_t interrupted = 0;
// One saved action for the whole process, so only one object should live at a time.
struct sigaction previous {};

extern "C" void onInterrupt(int) {
    interrupted = 1;
}

constexpr auto kQuiet = std::chrono::seconds(1);          // no line for a short search
constexpr auto kRedraw = std::chrono::milliseconds(200);  // and no flicker for a long one

}  // namespace

PhraseProgress::PhraseProgress(std::ostream& err, std::string voice)
    : err_(err),
      voice_(std::move(voice)),
      terminal_(::isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()) {
    // Cleared before the handler is installed, so that an interrupt of an earlier search does not
    // stop this one.
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previous);
}

PhraseProgress::~PhraseProgress() {
    ::sigaction(SIGINT, &previous, nullptr);
    if (shown_) err_ << "\r\033[K" << std::flush;
}

bool PhraseProgress::operator()(double share) {
    // Tested before the terminal, so Ctrl+C works with redirected errors too.
    if (interrupted) return false;
    if (!terminal_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kQuiet || (shown_ && now - shownAt_ < kRedraw)) return true;
    shown_ = true;
    shownAt_ = now;
    // Drawn over the line before it.
    err_ << '\r' << voice_ << "searching, " << static_cast<int>(share * 100)
         << "% done (Ctrl+C stops and prints what was found)" << std::flush;
    return true;
}

}  // namespace lettrix::print
