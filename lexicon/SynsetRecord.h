#pragma once

#include <optional>
#include <string_view>

#include "lexicon/WordNet.h"

namespace lettrix::lexicon {

// Reads one data-file record, the line at `id.offset` of its part's file:
//   offset lex_filenum ss_type w_cnt word lex_id... p_cnt
//   [ptr_symbol offset pos source/target]... [frames] | gloss
// Nothing when the line is not the record at that offset or its counts
// overrun it; pointers of unknown kinds or parts are skipped.
std::optional<Synset> parseSynsetRecord(std::string_view line, SynsetId id);

}  // namespace lettrix::lexicon
