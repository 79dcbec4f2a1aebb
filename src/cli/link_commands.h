#pragma once

#include <QStringList>

// tessaro-cli read and write: the window's exchanges with the cutter, for scripts.
int ReadCommand(const QStringList &args);
int WriteCommand(const QStringList &args);
