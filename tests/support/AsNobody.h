#pragma once

// Root reads and writes files whatever their permissions say, so a test of
// an unreadable file or a read-only folder proves nothing when the tests run
// as root, as they do in CI. Such a test runs its check in a child process
// that has given up root for the unprivileged user 65534 ("nobody").
//
// Plain POSIX, for the engine tests and the window tests alike.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lettrix::testing {

inline constexpr uid_t kNobody = 65534;

// Exit statuses of a child that never reached the check.
inline constexpr int kCannotDropRoot = 125;
inline constexpr int kCannotStart = 126;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// The supplementary groups go first and the user id last: once the user id
// is no longer root, the group ids cannot be changed any more.
inline bool dropRootForNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody && ::getegid() == kNobody;
}

inline int exitStatusOf(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `check` in a forked child as nobody and returns its exit status (the
// value `check` returns), kCannotDropRoot, or -1 when there was no child or
// it died of a signal. Only for a single-threaded caller: the child goes on
// running the caller's code.
inline int runAsNobody(const std::function<int()>& check) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // _exit: the child must not run the destructors of the parent's objects,
    // which would remove the parent's temporary files.
    if (child == 0) ::_exit(dropRootForNobody() ? check() : kCannotDropRoot);
    return exitStatusOf(child);
}

// Starts `program` with `arguments` as nobody and returns its exit status,
// kCannotDropRoot, kCannotStart, or -1 as above. Safe from a threaded
// caller: between fork and exec the child makes no allocation.
inline int execAsNobody(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!dropRootForNobody()) ::_exit(kCannotDropRoot);
        // The caller's folder may be closed to nobody; "/" never is.
        if (::chdir("/") != 0) ::_exit(kCannotStart);
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    return exitStatusOf(child);
}

// What a status from the functions above means, for a failure message.
inline std::string describeNobodyStatus(int status) {
    switch (status) {
        case kCannotDropRoot:
            return "the child could not change to user and group 65534";
        case kCannotStart:
            return "the child could not start the test program as user 65534";
        case -1:
            return "the child did not end normally";
        default:
            return "the check failed as user 65534 (status " + std::to_string(status) +
                   "; its output is above)";
    }
}

}  // namespace lettrix::testing
