/*
 * Builds two in-memory tables from the text of a pronouncing dictionary: folded word to phoneme
 * strings, and phoneme string back to words. read() checks the file and hands its text to parse(),
 * which walks the lines with forEachEntry() and stores through add(). Lookups fold their word as
 * the entries were folded, and homophones() goes through both tables in turn. That relies on add()
 * being the one writer, so that a sound found in one table is a key of the other.
 */
#include "lexicon/Pronunciations.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_set>

#include "text/Letter.h"

namespace lettrix::lexicon {
namespace {

// The dictionary is about 3 MB; a file many times that is not one.
constexpr std::uintmax_t kMostBytes = 64u * 1024u * 1024u;

constexpr auto folded = text::lowerCased;

// "word(2)" is the word's second pronunciation.
std::string_view headword(std::string_view field) {
    // A parenthesis at the very start is part of the word itself, so "(x)" stays whole while
    // "read(2)" gives "read".
    const std::size_t paren = field.find('(');
    if (paren != std::string_view::npos && paren > 0 && field.back() == ')')
        return field.substr(0, paren);
    return field;
}

// The phonemes without stress digits (AH0 is AH), one blank apart.
std::string phonemesOf(std::string_view rest) {
    std::string phonemes;
    // A blank is held back until another phoneme character follows, so runs and blanks at either
    // end leave nothing: " S  EY1 L " becomes "S EY L".
    bool gap = false;
    for (const char c : rest) {
        if (c == ' ' || c == '\t') {
            gap = !phonemes.empty();
            continue;
        }
        if (c >= '0' && c <= '9') continue;
        if (gap) phonemes.push_back(' ');
        gap = false;
        phonemes.push_back(c);
    }
    return phonemes;
}

}  // namespace

std::filesystem::path defaultPronunciationFile() {
    return "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";
}

void Pronunciations::add(std::string word, std::string phonemes) {
    std::vector<std::string>& known = sounds_[word];
    // A repeated pronunciation stops before words_ is touched, so a word stands once under each of
    // its sounds.
    if (std::find(known.begin(), known.end(), phonemes) != known.end()) return;
    // Copied here, because the next line moves the string into the key of words_.
    known.push_back(phonemes);
    words_[std::move(phonemes)].push_back(std::move(word));
}

template <typename Visit>
void forEachEntry(std::string_view text, Visit&& visit) {
    // One buffer serves all lines: a visitor that keeps the word must copy it.
    std::string word;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack its line end; without the min the view would be moved one past
        // its end.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t blank = line.find_first_of(" \t");
        // A comment, a blank line or a word with no sounds says nothing.
        if (blank == std::string_view::npos || blank == 0 || line.starts_with(";;;")) continue;
        word.assign(headword(line.substr(0, blank)));
        std::transform(word.begin(), word.end(), word.begin(), folded);
        visit(word, line.substr(blank));
    }
}

Pronunciations Pronunciations::parse(std::string_view text,
                                     const std::vector<std::string>* wanted) {
    Pronunciations dictionary;
    const auto addEntry = [&dictionary](const std::string& word, std::string_view rest) {
        if (std::string phonemes = phonemesOf(rest); !phonemes.empty())
            dictionary.add(word, std::move(phonemes));
    };
    if (!wanted) {
        forEachEntry(text, addEntry);
        return dictionary;
    }
    // These are compared with folded entries, so the wanted words must come in lower case.
    const std::unordered_set<std::string> words(wanted->begin(), wanted->end());
    std::unordered_set<std::string> sounds;
    forEachEntry(text, [&](const std::string& word, std::string_view rest) {
        if (words.contains(word))
            if (std::string phonemes = phonemesOf(rest); !phonemes.empty()) sounds.insert(phonemes);
    });
    // With "sale" wanted, the first pass gave "S EY L" and this one keeps "sale" and "sail". A
    // word kept for its sound alone has just the pronunciations it shares with a wanted word.
    // Empty sounds never entered the set, so they need no check here.
    forEachEntry(text, [&](const std::string& word, std::string_view rest) {
        // Only a line whose sounds could be wanted is read closely.
        if (std::string phonemes = phonemesOf(rest); sounds.contains(phonemes))
            dictionary.add(word, std::move(phonemes));
    });
    return dictionary;
}

PronunciationsRead Pronunciations::read(const std::filesystem::path& file,
                                        const std::vector<std::string>* wanted) {
    // Appends, not a + chain on a literal: gcc 12 warns of an overlap that
    // cannot happen in that form.
    std::string name(1, '"');
    name.append(file.string()).push_back('"');
    std::error_code error;
    // The size is asked before anything is read, so an oversized file is refused without being
    // loaded.
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, "cannot read " + name + ": " + error.message()};
    if (bytes > kMostBytes)
        return {std::nullopt, name + " is too large to be a pronouncing dictionary"};
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return {std::nullopt, "cannot read " + name};
    if (text.find('\0') != std::string::npos) return {std::nullopt, name + " is not a text file"};
    // A text without a single entry still counts as read: the result is an empty dictionary, not
    // an error.
    return {parse(text, wanted), {}};
}

std::vector<std::string> Pronunciations::of(std::string_view word) const {
    std::string key(word);
    std::transform(key.begin(), key.end(), key.begin(), folded);
    const auto found = sounds_.find(key);
    return found == sounds_.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> Pronunciations::homophones(std::string_view word) const {
    std::string key(word);
    std::transform(key.begin(), key.end(), key.begin(), folded);
    std::vector<std::string> alike;
    // at() finds each of these sounds, since add() put them in both tables. Two words may share
    // several sounds, hence the search in `alike` before a word is added.
    for (const std::string& phonemes : of(key))
        for (const std::string& other : words_.at(phonemes))
            if (other != key && std::find(alike.begin(), alike.end(), other) == alike.end())
                alike.push_back(other);
    return alike;
}

}  // namespace lettrix::lexicon
