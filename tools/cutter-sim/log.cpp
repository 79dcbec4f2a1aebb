/*
 * Writes diagnostics to standard error, each line flushed at once, and turns raw bytes into
 * quoted, escaped text for those messages.
 */
#include "log.h"

#include <cstdio>

void logLine(std::string_view message)
{
    std::fprintf(stderr, "cutter-sim: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

std::string printable(QByteArrayView bytes, qsizetype limit)
{
    std::string out = "\"";
    for (const char c : bytes.first(std::min(bytes.size(), limit))) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c >= ' ' && c <= '~') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
        }
    }
    // The "..." goes after the closing quote, so with the default limit of 60, a 100-byte input
    // shows 60 escaped bytes, then the quote and the dots.
    out += bytes.size() > limit ? "\"..." : "\"";
    return out;
}
