/*
 * Runs a conversation with the cutter as a script of requests built in full before it starts:
 * reading() and writing() fill script_ and call startAt(0). Each instruction holds a request, an
 * optional progress step text and percent, and an optional reply handler. The link reports sent,
 * received, quiet, done, elapsed and failed, and these move the exchange through the script. A
 * handler that fails the exchange sends it to the goodbye at goodbye_, while link failures,
 * timeouts, stop and out-of-order events finish it at once. fail keeps only the first failure.
 */
#include "cutter_exchange.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "document/cut_file.h"
#include "document/document.h"
#include "document/language_block.h"
#include "document/revision.h"
#include "document/text_lines.h"
#include "document/too_long.h"

namespace {

constexpr char kInitRead[] = "\x1b;@:\n";
constexpr char kInitWrite[] = "\x1b;@:";

std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray bytesOf(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Every line of a reply followed by CR LF, as language texts keep them.
QByteArray asLines(const QByteArray &reply)
{
    QByteArray out;
    // One eighth more room leaves space for the CR LF added after each line.
    out.reserve(reply.size() + reply.size() / 8);
    for (const std::string_view line : splitLines(viewOf(reply)))
        out.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return out;
}

// What a person reads for a command: its printable part.
QString printable(const QByteArray &command)
{
    QString out;
    for (const char c : command) {
        // ESC is written out as a word; other control bytes and bytes from 127 up are dropped.
        if (c == '\x1b')
            out += QStringLiteral("ESC");
        else if (c >= ' ' && c < 127)
            out += QLatin1Char(c);
    }
    return out;
}

} // namespace

CutterExchange::CutterExchange(LinkType link)
    : link_(link)
    , framer_(link)
{
}

CutterExchange::~CutterExchange() = default;

void CutterExchange::add(Request request, QString step, int percent,
                         std::function<void(CutterExchange &, const QByteArray &)> onReply)
{
    script_.push_back({std::move(request), std::move(step), percent, std::move(onReply)});
}

void CutterExchange::addCommand(const char *command, QString step, int percent,
                                std::function<void(CutterExchange &, const QByteArray &)> onReply)
{
    Request request;
    request.kind = Request::Kind::Send;
    request.bytes = QByteArray(command);
    // Only addCommand sets awaitsReply; addText's request keeps the default, so awaitingReply is
    // true just for commands.
    request.awaitsReply = true;
    add(std::move(request), std::move(step), percent, std::move(onReply));
}

void CutterExchange::addText(const char *text, QString step, int percent)
{
    Request request;
    request.kind = Request::Kind::Send;
    request.bytes = QByteArray(text);
    add(std::move(request), std::move(step), percent);
}

// "END." tells the cutter the conversation is over; then everything sent must leave the port
// before it closes.
void CutterExchange::addGoodbye()
{
    // An empty step keeps the current step text, since startAt changes step_ only for a non-null
    // step.
    addText("END.", {}, 95);
    Request drain;
    drain.kind = Request::Kind::Drain;
    add(std::move(drain));
}

CutterExchange CutterExchange::reading(LinkType link)
{
    CutterExchange exchange(link);
    // Set here because the first instruction's step is null and would leave step_ unset.
    exchange.step_ = QLatin1Char(' ') + tr("Initializing cutter");
    exchange.addCommand(kInitRead, {}, 5);
    exchange.addCommand("SET LANGUAGE ENGLISH.", {}, 10);
    exchange.addCommand("READ_LANGUAGE.", QLatin1Char(' ') + tr("Reading english language"), 15,
                        [](CutterExchange &self, const QByteArray &reply) { self.text_ = asLines(reply); });
    exchange.addCommand("SET LANGUAGE CUSTOM.", {}, 50);
    exchange.addCommand("READ_LANGUAGE.", QLatin1Char(' ') + tr("Reading custom language"), 55,
                        [](CutterExchange &self, const QByteArray &reply) { self.text_ += asLines(reply); });
    exchange.addCommand("QUERY.", QLatin1Char(' ') + tr("Reading cutter model"), 90,
                        [](CutterExchange &self, const QByteArray &reply) {
                            QByteArray revision;
                            // A reply without a revision has already failed the exchange, and
                            // replyComplete then jumps to the goodbye.
                            if (self.takeRevision(reply, revision))
                                self.text_ += revision + "\r\n";
                        });
    // Recorded before addGoodbye so it is the index of "END.", where a failing handler goes.
    exchange.goodbye_ = exchange.script_.size();
    exchange.addGoodbye();
    exchange.startAt(0);
    return exchange;
}

CutterExchange CutterExchange::writing(LinkType link, const Document &document, WriteOptions options,
                                       const DisplayCharset &charset)
{
    CutterExchange exchange(link);
    exchange.charset_ = charset;
    // A text too long for its item stops the write before any request is built: the exchange is
    // failed and finished with an empty script.
    if (const QString refusal = tooLongRefusal(document, charset); !refusal.isEmpty()) {
        exchange.fail(Failure::TextTooLong, refusal);
        exchange.finish(0);
        return exchange;
    }
    // The root's text is the revision the cutter's QUERY. reply must match.
    exchange.documentRevision_ = bytesOf(document.rootText());
    QString group;
    int itemInGroup = 0;
    // sent_ gets one record per group and item in display order, the order compareReadBack matches
    // read records against.
    for (int index = 1; index < document.nodeCount(); ++index) {
        if (const MenuGroup *record = document.groupAt(index)) {
            group = charset.toUnicode(record->name());
            itemInGroup = 0;
            exchange.sent_.push_back(
                {true, record->itemCount(), bytesOf(record->name()), tr("group \"%1\"").arg(group)});
        } else {
            const MenuItem *item = document.itemAt(index);
            // Counts from 1 within each group, for the place named in a difference.
            ++itemInGroup;
            exchange.sent_.push_back({false, item->maxLength(), bytesOf(item->textToSend()),
                                      tr("group \"%1\", item %2 (\"%3\")")
                                          .arg(group, QString::number(itemInGroup),
                                               charset.toUnicode(item->englishText()))});
            ++exchange.itemCount_;
        }
    }

    exchange.step_ = QLatin1Char(' ') + tr("Initializing cutter");
    exchange.addCommand(kInitWrite, {}, 5);
    exchange.addCommand(
        "QUERY.", QLatin1Char(' ') + tr("Reading cutter model"), 10, [](CutterExchange &self, const QByteArray &reply) {
            QByteArray revision;
            // A matching revision passes; a missing one was already failed by takeRevision.
            if (!self.takeRevision(reply, revision) || revision == self.documentRevision_)
                return;
            self.fail(Failure::RevisionMismatch, tr("The custom menu data is not valid for this rom revision !") +
                                                     QStringLiteral("\n\n") + tr("Custom menu data version :") +
                                                     QStringLiteral("\n\t") + latin1(self.documentRevision_) +
                                                     QStringLiteral("\n\n") + tr("Cutter firmware version :") +
                                                     QStringLiteral("\n\t") + latin1(revision));
        });
    exchange.addCommand("SET LANGUAGE CUSTOM.", {}, 15);
    // The block runs from the WRITE_LANGUAGE. instruction to the drain at blockTo_; failed() uses
    // this range.
    exchange.blockFrom_ = exchange.script_.size();
    exchange.addText("WRITE_LANGUAGE.", QLatin1Char(' ') + tr("Writing custom language"), 20);
    const std::vector<std::string> lines = customLanguageBlockLines(document);
    // With verify, four lines give 35, 50, 65 and 80 percent (20 + 60*(i+1)/4); without it they
    // end at 100. No lines means no division.
    const int span = options.verify ? 60 : 80;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Request line;
        line.kind = Request::Kind::Send;
        line.bytes = bytesOf(lines[i]);
        exchange.add(std::move(line), {}, 20 + static_cast<int>(span * (i + 1) / lines.size()));
    }
    // The cutter takes the block once the line goes quiet or the link closes.
    Request drain;
    drain.kind = Request::Kind::Drain;
    exchange.blockTo_ = exchange.script_.size();
    exchange.add(std::move(drain));
    if (options.verify) {
        Request reconnect;
        reconnect.kind = Request::Kind::Reconnect;
        // A negative settle time is taken as 0.
        reconnect.settleMs = std::max(0, options.settleMs);
        exchange.add(std::move(reconnect), QLatin1Char(' ') + tr("Verifying custom language"), 80);
        exchange.addCommand(kInitRead, {}, 85);
        exchange.addCommand("SET LANGUAGE CUSTOM.", {}, 88);
        exchange.addCommand("READ_LANGUAGE.", {}, 90,
                            [](CutterExchange &self, const QByteArray &reply) { self.compareReadBack(reply); });
    } else {
        // Nothing follows the block, as the cutter expects: the goodbye below is only for a
        // write that the revision check refused.
        exchange.add(Request{}, {}, 100);
    }
    // Placed after the verify steps or the final request, so only a failed handler normally
    // reaches it.
    exchange.goodbye_ = exchange.script_.size();
    exchange.addGoodbye();
    exchange.startAt(0);
    return exchange;
}

