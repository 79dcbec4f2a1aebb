#include "command.h"

#include <QAction>
#include <QIcon>

QAction *makeAction(QObject *owner, const char *name, const QString &text, const QString &hint,
                    const QKeySequence &shortcut, const QString &icon)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The short part of a hint is the tooltip; the long part is shown nowhere.
    action->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&'))
                                      : hint.section(QLatin1Char('|'), 0, 0));
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    return action;
}
