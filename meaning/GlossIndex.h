#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/RecordFile.h"
#include "lexicon/SortedLines.h"
#include "lexicon/WordNet.h"

namespace lettrix::meaning {

// Which synsets' definitions use a word. Each word of a definition is filed
// under its base forms ("cats" under cat), so a lookup by base form finds
// every inflection. A posting marks whether the word is among the first
// words of the definition, where a definition names what the thing is
// ("a large body of water...").
struct GlossPosting {
    lexicon::SynsetId synset;
    bool leading = false;
};

// The index of a whole WordNet's definitions: 47,000 terms for the real
// database. Building it reads every record (a second or so), so the build of
// this program makes it once, as a file installed beside the programs. A
// loaded file keeps only its directory of terms in memory (about 1 MB) and
// reads a term's postings with one read when they are looked up: the postings
// of a common word run to tens of kilobytes, which a search over the lines
// of the file would read again and again. A file made from other data files
// than the database opened (another version, or another folder) is refused,
// so offsets can never point at the wrong records.
class GlossIndex {
  public:
    static GlossIndex build(const lexicon::WordNet& wordnet);

    // The index saved in `file`, when it was made from exactly the data
    // files `wordnet` has open; otherwise nothing.
    static std::optional<GlossIndex> load(const std::filesystem::path& file,
                                          const lexicon::WordNet& wordnet);
    // The same, and `damaged` set when the file was made from this database
    // but does not hold together (its directory and postings disagree).
    static std::optional<GlossIndex> load(const std::filesystem::path& file,
                                          const lexicon::WordNet& wordnet, bool& damaged);

    // Whether a lookup met a postings line that is not whole (the file was
    // changed or cut short after it was loaded, or within a line): that
    // term then gave nothing.
    bool damaged() const noexcept;
    // Marks the index damaged: a posting named a synset the database lacks.
    void noteDamage() const noexcept;

    // A header line naming the data files' sizes; a line with the size of
    // the directory; the directory, sorted lines "term start length"; then
    // the postings, each term's as one line of fields: the part letter
    // (upper case for a leading word) and the offset.
    void save(std::ostream& out) const;

    // The postings of a term (a base form, lower case), in index order.
    std::vector<GlossPosting> postings(std::string_view term) const;

    GlossIndex(GlossIndex&&) noexcept = default;
    GlossIndex& operator=(GlossIndex&&) noexcept = default;

  private:
    GlossIndex() = default;
    std::string postingsText(std::string_view term) const;

    void adoptDirectory(std::string bytes);

    std::string header_;
    // On the heap, so that a move leaves directory_'s view of it valid.
    std::unique_ptr<std::string> directoryBytes_;
    lexicon::SortedLines directory_;
    // A built index holds its postings in memory; a loaded one reads them
    // from its file, from postingsStart_ on.
    std::string postings_;
    lexicon::RecordFile file_;
    std::uint64_t postingsStart_ = 0;
    bool inFile_ = false;
    std::unique_ptr<std::atomic<bool>> damaged_ = std::make_unique<std::atomic<bool>>(false);
};

}  // namespace lettrix::meaning
