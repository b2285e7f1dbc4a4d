/*
 * Escapes byte by byte, so a UTF-8 letter comes out as one \xNN for each of its bytes.
 */
#include "query/Quoted.h"

#include <cstdio>

namespace lettrix::query {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // A signed char 0xE9 would reach %02x as ffffffe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace lettrix::query
