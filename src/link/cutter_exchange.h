#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "document/display_charset.h"
#include "reply_framer.h"

class Document;

// Why an exchange with the cutter failed.
enum class Failure {
    None,
    CannotOpen,           // the port or the USB connection could not be opened
    CannotReopen,         // after a write, the link could not be opened again to read it back
    OutOfStep,            // the cutter answered a command not yet sent (a doubled prompt), or the
                          // link reported something the exchange was not waiting for
    TimedOut,             // no (complete) reply in time, or the line would not take bytes
    PortError,            // the port reported an error
    HungUp,               // the line was hung up or the device went away
    ReplyTooLong,         // a reply longer than any the cutter gives
    NoRevision,           // the answer to QUERY. holds no revision
    ShortWrite,           // the cutter took fewer bytes than were sent
    RevisionMismatch,     // the document belongs to another firmware revision
    VerificationDiffers,  // the custom language read back differs from what was written
    TextTooLong,          // a text does not fit its item: nothing was sent, the reason names them
};

// How an exchange ended. Only a Stop by the user ends it without a reason.
struct Outcome {
    enum class Kind { Done, Stopped, Failed };
    Kind kind = Kind::Done;
    Failure failure = Failure::None;
    QString reason;           // for the user, when it failed
    QStringList differences;  // what verification found, one line per record that differs

    bool done() const { return kind == Kind::Done; }
    bool failed() const { return kind == Kind::Failed; }
};

// What the link is asked to do next.
struct Request {
    enum class Kind {
        Send,       // send `bytes`; with `awaitsReply`, collect the reply for received()/quiet()
        Drain,      // wait until everything sent has left the port
        Reconnect,  // close the link, wait `settleMs`, open it again
        Finish,     // the exchange is over: close the link; outcome() says how it ended
    };
    Kind kind = Kind::Finish;
    QByteArray bytes;
    bool awaitsReply = false;
    int settleMs = 0;
};

// The reading and writing of the cutter's languages as a state machine without any I/O:
// bytes received, a time-out and Stop go in; what to send, progress and the outcome come out.
// The link (CutterLink) carries the requests out one at a time and reports back with
// received()/quiet() for a reply, done() for anything else, or failed(), timedOut(), stop().
class CutterExchange final {
    Q_DECLARE_TR_FUNCTIONS(CutterExchange)

public:
    struct WriteOptions {
        bool verify = true;    // read the custom language back and compare it with what was sent
        int settleMs = 2000;   // between closing the link after the block and opening it again
    };

    // The English and the custom language and the revision.
    static CutterExchange reading(LinkType link);
    // The custom language of `document`, after the revision check. While any text of it is
    // longer than its item allows the exchange is over before it starts: it fails with
    // Failure::TextTooLong, naming the items, and nothing is sent.
    // A difference found on verifying names the texts in the display's characters of `charset`.
    static CutterExchange writing(LinkType link, const Document &document, WriteOptions options,
                                  const DisplayCharset &charset = DisplayCharset());

    CutterExchange(CutterExchange &&) noexcept = default;
    CutterExchange &operator=(CutterExchange &&) noexcept = default;
    CutterExchange(const CutterExchange &) = delete;
    CutterExchange &operator=(const CutterExchange &) = delete;
    ~CutterExchange();

    const Request &request() const { return current_; }
    bool finished() const { return current_.kind == Request::Kind::Finish; }
    // Counts the requests handed out: a reply that comes while its command is still being sent
    // moves the exchange on under the link's feet, and the link sees it here.
    std::size_t requestNumber() const { return requestNumber_; }
    // True while the current request's reply has not come whole.
    bool awaitingReply() const;
    // True once the current request's bytes have been handed to the line (sent()).
    bool requestSent() const { return handedOut_; }
    // The status text (" Reading english language") and the percentage of the whole exchange.
    const QString &step() const { return step_; }
    int percent() const { return percent_; }

    // The current request's bytes have all been handed to the line; a reply can only come now.
    void sent();
    void received(QByteArrayView bytes);
    void quiet();
    // A request without a reply is carried out.
    void done();
    void failed(Failure failure, const QString &reason);
    // No reply within `seconds`, or the bytes of the current request did not leave in time.
    void timedOut(int seconds);
    void stop();

    // How long the cutter may stay silent while a request is carried out: the reply time-out.
    // Every new request and every byte of an awaited reply start the count again, so a slow
    // line finishes a long reply, which the reply cap still bounds as a whole.
    void setSilenceLimit(int ms) { silenceLimit_ = ms; }
    int silenceLimit() const { return silenceLimit_; }
    // `ms` of the link's time went by; once the silence reaches the limit the exchange times out.
    void elapsed(qint64 ms);
    qint64 silenceLeft() const { return std::max<qint64>(0, silenceLimit_ - silent_); }

    const Outcome &outcome() const { return outcome_; }
    // A finished read: both blocks and the revision line, as a language text.
    const QByteArray &languageText() const { return text_; }
    // The number of menu items the write sends.
    int itemCount() const { return itemCount_; }

private:
    // One request, the progress shown while it runs, and what to make of its reply.
    struct Instruction {
        Request request;
        QString step;  // null: the step shown before stays
        int percent = -1;
        std::function<void(CutterExchange &, const QByteArray &reply)> onReply;
    };

    explicit CutterExchange(LinkType link);
    void add(Request request, QString step = {}, int percent = -1,
             std::function<void(CutterExchange &, const QByteArray &)> onReply = {});
    void addCommand(const char *command, QString step = {}, int percent = -1,
                    std::function<void(CutterExchange &, const QByteArray &)> onReply = {});
    void addText(const char *text, QString step = {}, int percent = -1);
    void addGoodbye();
    void advance();
    void replyComplete(const QByteArray &reply);
    void startAt(std::size_t index);
    void fail(Failure failure, const QString &reason);
    void finish(int percent);
    // An event that cannot happen in this state: a fault of the link's, which ends the exchange.
    void refuseEvent(const char *event);
    QString commandName() const;

    bool takeRevision(const QByteArray &reply, QByteArray &revision);
    void compareReadBack(const QByteArray &reply);

    // A record of the written block as the cutter should hold it afterwards.
    struct SentRecord {
        bool group = false;
        qint32 number = 0;  // a group's item count, an item's maximum length
        QByteArray text;
        QString where;      // "group "Tool"" or "group "Tool", item 2 ("Offset")"
    };

    LinkType link_;
    ReplyFramer framer_;
    std::vector<Instruction> script_;
    std::size_t index_ = 0;
    std::size_t requestNumber_ = 0;
    std::size_t goodbye_ = 0;  // where a refused exchange says goodbye to the cutter
    // A write's block: from WRITE_LANGUAGE. to the drain after the last line.
    std::optional<std::size_t> blockFrom_;
    std::size_t blockTo_ = 0;
    Request current_;
    bool handedOut_ = false;
    int silenceLimit_ = 10000;
    qint64 silent_ = 0;
    QString step_;
    int percent_ = 0;
    Outcome outcome_;
    QByteArray text_;
    QByteArray documentRevision_;
    std::vector<SentRecord> sent_;
    DisplayCharset charset_;
    int itemCount_ = 0;
};
