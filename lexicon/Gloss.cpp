#include "lexicon/Gloss.h"

namespace lettrix::lexicon {
namespace {

std::string_view trim(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Where the first quoted example starts: a quote at the start of the gloss
// or right after a semicolon and spaces. Quotes inside the definition
// (`the "a" in "cat"`) are left alone.
std::size_t examplesStart(std::string_view gloss) noexcept {
    for (std::size_t i = 0; i < gloss.size(); ++i) {
        if (gloss[i] != '"') continue;
        std::size_t before = i;
        while (before > 0 && gloss[before - 1] == ' ')
            --before;
        if (before == 0 || gloss[before - 1] == ';') return before == 0 ? 0 : before - 1;
    }
    return gloss.size();
}

}  // namespace

std::string_view glossDefinition(std::string_view gloss) noexcept {
    gloss = trim(gloss);
    gloss = gloss.substr(0, examplesStart(gloss));
    while (!gloss.empty() && (gloss.back() == ';' || gloss.back() == ' '))
        gloss.remove_suffix(1);
    return trim(gloss);
}

bool isRecordAt(std::string_view line, std::uint64_t offset) noexcept {
    // The line names its own offset first; anything else means the index
    // pointed into the middle of a line or at another file's layout.
    std::uint64_t named = 0;
    std::size_t digits = 0;
    while (digits < line.size() && digits < 12 && line[digits] >= '0' && line[digits] <= '9') {
        named = named * 10 + static_cast<std::uint64_t>(line[digits] - '0');
        ++digits;
    }
    return digits > 0 && named == offset && digits < line.size() && line[digits] == ' ';
}

std::string_view recordGloss(std::string_view line, std::uint64_t offset) noexcept {
    if (!isRecordAt(line, offset)) return {};
    const auto bar = line.find(" | ");
    if (bar == std::string_view::npos) return {};
    return line.substr(bar + 3);
}

std::string_view synsetGloss(std::string_view dataFile, std::uint64_t offset) noexcept {
    if (offset >= dataFile.size()) return {};
    std::string_view line = dataFile.substr(offset);
    return recordGloss(line.substr(0, line.find('\n')), offset);
}

}  // namespace lettrix::lexicon
