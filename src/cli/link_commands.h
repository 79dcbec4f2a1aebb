#pragma once

#include <QStringList>

// tessaro-cli read and write: the window's exchanges with the cutter, for scripts.
int readCommand(const QStringList &args);
int writeCommand(const QStringList &args);
