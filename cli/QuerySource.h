#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FindArguments.h"
#include "FindCommand.h"
#include "SpelledScan.h"
#include "WordBlockReader.h"
#include "WordScan.h"

namespace lettrix::cli {

// What a query scans: the set of --within, the word list read from
// standard input (--words -), or the word file, read block by block.
class QuerySource {
  public:
    // Opens the source the arguments name; nothing, after one line on
    // `streams.err`, when it cannot be read.
    static std::optional<QuerySource> open(const FindArguments& arguments,
                                           const std::filesystem::path& programDirectory,
                                           FindStreams streams);

    // Passes `found` the words `accept` takes, in the order a run over the
    // loaded list finds them, each valid only during the call: the words,
    // their order and the capacity warning are those of a GO run. False,
    // after one line on `err`, when the list could not be read to its end.
    template <typename Accept, typename Found>
    bool scan(int stretchLetter, const Accept& accept, Found&& found, std::ostream& err) {
        if (!language_.english()) return scanSpelled(accept, found, err);
        if (withinSet_) {
            for (const std::string& word : set_)
                if (accept(word)) found(std::string_view(word));
            return true;
        }
        if (listText_) {
            warn(scanWordText(*listText_, stretchLetter, accept, found), err);
            return true;
        }
        StreamedScan scanned;
        if (!scanWordBlocks(file_, stretchLetter, accept, found, scanned)) {
            err << "lettrix-find: " << file_.error() << '\n';
            return false;
        }
        warn(scanned, err);
        return true;
    }

  private:
    // A list of another language: its words' letters are asked, their
    // spellings found (SpelledScan).
    template <typename Accept, typename Found>
    bool scanSpelled(const Accept& accept, Found& found, std::ostream& err) {
        if (withinSet_) {
            scanSpelledWords(set_, language_, accept, found);
        } else if (listText_) {
            scanSpelledText(*listText_, language_, accept, found);
        } else if (!scanSpelledBlocks(file_, language_, accept, found)) {
            err << "lettrix-find: " << file_.error() << '\n';
            return false;
        }
        return true;
    }

    // The warnings of a scan of the list: words past the capacity, disorder.
    void warn(const StreamedScan& scanned, std::ostream& err) const;

    bool withinSet_ = false;
    std::vector<std::string> set_;
    std::optional<std::string> listText_;
    WordBlockReader file_;
    std::filesystem::path listPath_;
    text::Language language_;
};

}  // namespace lettrix::cli
