#pragma once

// What the tests of saving into files of every kind share: reading what a pipe's reader got, and
// checking a save's result against the reason it should fail with, if any.

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QTest>

#include "document/file_io.h"

// Everything written to the pipe whose reading end is `reader` (closed afterwards); nothing for -1.
inline QByteArray DrainPipe(int reader)
{
    QByteArray received;
    if (reader < 0)
        return received;
    char buffer[4096];
    for (qsizetype got = 0; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
    ::close(reader);
    return received;
}

// The save of `target` succeeded where `error` is empty, else failed naming the file and `error`.
inline void CheckWriteResult(const FileResult &result, const QString &target, const QString &error)
{
    if (error.isEmpty()) {
        QVERIFY2(result.ok(), qPrintable(result.error));
        return;
    }
    QVERIFY(!result.ok());
    QVERIFY2(result.error.startsWith(QStringLiteral("Cannot write file \"%1\". ").arg(target)) &&
                 result.error.contains(error),
             qPrintable(result.error));
}
