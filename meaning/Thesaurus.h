#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lettrix::meaning {

// Where Debian's libaiksaurus-1.2-data installs its thesaurus.
std::filesystem::path defaultThesaurusDirectory();

struct ThesaurusLoad;

// A thesaurus in the two files of libaiksaurus's data, read whole at run
// time from the installed package (its licence keeps it out of this
// program). words.dat lists the terms in order of their letters, case
// folded, each as its text (blanks written ':'), a NUL, then the numbers of
// its meanings, two bytes each, high byte first, ended by FF FF.
// meanings.dat lists the meanings in number order, each as the numbers of
// its terms the same way: the two that name it, then all of its terms in
// number order. Every number is checked when the files are read: a damaged
// file is refused whole, by name.
class Thesaurus {
  public:
    static ThesaurusLoad load(const std::filesystem::path& directory);

    // The same from the files' bytes, `damage` naming what is wrong.
    static std::optional<Thesaurus> parse(std::string words, std::string meanings,
                                          std::string& damage);

    // The terms that share a meaning with `word` (lower case, blanks
    // between words), closest first, each with its closeness in (0, 1]: a
    // term that names a meaning, or shares several, or shares a small one,
    // is closer. Terms as written (lower case, blanks), `word` not among
    // them.
    std::vector<std::pair<std::string, double>> related(std::string_view word) const;

    // Whether `word` (as related() takes it) is a term.
    bool has(std::string_view word) const { return termOf(word).has_value(); }

    std::size_t size() const noexcept { return terms_.size(); }

  private:
    Thesaurus() = default;
    std::optional<std::uint32_t> termOf(std::string_view word) const;  // the first
    std::string_view textOf(std::uint32_t term) const noexcept;
    std::vector<std::uint16_t> numbersAt(const std::string& bytes, std::size_t at) const;

    std::string words_, meanings_;
    struct Term {
        std::uint32_t text;     // where its text starts in words_
        std::uint32_t length;   // of its text
        std::uint32_t numbers;  // where its meanings' numbers start
    };
    std::vector<Term> terms_;
    std::vector<std::uint32_t> meaningStarts_;  // in meanings_
};

struct ThesaurusLoad {
    std::optional<Thesaurus> thesaurus;  // none when missing or damaged
    std::string damage;                  // names the damaged file; empty otherwise
};

}  // namespace lettrix::meaning
