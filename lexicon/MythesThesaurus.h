#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::lexicon {

// One term of a thesaurus meaning: a word or phrase, without the notes in
// brackets after it ("(ugs.)"), and whether the thesaurus marks it as a
// broader term of the entry (German's "(Oberbegriff)").
struct ThesaurusTerm {
    std::string text;
    bool broader = false;
};

// The LibreOffice thesaurus of a language (Debian's mythes-fr, -de, -es,
// -it), read from its .dat file at run time: an encoding line ("UTF-8" or
// "ISO8859-1"), then entries of a "word|N" line and N meaning lines
// "(part of speech)|term|term...". A Latin-1 file is read into UTF-8, the
// encoding of the lists. A damaged entry (a count past the end, a line
// without fields) is read as far as it goes and never past the file.
class MythesThesaurus {
  public:
    // The thesaurus at `base` + ".dat"; nothing, with `error` set, when it
    // cannot be read.
    static std::optional<MythesThesaurus> open(const std::filesystem::path& base,
                                               std::string& error);
    // The same from the bytes of a .dat file.
    static MythesThesaurus fromText(std::string text);

    // The terms of every meaning of the entry `word` (as the thesaurus
    // files it: lower case), in the order given; empty when there is none.
    std::vector<ThesaurusTerm> termsOf(std::string_view word) const;

    // Calls `visit(head, terms)` for every entry, in file order.
    template <typename Visit>
    void forEachEntry(Visit&& visit) const {
        for (const Entry& entry : entries_)
            visit(entry.head, termsIn(entry));
    }

    std::size_t entryCount() const noexcept { return entries_.size(); }

  private:
    struct Entry {
        std::string_view head;
        std::string_view meanings;  // the meaning lines, line ends included
    };
    std::vector<ThesaurusTerm> termsIn(const Entry& entry) const;

    // On the heap, so that the views into it stay where they are when the
    // thesaurus is moved.
    std::unique_ptr<const std::string> text_;
    std::vector<Entry> entries_;       // in file order
    std::vector<std::size_t> byHead_;  // entries_ positions, ordered by head
};

}  // namespace lettrix::lexicon
