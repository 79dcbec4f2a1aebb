#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QObject;

// The words of a command's text without its accelerator, as a hint shows them: "Undo &All" is
// "Undo All", "元に戻す(&U)" is "元に戻す".
QString withoutMnemonic(QString text);

// A command of the window, owned by the feature that runs it and named by its objectName.
// `hint` is "short|long": the short part is the tooltip. `icon` names a picture of the
// resources' icons folder.
QAction *makeAction(QObject *owner, const char *name, const QString &text, const QString &hint,
                    const QKeySequence &shortcut = {}, const QString &icon = {});
