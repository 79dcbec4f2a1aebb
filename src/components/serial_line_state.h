#pragma once

#include <optional>

#include <termios.h>

#include "components/serial_port_component.h"

// The terminal settings open() applies for a component's properties.
struct LineState {
    termios settings{};
    // A speed termios has no constant for (14400 or 56000 bits per second), set on its own
    // after the settings; 0 when the settings carry the speed.
    unsigned otherSpeed = 0;
};

// Built from zero: raw bytes, receiver on, modem status ignored, DTR dropped on close, the
// line settings and flow control of `comm`, XON 17 and XOFF 19. std::nullopt for what the line
// cannot do: 1.5 stop bits with more than five data bits, two stop bits with five.
std::optional<LineState> lineStateOf(const SerialPortComponent &comm);
