#pragma once

#include <QApplication>
#include <memory>

namespace lettrix::app {

// The application object, connected to the display. Where no display can be
// reached (none is set, or the one set does not answer), the toolkit would
// print its own lines and abort; instead the program says so in one line on
// standard error and ends with status 1. The toolkit's other messages of
// this start pass through as they come.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

}  // namespace lettrix::app
