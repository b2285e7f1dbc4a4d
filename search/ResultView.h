#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The results box of the main window: one word a line.
class ResultView {
  public:
    virtual ~ResultView() = default;

    virtual void hide() = 0;
    virtual void show() = 0;
    virtual void clear() = 0;
    virtual void appendLine(std::string_view line) = 0;
    // Replaces the content by the lines of a plain text file (CR LF or LF).
    // Returns false, leaving the view empty, when the file cannot be read.
    virtual bool loadFile(const std::filesystem::path& file) = 0;
    // Replaces the content by the first `count` entries of `lines`.
    virtual void setLines(const std::vector<std::string>& lines, int count) = 0;
};

}  // namespace lettrix