bool CutterExchange::awaitingReply() const
{
    // Only a Send that waits for a reply takes received bytes or quiet.
    return current_.kind == Request::Kind::Send && current_.awaitsReply;
}

void CutterExchange::startAt(std::size_t index)
{
    index_ = index;
    ++requestNumber_;
    if (index_ >= script_.size()) {
        finish(100);
        return;
    }
    const Instruction &instruction = script_[index_];
    current_ = instruction.request;
    handedOut_ = false;
    silent_ = 0;
    // A null step keeps the previous text and a negative percent the previous percent.
    if (!instruction.step.isNull())
        step_ = instruction.step;
    if (instruction.percent >= 0)
        percent_ = instruction.percent;
    // Cleared so bytes gathered for the previous reply never become part of this one.
    framer_.clear();
    if (current_.kind == Request::Kind::Finish)
        finish(100);
}

void CutterExchange::advance()
{
    startAt(index_ + 1);
}

void CutterExchange::finish(int percent)
{
    ++requestNumber_;
    current_ = Request{};
    // Only a successful exchange moves to the given percent; a failed or stopped one keeps where
    // it got to.
    if (outcome_.kind == Outcome::Kind::Done)
        percent_ = percent;
    // With the script empty, a later advance calls startAt past its end, which finishes again at
    // once.
    script_.clear();
    index_ = 0;
}

