/*
 * Cuts one reply into the parts sent over USB: either once, right after its first CR, or into
 * pieces that all end before its first CR.
 */
#include "reply_parts.h"

#include <algorithm>

QList<QByteArray> splitReply(const QByteArray &bytes, int parts, bool afterCr)
{
    if (afterCr) {
        const qsizetype cr = bytes.indexOf('\r');
        if (cr < 0 || cr + 1 >= bytes.size())
            return {bytes};
        return {bytes.left(cr + 1), bytes.mid(cr + 1)};
    }
    qsizetype cut = bytes.indexOf('\r');
    if (cut < 0)
        cut = bytes.indexOf('>');
    if (cut < 0)
        cut = bytes.size() - 1;
    // With "ab\r\n>" and parts 3, cut is 2 and before is 2, giving "a", "b" and "\r\n>". A reply
    // that starts with CR gives before 0 and stays whole.
    const qsizetype before = std::min<qsizetype>(parts - 1, cut);
    if (before <= 0)
        return {bytes};
    QList<QByteArray> split;
    for (qsizetype k = 0; k < before; ++k) {
        const qsizetype from = cut * k / before;
        split << bytes.mid(from, cut * (k + 1) / before - from);
    }
    split << bytes.mid(cut);
    return split;
}
