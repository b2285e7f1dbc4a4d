#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FindArguments.h"
#include "FindCommand.h"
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
    // `required`: a run every word `accept` takes holds, or "".
    template <typename Accept, typename Found>
    bool scan(int stretchLetter, const Accept& accept, Found&& found, std::ostream& err,
              std::string_view required = {}) {
        if (withinSet_) {
            for (const std::string& word : set_)
                if (accept(word)) found(std::string_view(word));
            return true;
        }
        if (listText_) {
            warn(scanWordText(*listText_, stretchLetter, accept, found, required), err);
            return true;
        }
        StreamedScan scanned;
        if (!scanWordBlocks(file_, stretchLetter, accept, found, scanned, required)) {
            err << "lettrix-find: " << file_.error() << '\n';
            return false;
        }
        warn(scanned, err);
        return true;
    }

  private:
    // The warnings of a scan of the list: words past the capacity, disorder.
    void warn(const StreamedScan& scanned, std::ostream& err) const;

    bool withinSet_ = false;
    std::vector<std::string> set_;
    std::optional<std::string> listText_;
    WordBlockReader file_;
    std::filesystem::path listPath_;
};

}  // namespace lettrix::cli