void CutterExchange::fail(Failure failure, const QString &reason)
{
    // The first failure wins: a later one, or one after stop, changes neither kind nor reason.
    if (outcome_.kind != Outcome::Kind::Done)
        return;
    outcome_.kind = Outcome::Kind::Failed;
    outcome_.failure = failure;
    outcome_.reason = reason;
}

QString CutterExchange::commandName() const
{
    return printable(current_.bytes);
}

void CutterExchange::sent()
{
    if (finished())
        return;
    // sent is expected once per Send request; any other case is out of order.
    if (current_.kind != Request::Kind::Send || handedOut_) {
        refuseEvent("sent");
        return;
    }
    handedOut_ = true;
}

void CutterExchange::elapsed(qint64 ms)
{
    if (finished())
        return;
    silent_ += std::max<qint64>(0, ms);
    // silent_ restarts with each request and each received byte; the limit is rounded up to whole
    // seconds, 2500 ms giving 3.
    if (silent_ >= silenceLimit_)
        timedOut((silenceLimit_ + 999) / 1000);
}

void CutterExchange::refuseEvent(const char *event)
{
    // The assert stops a debug build; otherwise the exchange fails and finishes.
    Q_ASSERT_X(false, "CutterExchange", event);
    fail(Failure::OutOfStep, tr("The link to the cutter reported \"%1\" while the exchange was at \"%2\": "
                                "a fault in Tessaro.")
                                 .arg(QLatin1String(event), commandName()));
    finish(percent_);
}

