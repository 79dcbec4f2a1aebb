#pragma once

#include <QByteArray>
#include <QByteArrayView>

enum class LinkType { Serial, Usb };

// Cuts the cutter's replies out of the bytes that arrive. Over the serial line a reply ends
// with the prompt ">"; over USB a reply is one burst (the bytes of the reads until a read finds
// nothing) that holds a CR, and a burst without CR is no reply and is dropped. No reply of the
// cutter's comes near 8 KiB, so anything longer ends the exchange.
class ReplyFramer final {
public:
    // A reply and the NUL the cutter's own buffers end it with fit in 8 KiB.
    static constexpr qsizetype kMaxReply = 8191;

    enum class Status { Collecting, Complete, TooLong };

    explicit ReplyFramer(LinkType link)
        : link_(link)
    {
    }

    Status received(QByteArrayView bytes);
    // A USB read found nothing: a burst, if one began, is over. No effect on a serial line.
    Status quiet();
    // The complete reply; the framer starts collecting anew.
    QByteArray takeReply();
    void clear();

private:
    LinkType link_;
    QByteArray pending_;
    QByteArray reply_;
};
