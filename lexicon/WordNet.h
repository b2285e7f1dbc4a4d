#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::lexicon {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

struct PartDefinitions {
    PartOfSpeech part;
    std::vector<std::string> glosses;  // in WordNet's sense order, most frequent first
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
// lists. The files are mapped into memory once, when opened; a lookup is a
// few binary searches and reads no file. A truncated or garbled file gives
// fewer or no glosses, never a crash.
class WordNet {
  public:
    // Opens the database files in `directory`. Never throws: a missing
    // index or data file comes back as an error naming it.
    static WordNetOpen open(const std::filesystem::path& directory = defaultWordNetDirectory());

    ~WordNet();
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    // Parts in the order noun, verb, adjective, adverb; each with at most
    // maxSenses glosses, for the word itself or, where the word is not in
    // that part's index, its base form found by WordNet's morphology
    // (exception lists, then detachment rules): cats->cat, ran->run,
    // geese->goose. Empty when WordNet has nothing. Reads only memory that
    // never changes, so several threads may call it at once.
    std::vector<PartDefinitions> define(std::string_view word, std::size_t maxSenses = 1) const;

  private:
    struct Files;
    explicit WordNet(std::unique_ptr<Files> files);

    std::unique_ptr<Files> files_;
};

}  // namespace lettrix::lexicon
