#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "RecordFile.h"
#include "SortedLines.h"
#include "WordNet.h"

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
// this program makes it once, as a file installed beside the programs; a
// loaded file is searched in place, reading only the lines looked up. A file made from other data
// files than the database opened (another version, or another folder) is refused, so offsets can
// never point at the wrong records.
class GlossIndex {
  public:
    static GlossIndex build(const lexicon::WordNet& wordnet);

    // The index saved in `file`, when it was made from exactly the data
    // files `wordnet` has open; otherwise nothing.
    static std::optional<GlossIndex> load(const std::filesystem::path& file,
                                          const lexicon::WordNet& wordnet);

    // Sorted lines: a header naming the data files' sizes, then
    // "term posting...", a posting being the part letter (upper case for a
    // leading word) and the offset.
    void save(std::ostream& out) const;

    // The postings of a term (a base form, lower case), in index order.
    std::vector<GlossPosting> postings(std::string_view term) const;

    GlossIndex(GlossIndex&&) noexcept = default;
    GlossIndex& operator=(GlossIndex&&) noexcept = default;

  private:
    GlossIndex() = default;
    void adopt(std::string bytes);

    // A built index is held in memory; a loaded one stays in its file.
    std::string bytes_;
    lexicon::SortedLines lines_;
    lexicon::RecordFile file_;
    std::uint64_t bodyStart_ = 0;
    bool inFile_ = false;
};

}  // namespace lettrix::meaning
