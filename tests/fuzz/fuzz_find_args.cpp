// Arbitrary bytes as the command line of lettrix-find: NUL bytes separate
// the arguments. Parsing must never throw or crash, and what it accepts must
// be what the window itself could hold; every pattern and set of letters it
// accepts must compile, and matching words with them must not crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/FindArguments.h"
#include "query/Pattern.h"
#include "query/QueryFilter.h"
#include "text/Fold.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (size == 0) args.clear();

    const lettrix::cli::FindArgumentsResult result = lettrix::cli::parseFindArguments(args);
    if (!result.ok()) return 0;
    const lettrix::cli::FindArguments& a = result.arguments;
    // --help and --version answer at once: what follows them, and the
    // query's rules joined once every argument is read, are never built.
    if (a.mode == lettrix::cli::FindMode::Help || a.mode == lettrix::cli::FindMode::Version)
        return 0;
    for (int k = 0; k < lettrix::kSlotCount; ++k) {
        const std::string& text = a.slots[static_cast<std::size_t>(k)].letterText;
        // The slot grid holds one upper-case letter or a single blank.
        if (!text.empty() &&
            !(text.size() == 1 && (text == " " || (text[0] >= 'A' && text[0] <= 'Z'))))
            std::abort();
        if (!a.slotGiven[static_cast<std::size_t>(k)] && !text.empty()) std::abort();
        // The window's check boxes keep the relative lock apart from the others.
        const lettrix::SlotEntry& slot = a.slots[static_cast<std::size_t>(k)];
        if (slot.relativeLockFlag && (slot.notFlag || slot.positionLockFlag)) std::abort();
    }
    if (a.withinPath.has_value() != a.options.searchWithinSet) std::abort();

    // Beyond the grid: what was accepted compiles, and any of it is a criterion.
    lettrix::query::QueryFilter filter;
    for (const std::string& text : a.patterns) {
        lettrix::query::PatternCompile compile = lettrix::query::Pattern::compile(
            lettrix::text::lettersOf(text, a.language), {a.language.vowels, a.language.consonants});
        if (!compile.ok()) std::abort();
        filter.add(std::move(*compile.pattern));
    }
    for (const lettrix::cli::TileArgument& tiles : a.tiles) {
        lettrix::query::TilesParse parse =
            lettrix::query::LetterTiles::parseTyped(tiles.rule, tiles.letters, a.language);
        if (!parse.ok()) std::abort();
        filter.add(std::move(*parse.tiles));
    }
    const std::optional<int> level = a.query.commonLimit();
    if (level && (*level < 0 || *level > 1000)) std::abort();
    if ((!a.patterns.empty() || !a.tiles.empty() || level) && !a.hasCriterion()) std::abort();
    // The arguments themselves make awkward words: any byte, any length.
    for (const std::string& word : args)
        (void)filter.matches(word),
            (void)a.query.matches(word, [](std::string_view) { return 50; });
    for (const char* word : {"", "a", "tree", "Straße", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
        (void)filter.matches(word);
    return 0;
}
