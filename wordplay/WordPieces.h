#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "query/NamedFilter.h"

namespace lettrix::wordplay {

// What a charade or a container is built of: the words of a list (of two
// letters or more: a single letter counts only as an abbreviation) and the
// abbreviations cryptics use.
class WordPieces {
  public:
    explicit WordPieces(const std::vector<std::string_view>& words);

    bool isPiece(std::string_view letters) const;

  private:
    std::unordered_set<std::string> words_;
};

// A word split into two or three pieces: "sun+flower". The split with the
// fewest pieces, the shortest piece longest, when there are several.
std::optional<std::string> charadeOf(std::string_view letters, const WordPieces& pieces);

// A word as one piece inside another: "w(ash)ed". The one with the longest
// inner piece when there are several.
std::optional<std::string> containerOf(std::string_view letters, const WordPieces& pieces);

// --charade: the words that split into pieces, shown as the split.
class CharadeFilter : public query::NamedFilter {
  public:
    explicit CharadeFilter(const WordPieces& pieces) : pieces_(pieces) {}

    std::string name() const override { return "--charade"; }
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;

  private:
    const WordPieces& pieces_;
};

// --container: the words made of one piece inside another.
class ContainerFilter : public query::NamedFilter {
  public:
    explicit ContainerFilter(const WordPieces& pieces) : pieces_(pieces) {}

    std::string name() const override { return "--container"; }
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;

  private:
    const WordPieces& pieces_;
};

}  // namespace lettrix::wordplay
