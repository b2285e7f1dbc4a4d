/*
 * Turns glosses grouped by part of speech into one display line: definitionLine takes the first
 * gloss of each part, partLine all glosses of one part, and both get their prefix from partLabel.
 */
#include "lexicon/DefinitionText.h"

namespace lettrix::lexicon {

std::string_view partLabel(PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun:
            return "(n.)";
        case PartOfSpeech::Verb:
            return "(v.)";
        case PartOfSpeech::Adjective:
            return "(adj.)";
        case PartOfSpeech::Adverb:
            return "(adv.)";
    }
    return "";
}

std::string definitionLine(const std::vector<PartDefinitions>& parts) {
    std::string line;
    for (const PartDefinitions& part : parts) {
        // Skipped before the separator is added, so an empty part leaves no stray "; " or bare
        // label and front() always has a gloss to return.
        if (part.glosses.empty()) continue;
        if (!line.empty()) line += "; ";
        line += partLabel(part.part);
        line += ' ';
        line += part.glosses.front();
    }
    return line;
}

std::string partLine(const PartDefinitions& part) {
    std::string line(partLabel(part.part));
    for (std::size_t i = 0; i < part.glosses.size(); ++i) {
        line += i == 0 ? " " : "; ";
        line += part.glosses[i];
    }
    return line;
}

}  // namespace lettrix::lexicon
