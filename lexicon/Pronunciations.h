#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lettrix::lexicon {

// Where Debian's pocketsphinx-en-us installs the CMU pronouncing dictionary.
std::filesystem::path defaultPronunciationFile();

struct PronunciationsRead;

// The CMU pronouncing dictionary's words and their sounds: a line is a word
// (a second and later pronunciation written word(2), word(3)) and its
// phonemes, "sale S EY L". Stress marks, where a copy has them, are dropped,
// so that words sound alike when their phonemes are the same.
class Pronunciations {
  public:
    // `wanted`, when given, keeps only the entries of those words and of
    // the words that sound like one of them: one pass for their sounds, one
    // for the words of those sounds, far quicker than the whole table.
    static PronunciationsRead read(const std::filesystem::path& file,
                                   const std::vector<std::string>* wanted = nullptr);
    // The dictionary in a text of its format, for tests and the fuzz target.
    static Pronunciations parse(std::string_view text,
                                const std::vector<std::string>* wanted = nullptr);

    // The word's pronunciations, each its phonemes joined by blanks.
    std::vector<std::string> of(std::string_view word) const;
    // The other words with a pronunciation in common with `word`, in the
    // dictionary's order; none for a word it lacks.
    std::vector<std::string> homophones(std::string_view word) const;
    bool contains(std::string_view word) const { return sounds_.contains(std::string(word)); }
    std::size_t size() const noexcept { return sounds_.size(); }

  private:
    void add(std::string word, std::string phonemes);

    std::unordered_map<std::string, std::vector<std::string>> sounds_;
    std::unordered_map<std::string, std::vector<std::string>> words_;  // by pronunciation
};

// Either the dictionary or one line saying why it could not be read.
struct PronunciationsRead {
    std::optional<Pronunciations> pronunciations;
    std::string error;

    bool ok() const noexcept { return pronunciations.has_value(); }
};

}  // namespace lettrix::lexicon
