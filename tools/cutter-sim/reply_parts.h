#pragma once

#include <QByteArray>
#include <QList>

// A reply cut into up to `parts` parts for the USB links. The bytes before its first CR make
// all parts but the last, so no part but the last holds a CR or the prompt; without a CR the
// cut is before the first ">", without either before the last byte.
// With `afterCr`, the cut is right after the first CR instead: two parts, the first one ending
// with the CR, as a device may send a line and pause.
QList<QByteArray> splitReply(const QByteArray &bytes, int parts, bool afterCr = false);
