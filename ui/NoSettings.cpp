#include "ui/NoSettings.h"

#include <QSettings>
#include <QString>

namespace lettrix::ui {

void keepNoSettings() {
    // A folder inside a device file: no user, root included, can create it,
    // so the settings files beneath it are never written.
    const QString nowhere = QStringLiteral("/dev/null/lettrix-keeps-no-settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

}  // namespace lettrix::ui
