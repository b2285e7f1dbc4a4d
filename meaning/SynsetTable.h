#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "lexicon/RecordFile.h"
#include "lexicon/WordNet.h"

namespace lettrix::meaning {

// The lemmas and links of every synset of a WordNet, without definitions:
// all a search by meaning needs of a record. A search reaches a couple of
// thousand synsets, and reading each record from the data files costs a
// system call; this table holds them all in about 5 MB, read at once. The
// build makes it, as a file installed beside the programs, from the
// database installed on the build machine; a file made from other data
// files than the database opened is refused, so its offsets can never point
// at the wrong records.
class SynsetTable {
  public:
    // Nothing when a data file is too large for the table's 27-bit offsets
    // (WordNet 3.0's largest is 15 MB).
    static std::optional<SynsetTable> build(const lexicon::WordNet& wordnet);

    // The table saved in `file`, when it was made from exactly the data
    // files `wordnet` has open and is whole; otherwise nothing.
    static std::optional<SynsetTable> load(const std::filesystem::path& file,
                                           const lexicon::WordNet& wordnet);
    // The same, and `damaged` set when the file was made from this database
    // but its tables do not hold together (cut short, or bytes changed).
    static std::optional<SynsetTable> load(const std::filesystem::path& file,
                                           const lexicon::WordNet& wordnet, bool& damaged);

    // A header line naming the data files' sizes, then the table in
    // little-endian 32-bit numbers (see SynsetTable.cpp).
    void save(std::ostream& out) const;

    // The synset's lemmas (as the data file writes them) and links, its
    // definition left empty; nothing when the table has no such synset.
    std::optional<lexicon::Synset> synset(lexicon::SynsetId id) const;

    // Whether the table has the synset: every synset of its database has
    // one, so an id it lacks names no record.
    bool contains(lexicon::SynsetId id) const noexcept { return rowOf(id).has_value(); }

    std::size_t size() const noexcept { return synsets_; }

    // Calls `visit` with every lemma of the table once, as the data files
    // write it.
    void forEachLemma(const std::function<void(std::string_view)>& visit) const;

    // Whether a synset read had a link to no synset of the table or a lemma
    // longer than any (a damaged file): that synset was not given.
    bool damaged() const noexcept;

  private:
    SynsetTable() = default;
    bool adopt();  // checks bytes_ from body_ on and finds its sections
    bool rowsAreWhole() const noexcept;
    bool wordsAreWhole() const noexcept;
    static lexicon::SynsetId target(std::uint32_t link) noexcept;
    std::optional<std::uint32_t> rowOf(lexicon::SynsetId id) const noexcept;
    std::uint32_t number(std::size_t index) const noexcept;
    std::optional<std::string_view> lemma(std::uint32_t start) const noexcept;

    lexicon::FileBytes bytes_;
    std::size_t body_ = 0;  // where the numbers start, past the header
    std::uint32_t synsets_ = 0, words_ = 0, links_ = 0, poolBytes_ = 0;
    std::uint32_t partStarts_[5] = {};
    std::unique_ptr<std::atomic<bool>> damaged_ = std::make_unique<std::atomic<bool>>(false);
    std::size_t rowsAt_ = 0, wordsAt_ = 0, linksAt_ = 0, poolAt_ = 0;  // in numbers, pool in bytes
};

}  // namespace lettrix::meaning
