#pragma once

#include <string>
#include <string_view>

#include <QByteArrayView>

// One line on standard error, after the program's name.
void logLine(std::string_view message);

// Bytes as a readable quoted string: printable ASCII as it is, CR and LF as \r and \n, every
// other byte as \xNN; longer input is cut to `limit` bytes and marked with "...".
std::string printable(QByteArrayView bytes, qsizetype limit = 60);
