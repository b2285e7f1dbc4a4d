#include "wordplay/ClueSolver.h"

#include <algorithm>
#include <unordered_map>

#include "wordplay/ClueReadings.h"

namespace lettrix::wordplay {
namespace {

// The longest definition end tried.
constexpr std::size_t kLongestDefinition = 4;
// How much the definition end meaning the answer weighs against the share
// of the clue the wordplay uses: a reading that uses every word and whose
// definition names the answer outright scores the most.
constexpr double kDefinitionWeight = 2.0;
constexpr double kRelatedAtAll = 0.75;
// A reading an indicator signals is worth more than a charade, which needs none.
constexpr double kIndicatedBonus = 0.3;
// The answers asked whether they mean the definition, the other way round.
constexpr std::size_t kAnswersAskedBack = 12;

// Common words first among readings alike: levels run 10 to 100.
double levelPenalty(const ClueSources& sources, const std::string& word) {
    return sources.levelOf ? static_cast<double>(sources.levelOf(word)) / 1000.0 : 0.0;
}

std::string shownRun(const std::vector<ClueWord>& words, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i) {
        if (i > first) text.push_back(' ');
        text += words[i].shown;
    }
    return text;
}

// How well the definition end means the word: 0 unrelated, up to 1 the
// closest word the search by meaning finds for it.
double definitionScore(const meaning::RelatedWords& related, const std::string& word) {
    const auto found = related.find(word);
    if (found == related.end()) return 0.0;
    double best = 0.0;
    for (const auto& [key, relatedness] : related)
        best = std::max(best, relatedness.score);
    return best > 0 ? kRelatedAtAll + (1.0 - kRelatedAtAll) * found->second.score / best
                    : kRelatedAtAll;
}

// The share of the wordplay part a reading uses; link words it leaves
// alone count half, and whole the one that joins the wordplay to the
// definition ("for" in "... we hear, for a bargain event").
double coverage(const Reading& reading, const std::vector<ClueWord>& part, std::size_t junction) {
    double used = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (i < 64 && (reading.used & (WordMask{1} << i)))
            used += 1.0;
        else if (isLinkWord(part[i].letters))
            used += i == junction ? 1.0 : 0.5;
    }
    return used / static_cast<double>(part.size());
}

// A definition end and the wordplay part the rest of the clue is.
struct Split {
    std::size_t defFirst;
    std::size_t defEnd;
    std::size_t partFirst;
    std::size_t partEnd;
};

std::vector<Split> splitsOf(std::size_t count) {
    std::vector<Split> splits;
    for (std::size_t n = 1; n <= kLongestDefinition && n < count; ++n) {
        splits.push_back({0, n, n, count});
        splits.push_back({count - n, count, 0, count - n});
    }
    return splits;
}

}  // namespace

bool clueHasIndicator(std::string_view clue, IndicatorKind kind, const IndicatorLists& lists) {
    const std::vector<ClueWord> words = clueWordsOf(clue);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (lists.find(kind, words[i].letters)) return true;
        if (i + 1 < words.size() && lists.find(kind, words[i].letters + " " + words[i + 1].letters))
            return true;
    }
    return false;
}

std::string ClueAnswer::reading() const {
    return wordplay + "; definition '" + definition + "'";
}

namespace {

// The pronunciations a clue with a homophone indicator needs: those of its
// words and of every piece they stand for.
std::optional<lexicon::Pronunciations> soundsFor(const std::vector<ClueWord>& words,
                                                 const ClueSources& sources, PieceBox& box) {
    if (!sources.pronounce) return std::nullopt;
    bool asked = false;
    for (std::size_t i = 0; i < words.size() && !asked; ++i)
        asked = sources.indicators.find(IndicatorKind::Homophone, words[i].letters) ||
                (i + 1 < words.size() &&
                 sources.indicators.find(IndicatorKind::Homophone,
                                         words[i].letters + " " + words[i + 1].letters));
    if (!asked) return std::nullopt;
    std::vector<std::string> wanted;
    for (const ClueWord& word : words)
        for (const Piece& piece : box.piecesOf(word))
            wanted.push_back(piece.letters);
    return sources.pronounce(wanted);
}

// Whether the answer's own relations reach a content word of the
// definition: the search by meaning asked the other way round, for the
// few answers at the top, as a definition is often broader than the answer.
bool answerMeansDefinition(const std::string& answer, const std::string& definition,
                           PieceBox& box) {
    const meaning::RelatedWords& related = box.related(answer);
    for (const ClueWord& word : clueWordsOf(definition))
        if (!isLinkWord(word.letters) && related.contains(word.letters)) return true;
    return false;
}

}  // namespace

std::vector<ClueAnswer> solveClue(std::string_view clue, const ClueSources& sources) {
    const std::vector<ClueWord> words = clueWordsOf(clue);
    PieceBox box(sources.related);
    const std::optional<lexicon::Pronunciations> sounds = soundsFor(words, sources, box);
    std::unordered_map<std::string, ClueAnswer> best;
    for (const Split& split : splitsOf(words.size())) {
        const std::vector<ClueWord> part(
            words.begin() + static_cast<std::ptrdiff_t>(split.partFirst),
            words.begin() + static_cast<std::ptrdiff_t>(split.partEnd));
        const std::vector<Reading> readings =
            readWordplay(part, sources, box, sounds ? &*sounds : nullptr);
        if (readings.empty()) continue;
        const std::string definition = shownRun(words, split.defFirst, split.defEnd);
        std::string defLetters;
        for (std::size_t i = split.defFirst; i < split.defEnd; ++i)
            defLetters += words[i].letters;
        const meaning::RelatedWords& related = box.related(definition);
        const std::size_t junction = split.defFirst == 0 ? 0 : part.size() - 1;
        for (const Reading& reading : readings) {
            const double meant =
                reading.answer == defLetters ? 1.0 : definitionScore(related, reading.answer);
            const double score = kDefinitionWeight * meant + coverage(reading, part, junction) +
                                 (reading.indicated ? kIndicatedBonus : 0.0) -
                                 levelPenalty(sources, reading.answer);
            ClueAnswer& answer = best[reading.answer];
            if (answer.word.empty() || score > answer.score)
                answer = {reading.answer, reading.text, definition, score};
        }
    }
    std::vector<ClueAnswer> answers;
    answers.reserve(best.size());
    for (auto& [word, answer] : best)
        answers.push_back(std::move(answer));
    const auto byScore = [](const ClueAnswer& a, const ClueAnswer& b) {
        return a.score != b.score ? a.score > b.score : a.word < b.word;
    };
    std::sort(answers.begin(), answers.end(), byScore);
    // The top answers whose definition end the search did not relate to
    // them, asked the other way round.
    for (std::size_t i = 0; i < answers.size() && i < kAnswersAskedBack; ++i)
        if (answers[i].score < kDefinitionWeight * kRelatedAtAll &&
            answerMeansDefinition(answers[i].word, answers[i].definition, box))
            answers[i].score += kDefinitionWeight * kRelatedAtAll;
    std::stable_sort(answers.begin(), answers.end(), byScore);
    return answers;
}

}  // namespace lettrix::wordplay
