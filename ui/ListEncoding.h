#pragma once

#include <QString>
#include <string_view>

namespace lettrix {
class WordList;
}

namespace lettrix::ui {

// How the words of a list are shown. The engine matches and saves bytes; only
// their display depends on the encoding, decided once for the whole list, so
// that a Latin-1 word that happens to form valid UTF-8 is not shown
// differently from its neighbours.
enum class ListEncoding { Latin1, Utf8 };

// UTF-8 when every word of the list is valid UTF-8 (a list of plain ASCII
// is too); Latin-1, which maps every byte to a character, otherwise.
ListEncoding encodingOf(const WordList& words);

QString decodeListText(std::string_view bytes, ListEncoding encoding);

}  // namespace lettrix::ui
