#pragma once

#include <optional>
#include <string>

// The serial line's settings as the program set them on its side of the pseudo-terminal. On
// Linux the termios calls on the master side act on the slave's settings, which are the
// program's.
struct LineSettings {
    unsigned baud = 0;
    char parity = 'N';   // N, E, O, M (mark) or S (space)
    int dataBits = 8;
    int stopBits = 1;
    std::string flow;    // N, H (RTS/CTS), S (XON/XOFF both ways), HS; Si or So for one way

    bool operator==(const LineSettings &) const = default;
};

// The settings of the terminal `fd`; none when they cannot be read.
std::optional<LineSettings> readLineSettings(int fd);

// Whether this system's pseudo-terminals keep the parity and data bits a program sets. Linux
// forces 8 data bits without parity on them, so those two cannot be seen there. Tried once,
// on a pseudo-terminal of its own.
bool pseudoTerminalKeepsFraming();

// "19200,E,7,2,H"; parity and data bits as "-" when they cannot be seen.
std::string describeLine(const LineSettings &settings, bool framingVisible);
