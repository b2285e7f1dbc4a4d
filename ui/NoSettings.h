#pragma once

namespace lettrix::ui {

// The program keeps no settings, but Qt's own file dialog stores its history
// and last folder in the user's settings whenever it closes. This points the
// user-scope settings of the whole process at a folder that cannot exist, so
// that every such write fails quietly and nothing is read from, or left in,
// the user's configuration.
void keepNoSettings();

}  // namespace lettrix::ui
