#include "command.h"

#include <QAction>
#include <QIcon>
#include <QRegularExpression>

QString withoutMnemonic(QString text)
{
    // A translation may carry its letter in brackets after the words: "元に戻す(&U)".
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&]\\)"));
    return text.remove(bracketed).remove(QLatin1Char('&'));
}

QAction *makeAction(QObject *owner, const char *name, const QString &text, const QString &hint,
                    const QKeySequence &shortcut, const QString &icon)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The short part of a hint is the tooltip; the long part is shown nowhere.
    action->setToolTip(hint.isEmpty() ? withoutMnemonic(text)
                                      : hint.section(QLatin1Char('|'), 0, 0));
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    return action;
}