void CutterExchange::received(QByteArrayView bytes)
{
    // Bytes while no reply is awaited are dropped unread.
    if (!awaitingReply())
        return;  // bytes nobody asked for
    // A cutter cannot answer what it has not been sent: these bytes answer an earlier command
    // (a doubled prompt), and taking them for this one's reply would put every later reply
    // one step behind.
    if (!handedOut_) {
        fail(Failure::OutOfStep, tr("The cutter answered before \"%1\" was sent: it is out of step with "
                                    "the program (it may have sent a prompt twice).")
                                     .arg(commandName()));
        finish(percent_);
        return;
    }
    // Any bytes from the cutter restart the silence count.
    silent_ = 0;
    switch (framer_.received(bytes)) {
    case ReplyFramer::Status::Collecting:
        return;
    case ReplyFramer::Status::TooLong:
        fail(Failure::ReplyTooLong,
             tr("The cutter's reply to \"%1\" was longer than any reply it gives.").arg(commandName()));
        finish(percent_);
        return;
    case ReplyFramer::Status::Complete:
        break;
    }
    replyComplete(framer_.takeReply());
}

// A handler that finds the reply wanting fails the exchange, which then says goodbye to the
// cutter; a handler may also send the exchange elsewhere.
void CutterExchange::replyComplete(const QByteArray &reply)
{
    // Remembered so a handler that moved the exchange elsewhere is not also advanced.
    const std::size_t index = index_;
    if (const auto &onReply = script_[index_].onReply)
        onReply(*this, reply);
    if (index_ != index)
        return;
    // A handler's failure still says goodbye to the cutter; otherwise the next instruction starts.
    if (outcome_.kind == Outcome::Kind::Failed)
        startAt(goodbye_);
    else
        advance();
}

void CutterExchange::quiet()
{
    if (!awaitingReply())
        return;
    if (!handedOut_) {
        refuseEvent("quiet");
        return;
    }
    // The framer decides whether what it holds is a whole reply once the line goes quiet; if not,
    // waiting goes on.
    if (framer_.quiet() == ReplyFramer::Status::Complete)
        replyComplete(framer_.takeReply());
}

void CutterExchange::done()
{
    if (finished())
        return;
    // done arriving while a reply is still awaited is out of order.
    if (awaitingReply()) {
        refuseEvent("done");
        return;
    }
    advance();
}

void CutterExchange::failed(Failure failure, const QString &reason)
{
    if (finished())
        return;
    // Once WRITE_LANGUAGE. went out the cutter takes whatever block lines reach it.
    const bool inBlock = blockFrom_ && index_ >= *blockFrom_ && index_ <= blockTo_;
    // Other failures, and a hang-up outside the block, keep the link's own reason.
    if (failure == Failure::HungUp && inBlock) {
        fail(failure, tr("The line to the cutter was lost during the write: the cutter may now hold only "
                         "part of the custom language. Write it again."));
    } else {
        fail(failure, reason);
    }
    finish(percent_);
}

void CutterExchange::timedOut(int seconds)
{
    if (finished())
        return;
    const QString command = commandName();
    // The message tells a missing answer apart from bytes the line did not take.
    if (awaitingReply()) {
        fail(Failure::TimedOut,
             tr("The cutter did not answer \"%1\" within %n seconds.", nullptr, seconds).arg(command));
    } else {
        fail(Failure::TimedOut, tr("The line did not take what was sent within %n seconds.", nullptr, seconds));
    }
    finish(percent_);
}

