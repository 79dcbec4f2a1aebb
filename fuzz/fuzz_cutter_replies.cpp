// Feeds arbitrary bytes, as a cutter might send them, to the read and the write exchanges in
// arbitrary chunks, framed as the serial line and USB frame them. Whatever comes, no reply
// handed on is longer than a cutter's reply can be, every exchange reaches an outcome, and a
// read that ends well gives a language text that, when it builds, saves and reads back the
// same.
//
// Input: one byte of mode (bit 0 USB, bit 1 write, bit 2 verify the write), then chunks, each
// a length byte followed by that many bytes. Length 0 is a USB read that found nothing;
// 255 is the time-out and 254 the user's Stop; 253 makes the link fail.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QByteArray>

#include "document/custom_menu_file.h"
#include "document/document.h"
#include "link/cutter_exchange.h"
#include "link/reply_framer.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

const Document &WrittenDocument()
{
    static const Document document = [] {
        constexpr std::string_view text = "  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n  1 \"Media\"\r\n 12 "
                                          "\"Width\"\r\n\r\n\r\n>\r\n  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n  1 "
                                          "\"Media\"\r\n 12 \"Breite\"\r\n\r\n\r\n>\r\nMD100\r\n";
        BuildResult built = buildDocument(text, true);
        Require(built.document.has_value());
        return std::move(*built.document);
    }();
    return document;
}

void CheckReadText(const QByteArray &text)
{
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const BuildResult built = buildDocument(view, true);
    if (!built.document)
        return;
    const std::string saved = composeCustomFile(*built.document);
    const BuildResult again = buildDocument(saved, true);
    Require(again.document.has_value());
    Require(composeCustomFile(*again.document) == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const LinkType link = (mode & 1) != 0 ? LinkType::Usb : LinkType::Serial;
    CutterExchange exchange = (mode & 2) != 0
                                  ? CutterExchange::writing(link, WrittenDocument(), {(mode & 4) != 0, 0})
                                  : CutterExchange::reading(link);
    // A framer beside the exchange sees the same bytes and checks the reply limit.
    ReplyFramer framer(link);

    std::size_t at = 1;
    int steps = 0;
    while (!exchange.finished()) {
        Require(++steps < 100000);
        if (!exchange.awaitingReply()) {
            exchange.done();  // the link carried out a send, a drain or a reconnect
            continue;
        }
        if (!exchange.requestSent())
            exchange.sent();  // the command went out; its reply may come
        if (at >= size) {
            exchange.timedOut(10);  // the cutter says nothing more
            break;
        }
        const std::uint8_t length = data[at++];
        if (length == 255) {
            exchange.timedOut(10);
        } else if (length == 254) {
            exchange.stop();
        } else if (length == 253) {
            exchange.failed(Failure::HungUp, QStringLiteral("gone"));
        } else if (length == 0) {
            exchange.quiet();
            if (framer.quiet() == ReplyFramer::Status::Complete)
                Require(framer.takeReply().size() <= ReplyFramer::kMaxReply);
        } else {
            const std::size_t take = std::min<std::size_t>(length, size - at);
            const QByteArray chunk(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(take));
            at += take;
            exchange.received(chunk);
            const ReplyFramer::Status status = framer.received(chunk);
            if (status == ReplyFramer::Status::Complete)
                Require(framer.takeReply().size() <= ReplyFramer::kMaxReply);
            else if (status == ReplyFramer::Status::TooLong)
                framer.clear();
        }
    }
    Require(exchange.finished());
    const Outcome &outcome = exchange.outcome();
    Require(outcome.kind != Outcome::Kind::Failed || !outcome.reason.isEmpty());
    Require(outcome.kind == Outcome::Kind::Failed || outcome.failure == Failure::None);
    if (outcome.done() && (mode & 2) == 0)
        CheckReadText(exchange.languageText());
    return 0;
}
