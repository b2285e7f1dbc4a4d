/*
 * Collects a stream into one string in 64 KiB pieces, dropping it all once it exceeds the limit.
 */
#include "StreamText.h"

namespace lettrix::cli {

StreamTextRead readStreamText(std::istream& in, std::size_t maxBytes) {
    StreamTextRead read;
    char buffer[1 << 16];
    // The last, short read sets the stream's fail state, yet gcount() still tells how many bytes
    // arrived.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        read.text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (read.text.size() > maxBytes) {
            read.text.clear();
            read.error =
                "it is too large (at most " + std::to_string(maxBytes) + " bytes are read)";
            return read;
        }
    }
    if (in.bad()) read.error = "read error";
    return read;
}

}  // namespace lettrix::cli