void CutterExchange::stop()
{
    if (finished())
        return;
    // A failure already recorded stays; only a successful outcome becomes Stopped.
    if (outcome_.kind == Outcome::Kind::Done)
        outcome_.kind = Outcome::Kind::Stopped;
    finish(percent_);
}

bool CutterExchange::takeRevision(const QByteArray &reply, QByteArray &revision)
{
    // The revision stands on the reply's second line, whatever ends the cutter's lines.
    if (splitLines(viewOf(reply)).size() < 2) {
        fail(Failure::NoRevision, tr("The cutter's answer to \"QUERY.\" holds no revision."));
        return false;
    }
    revision = bytesOf(revisionLineOf(viewOf(reply)));
    return true;
}

void CutterExchange::compareReadBack(const QByteArray &reply)
{
    const std::vector<std::string_view> lines = splitLines(viewOf(reply));
    RecordList records;
    const bool valid = parseLanguageBlock(records, lines);
    QStringList &differences = outcome_.differences;
    // Records are compared in pairs up to the shorter list, and each pair reports only its first
    // difference: kind, then count or length, then text.
    const std::size_t common = std::min(records.size(), sent_.size());
    for (std::size_t i = 0; i < common; ++i) {
        const SentRecord &sent = sent_[i];
        qint32 number = 0;
        QByteArray text;
        bool group = false;
        if (const auto *readGroup = std::get_if<MenuGroup>(&records[i])) {
            group = true;
            number = readGroup->itemCount();
            text = bytesOf(readGroup->name());
        } else {
            const auto &readItem = std::get<MenuItem>(records[i]);
            // A read-back item's englishText is what is compared with the bytes sent from
            // textToSend.
            number = readItem.maxLength();
            text = bytesOf(readItem.englishText());
        }
        if (group != sent.group) {
            differences << (group ? tr("%1: the cutter holds a group there") : tr("%1: the cutter holds an item there"))
                               .arg(sent.where);
        } else if (number != sent.number) {
            const QString held = QString::number(number);
            differences
                << (group
                        ? tr("%1: sent with %n items, the cutter holds %2", nullptr, sent.number).arg(sent.where, held)
                        : tr("%1: sent with maximum length %2, the cutter holds %3")
                              .arg(sent.where, QString::number(sent.number), held));
        } else if (text != sent.text) {
            differences << tr("%1: sent \"%2\", the cutter holds \"%3\"")
                               .arg(sent.where, charset_.toUnicode(viewOf(sent.text)), charset_.toUnicode(viewOf(text)));
        }
    }
    // Counts in texts are ints (lupdate reads no cast inside the call).
    const int heldCount = static_cast<int>(records.size());
    const int sentCount = static_cast<int>(sent_.size());
    const auto heldAndSent = [&] {
        return tr("the cutter holds %n records, %1 were sent", nullptr, heldCount).arg(sentCount);
    };
    // Fewer records read: a valid block just holds fewer, an invalid one broke off; equal counts
    // still fail when the block is invalid.
    if (records.size() < sent_.size()) {
        differences << (valid ? heldAndSent()
                              : tr("the custom language read back breaks off after %1 of %n records", nullptr,
                                   sentCount)
                                    .arg(heldCount));
    } else if (records.size() > sent_.size()) {
        differences << heldAndSent();
    } else if (!valid) {
        differences << tr("the custom language read back is not a valid block");
    }
    // Three differences give a VerificationDiffers failure naming 3; the list stays in
    // outcome_.differences for the caller.
    if (!differences.isEmpty()) {
        const int count = static_cast<int>(differences.size());
        fail(Failure::VerificationDiffers,
             count == 1
                 ? tr("The custom language read back from the cutter differs from what was written (1 difference).")
                 : tr("The custom language read back from the cutter differs from what was written (%n differences).",
                      nullptr, count));
    }
}
