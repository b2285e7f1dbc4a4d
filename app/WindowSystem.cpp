/*
 * Builds the QApplication with the toolkit's messages caught on the way. holdMessage stores each
 * one in held; a fatal one ends the process with a single line, whose reason whyNoDisplay draws
 * from the environment. Otherwise openWindowSystem puts the previous handler back and replays the
 * stored messages to it.
 */
#include "app/WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lettrix::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// The toolkit's messages while the application object is built: a failure
// to reach the display comes as several warnings and then a fatal message,
// which only then tells that the warnings were about it.
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string whyNoDisplay() {
    const std::string platform = variable("QT_QPA_PLATFORM");
    // rfind at position 0 tests for a prefix, so xcb and wayland-egl go on to the display
    // variables, while offscreen is named here.
    if (!platform.empty() && platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0)
        return "the window system QT_QPA_PLATFORM=" + platform + " cannot be started";
    const std::string x = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty())
        return "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    std::string shown = x.empty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + x;
    return "the display cannot be reached (" + shown + ")";
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lettrix: cannot open the window: %s\n", whyNoDisplay().c_str());
        std::fflush(stderr);
        // Qt aborts once a fatal handler returns, so the process must end here. _Exit runs no
        // destructors, and the held warnings are dropped.
        std::_Exit(1);
    }
    held.push_back({type, context.category ? context.category : "", text});
}

void passOnHeldMessages() {
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous) previous(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Put back before the replay, so that a message logged during it does not grow held while it
    // is walked.
    qInstallMessageHandler(previous);
    passOnHeldMessages();
    return application;
}

}  // namespace lettrix::app
