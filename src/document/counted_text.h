#pragma once

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

// A text translated with a count, QCoreApplication::translate(context, "%n items", nullptr, n),
// with its %n given the number also where Qt leaves it as it stands: without an application
// object, and for a negative count (a file can say one). Given before .arg(), so that a %n in an
// argument stays as it is.
inline QString withCount(QString text, int n)
{
    if (!QCoreApplication::instance() || n < 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}
