#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace lettrix::ui {

// Writes `words` to the file at `path`, each ended by LF. The words go to a
// temporary file beside the target, which replaces it only once every byte
// is on disk, so a failed save (no room, no permission) leaves the old file
// as it was and no half-written one. Returns the reason of a failure, or an
// empty text on success.
QString saveWords(const QString& path, const std::vector<std::string_view>& words);

}  // namespace lettrix::ui
