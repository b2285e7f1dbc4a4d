#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/AnchoredLetter.h"
#include "search/SpelledScan.h"
#include "search/WordScan.h"
#include "text/Language.h"
#include "wordlist/WordBlockReader.h"
#include "wordlist/WordList.h"

namespace lettrix {

// What a query's scan of its source may skip: the words before and after
// the stretch of the list it reads (stretchLetter; 0 for the whole list),
// and, in an English word file's text, the words that lack a run of
// letters every word the query takes holds ("" for none).
struct ScanPlan {
    int stretchLetter = 0;
    std::string requiredRun;
    // And a letter at a fixed place that every word the query takes holds,
    // and the lengths they all lie within.
    AnchoredLetter anchor;
    WordLengths lengths;
    // The letters every word the query takes holds, once or twice, and
    // those none holds, in either case.
    LetterNeeds letters;
    // Whether requiredRun ends every word the query takes: a plain text's
    // places of it that a line end does not follow are passed over.
    bool runEndsWord = false;
};

// What a query reads its words from, each source read once per run: the set
// searched within, the word list from standard input or a pipe (read whole,
// as it can be read only once), or a word file, read block by block. A
// query that needs the whole list at hand (the hooks, an explanation, the
// phrases of an anagram) has it loaded from the same reading.
//
// In a language other than English a word is its spelling and its letters
// (Fold.h): the criteria are asked of the letters, the spelling is found.
// Such a list is held whole as spelled, however many words it has: it is
// ordered by its language's rules, not by bytes, so it has no letter index,
// and its words are not looked up by their letters.
class WordSource {
  public:
    struct Request {
        std::filesystem::path listPath;             // "-" is standard input
        std::optional<std::string> withinPath;      // the set, instead; "-" standard input
        bool wholeList = false;                     // load the whole list too
        bool scanned = true;                        // scan() is asked for
        text::Language language = text::english();  // how the words are spelled
    };

    // Nothing, with `error` set to one line, when the source cannot be read.
    static std::optional<WordSource> open(const Request& request, std::istream& in,
                                          std::string& error);

    bool isSet() const noexcept { return withinSet_; }
    // The set searched within; empty for a list.
    const std::vector<std::string>& set() const noexcept { return set_; }
    // The whole list, when it was asked for (a set too has it then: its
    // words' hooks and reversals are words of the list). None in another
    // language than English: views() has its words.
    const WordList* list() const noexcept { return list_ ? &*list_ : nullptr; }
    const text::Language& language() const noexcept { return language_; }
    // The list of another language, when it was asked for whole, as spelled
    // (a set too has it then, as list() is had).
    const std::vector<std::string>& spelledList() const noexcept { return spelled_; }
    // How the words held whole (the set, or the list of another language)
    // are encoded: UTF-8 when every one is, Latin-1 otherwise.
    text::Encoding encoding() const noexcept { return encoding_; }
    // Every word the source holds, in order: the set's, or the list's.
    std::vector<std::string_view> views() const;
    // "the word list" or "the set of --within", as explanations name it.
    std::string name() const { return withinSet_ ? "the set of --within" : "the word list"; }

    // Passes `found` the words `accept(spelling, letters)` takes, in the
    // order a GO run over the loaded list finds them, each valid only during
    // the call. False, with error(), when the list could not be read to its
    // end; the warnings of the scan (words past the capacity, disorder) are
    // added to warnings().
    template <typename Accept, typename Found>
    bool scan(const ScanPlan& plan, const Accept& accept, Found&& found) {
        if (!language_.english()) return scanSpelled(accept, found);
        const auto asWord = [&accept](std::string_view word) __attribute__((always_inline)) {
            return accept(word, word);
        };
        if (withinSet_) {
            for (const std::string& word : set_)
                if (asWord(word)) found(std::string_view(word));
            return true;
        }
        if (text_) {
            warn(scanWordText(*text_, plan.stretchLetter, asWord, found, plan.requiredRun,
                              plan.anchor, plan.lengths, plan.letters, plan.runEndsWord));
            return true;
        }
        StreamedScan scanned;
        if (!scanWordBlocks(file_, plan.stretchLetter, asWord, found, scanned, plan.requiredRun,
                            plan.anchor, plan.lengths, plan.letters, plan.runEndsWord)) {
            error_ = file_.error();
            return false;
        }
        warn(scanned);
        return true;
    }

    const std::string& error() const noexcept { return error_; }
    // Lines to tell the user, without a program name; each said once.
    const std::vector<std::string>& warnings() const noexcept { return warnings_; }
    // Warns, once, that the list is out of order, for a reader of every word.
    void warnOfDisorder();

  private:
    // A list of another language: the letters asked, the spellings found.
    template <typename Accept, typename Found>
    bool scanSpelled(const Accept& accept, Found& found) {
        if (withinSet_) {
            scanSpelledWords(set_, language_, accept, found);
        } else if (text_) {
            scanSpelledText(*text_, language_, accept, found);
        } else if (!scanSpelledBlocks(file_, language_, accept, found)) {
            error_ = file_.error();
            return false;
        }
        return true;
    }

    void warn(const StreamedScan& scanned);
    std::string listName() const;

    bool withinSet_ = false;
    std::vector<std::string> set_;
    std::optional<std::string> text_;
    std::optional<WordList> list_;
    std::vector<std::string> spelled_;  // the list of another language, whole
    text::Language language_ = text::english();
    text::Encoding encoding_ = text::Encoding::Utf8;
    WordBlockReader file_;
    std::filesystem::path listPath_;
    std::string error_;
    std::vector<std::string> warnings_;
    bool warnedOfCapacity_ = false;
    bool warnedOfDisorder_ = false;
};

}  // namespace lettrix
