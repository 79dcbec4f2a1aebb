/*
 * Splits each link's incoming bytes between two paths: while no write is running, the command
 * reader turns them into tokens that are checked against the conversation's phase and passed to
 * the cutter, whose replies go out through send_; once WRITE_LANGUAGE. is taken, every later byte
 * is collected as block lines instead. A write ends on whichever comes first: the quiet timer, the
 * size cap or the link closing. finishWrite is the single place that ends a write, so the phase,
 * the timer and the hand-off to the cutter stay in step.
 */
#include "conversation.h"

#include "log.h"

namespace {

// More block lines than any cutter memory holds: the write is cut off here.
constexpr qsizetype kMostBlockBytes = 1 << 20;

} // namespace

// quiet_ is single-shot and restarted on each chunk of block lines, so finishWrite runs quietMs
// after the last byte of a write, not after its first.
Conversation::Conversation(Cutter &cutter, LinkKind link, bool strict, int quietMs, Send send,
                           QObject *parent)
    : QObject(parent)
    , cutter_(cutter)
    , link_(link)
    , strict_(strict)
    , send_(std::move(send))
    , reader_(strict)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &Conversation::finishWrite);
}

// During a write no byte is read as a command. Otherwise tokens are handled in the order they
// come; as soon as one starts a write, the bytes still held by the reader are its first block
// lines, so they are taken out and the loop stops before they could be read as commands.
void Conversation::receive(QByteArrayView bytes)
{
    if (writing_) {
        collect(bytes);
        return;
    }
    reader_.append(bytes);
    while (const auto token = reader_.next()) {
        handle(*token);
        if (writing_) {
            collect(reader_.takeRest());
            return;
        }
    }
}

// Lenient, stray bytes are only logged; strict, they are refused, with a reason chosen by the
// token's kind and, for stray bytes, by whether there is one byte or more.
void Conversation::handle(const CommandReader::Token &token)
{
    if (token.kind != CommandReader::Kind::Known) {
        if (!strict_) {
            logLine("ignored bytes that are no command: " + printable(token.bytes));
        } else if (token.kind == CommandReader::Kind::Unknown) {
            cutter_.refuse(link_, token.bytes, "the cutter knows no such command");
        } else {
            cutter_.refuse(link_, token.bytes,
                           token.bytes.size() == 1 ? "a byte outside a command"
                                                   : "bytes outside a command");
        }
        return;
    }
    if (const auto fault = outOfOrder(token.command)) {
        cutter_.refuse(link_, token.bytes, *fault);
        // A refused WRITE_LANGUAGE. still opens a write, marked refused, so the block lines that
        // follow are swallowed and later dropped rather than refused one by one as unknown
        // commands.
        if (token.command == Command::WriteLanguage)
            startWrite(true);  // its block lines are no commands: they go with it
        return;
    }
    // The cutter answers before the phase changes, so the reply goes out first and the next token
    // is judged by the new phase.
    if (const auto reply = cutter_.answer(token.command, link_))
        send_(*reply);
    switch (token.command) {
    case Command::Init: phase_ = Phase::Open; break;
    case Command::End: phase_ = Phase::Ended; break;
    case Command::WriteLanguage: startWrite(false); break;
    default: break;
    }
}

std::optional<std::string> Conversation::outOfOrder(Command command) const
{
    // Example: strict, phase Ended, QUERY. comes: the result is "after END. only an init command
    // may come". In the Open phase the only check left is that WRITE_LANGUAGE. needs the custom
    // language selected.
    if (!strict_ || command == Command::Init)
        return std::nullopt;
    switch (phase_) {
    case Phase::NotBegun:
        return "no conversation has begun; every conversation begins with the init command "
               "\"\\x1B;@:\"";
    case Phase::Ended: return "after END. only an init command may come";
    case Phase::Written: return "after a write only an init command may come";
    case Phase::Open: break;
    }
    if (command == Command::WriteLanguage && cutter_.selected() != Language::Custom)
        return "a write needs the custom language, selected with SET LANGUAGE CUSTOM. after "
               "its init command";
    return std::nullopt;
}

void Conversation::startWrite(bool refused)
{
    writing_ = true;
    writeRefused_ = refused;
    lines_.clear();
    quiet_.start();
}

void Conversation::collect(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // The cap holds exactly: with 1048570 bytes held and 10 arriving, only 6 are kept, the size
    // reaches 1 << 20 and the write ends at once.
    lines_.append(bytes.first(std::min(bytes.size(), kMostBlockBytes - lines_.size())));
    if (lines_.size() >= kMostBlockBytes) {
        logLine("the block lines go on past " + std::to_string(kMostBlockBytes) + " bytes");
        finishWrite();
        return;
    }
    quiet_.start();
}

void Conversation::linkClosed()
{
    // The write ends before the reader is cleared, so its block lines still reach the cutter when
    // the program closes the link without waiting for the quiet time.
    if (writing_)
        finishWrite();
    const QByteArray half = reader_.clear();
    if (!half.isEmpty()) {
        if (strict_)
            cutter_.refuse(link_, half, "the link closed in the middle of a command");
        else
            logLine("forgot half a command as the link closed: " + printable(half));
    }
    phase_ = Phase::NotBegun;
    // Said after all the close ended, so that whoever waits for it knows that much is done.
    logLine(std::string("the ") + linkName(link_) + " link closed");
}

void Conversation::finishWrite()
{
    // The guard makes a second call harmless, for instance a timeout that is still due after the
    // cap or a closed link has already ended the write.
    if (!writing_)
        return;
    quiet_.stop();
    writing_ = false;
    phase_ = Phase::Written;
    // lines_ is emptied before the cutter sees the lines, so a new write started from a
    // writeFinished handler begins with no old bytes.
    const QByteArray lines = std::exchange(lines_, {});
    if (writeRefused_)
        cutter_.dropWrite(lines);
    else
        cutter_.takeWrite(lines);
}
