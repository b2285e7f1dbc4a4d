#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::lexicon {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

struct PartDefinitions {
    PartOfSpeech part;
    std::vector<std::string> glosses;  // in WordNet's sense order, most frequent first
};

// One synset: its part of speech (adjective satellites count as adjectives)
// and its byte offset in that part's data file.
struct SynsetId {
    PartOfSpeech part = PartOfSpeech::Noun;
    std::uint64_t offset = 0;
    auto operator<=>(const SynsetId&) const = default;
};

// How a synset is linked to another, by WordNet's pointer symbols. Symbols
// this program has no use for are not kept.
enum class Link {
    Broader,   // @ @i: a hypernym (the synset is a kind, or an instance, of it)
    Narrower,  // ~ ~i: a hyponym
    PartOf,    // #m #s #p: a holonym (the synset is a member, substance or part of it)
    HasPart,   // %m %s %p: a meronym
    Similar,   // & $: similar to, verb group
    AlsoSee,   // ^
    Derived,   // + \ < = : derivationally related, pertainym, participle, attribute
    Antonym,   // !
};

struct SynsetLink {
    Link link;
    SynsetId target;
};

struct Synset {
    SynsetId id;
    std::vector<std::string> words;  // lemmas as written in the file, underscores for blanks
    std::vector<SynsetLink> links;
    std::string definition;  // the gloss without its examples
};

class WordNet;

struct WordNetOpen {
    std::unique_ptr<WordNet> wordnet;  // null on error
    std::string error;
};

// $WNSEARCHDIR when set (WordNet's own variable), else /usr/share/wordnet.
std::filesystem::path defaultWordNetDirectory();

// Definitions from a WordNet 3.0 database: the sorted index.* files, the
// data.* files read at each synset's byte offset, and the *.exc exception
// lists. The index and exception files are read into memory once, when
// opened; a lookup is a few binary searches there and one read of each record
// it needs from a data file. A truncated or garbled file, even one cut short
// while it is open, gives fewer or no glosses, never a crash.
class WordNet {
  public:
    // Opens the database files in `directory`. Never throws: a missing
    // index or data file comes back as an error naming it.
    // RecordByRecord reads each record a lookup needs when it needs it, the
    // cheapest for a few lookups; Whole copies the data files into memory at
    // once (about 22 MB), the cheapest for a search that reads hundreds.
    enum class Reading { RecordByRecord, Whole };
    static WordNetOpen open(const std::filesystem::path& directory = defaultWordNetDirectory(),
                            Reading reading = Reading::RecordByRecord);

    ~WordNet();
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    // Parts in the order noun, verb, adjective, adverb; each with at most
    // maxSenses glosses, for the word itself or, where the word is not in
    // that part's index, its base form found by WordNet's morphology
    // (exception lists, then detachment rules): cats->cat, ran->run,
    // geese->goose. Empty when WordNet has nothing. Changes nothing but the
    // warning flag, so several threads may call it at once.
    std::vector<PartDefinitions> define(std::string_view word, std::size_t maxSenses = 1) const;

    // The synsets of a word in every part, parts in the order above and each
    // in sense order, found as define() finds them (base forms included).
    std::vector<SynsetId> senses(std::string_view word) const;

    // The same, except that a word that is itself a lemma of some part is
    // not cut down by the detachment rules in the others ("settler" is no
    // form of "settle", nor "number" of "numb"); the exception lists, which
    // name real forms, still count ("thinner" is a form of "thin").
    std::vector<SynsetId> sensesAsListed(std::string_view word) const;

    // The synsets of a word in one part only, in sense order, found as
    // senses() finds them there (the word, else its base forms by that
    // part's exception list and detachment rules): a few lookups, where
    // senses() makes them in every part.
    std::vector<SynsetId> sensesIn(PartOfSpeech part, std::string_view word) const;

    // The parts whose index has the word itself as a lemma.
    std::vector<PartOfSpeech> partsListing(std::string_view word) const;
    // Whether that part's index has the word itself as a lemma.
    bool lists(PartOfSpeech part, std::string_view word) const;

    // The lemmas of every part's index that the word or its base forms are:
    // "cats" gives "cat"; "axes" gives "axe" and "axis". Case folded,
    // blanks as underscores.
    std::vector<std::string> baseForms(std::string_view word) const;

    // The record of a synset, or nothing when the data file holds no valid
    // record there.
    std::optional<Synset> synset(SynsetId id) const;

    // Calls `visit` with every lemma of every part's index, in file order.
    void forEachLemma(const std::function<void(PartOfSpeech, std::string_view)>& visit) const;

    // Calls `visit` with every line of every part's exception list: an
    // irregular form and one base form of it ("geese", "goose"); a form
    // with several bases is visited once for each.
    void forEachException(const std::function<void(PartOfSpeech, std::string_view form,
                                                   std::string_view base)>& visit) const;

    // Calls `visit` with every valid record of every data file, in the part
    // order above and file order: a pass over the whole database, for
    // building an index of it.
    void forEachSynset(const std::function<void(const Synset&)>& visit) const;

    // The folder the database was opened from.
    const std::filesystem::path& directory() const noexcept;

    // The sizes the data files had when opened, in the part order above:
    // what a precomputed index of this database was made from.
    std::vector<std::uintmax_t> dataSizes() const;

    // A warning, once: when an index file was found cut short or out of
    // order on opening, a line naming it; else the first time a lookup met
    // an index line that points at no valid record (random bytes, a file of
    // another version, a data file cut short), a line naming the folder;
    // every other call returns an empty string.
    std::string takeWarning() const;

  private:
    struct Files;
    explicit WordNet(std::unique_ptr<Files> files);

    std::string record(SynsetId id) const;
    void noteBadRecord() const noexcept;

    std::unique_ptr<Files> files_;
    mutable std::atomic<int> warning_{0};  // 0 none, 1 to tell, 2 told
};

}  // namespace lettrix::lexicon
