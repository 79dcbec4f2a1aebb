#pragma once

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

// A text translated with a count, QCoreApplication::translate(context, "%n items", nullptr, n),
// with its %n given the number also while there is no application object: Qt leaves %n as it
// stands then, and the command-line tool reports most things without one. Given before .arg(),
// so that a %n in an argument stays as it is.
inline QString withCount(QString text, int n)
{
    if (!QCoreApplication::instance())
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}
