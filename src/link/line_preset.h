#pragma once

#include <optional>

#include <termios.h>

#include <QString>

#include "serial_settings.h"

// Why the serial port cannot run at `rate` bits per second, with the rates it takes; empty
// when it can (the system's standard rates, 50 to 4000000).
QString baudRateProblem(qint32 rate);

// `current` with the line settings of `serial`: raw bytes, receiver on, modem status ignored,
// the speed, word, parity, stop bits and flow control. std::nullopt for a speed termios has
// no constant for.
std::optional<termios> lineSettingsFor(const SerialSettings &serial, termios current);

// Gives the device open at `fd` (our claim on it, PortLock) the line settings before the port
// opens it. The port puts back on closing what it found on opening; found like this, the line
// keeps our settings when it closes, so nothing that is still on its way can go out at another
// speed. Best effort: a setting the device refuses is reported by the port itself.
void presetLine(int fd, const SerialSettings &serial);
