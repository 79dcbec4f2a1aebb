#include "conversation.h"

#include "log.h"

namespace {

// More block lines than any cutter memory holds: the write is cut off here.
constexpr qsizetype kMostBlockBytes = 1 << 20;

} // namespace

Conversation::Conversation(Cutter &cutter, LinkKind link, int quietMs, Send send, QObject *parent)
    : QObject(parent)
    , cutter_(cutter)
    , link_(link)
    , send_(std::move(send))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &Conversation::finishWrite);
}

void Conversation::receive(QByteArrayView bytes)
{
    if (writing_) {
        collect(bytes);
        return;
    }
    scanner_.append(bytes);
    while (auto found = scanner_.next()) {
        if (!found->skipped.isEmpty())
            logLine("ignored bytes that are no command: " + printable(found->skipped));
        if (const auto reply = cutter_.answer(found->command, link_))
            send_(*reply);
        if (found->command == Command::WriteLanguage) {
            writing_ = true;
            lines_.clear();
            quiet_.start();
            collect(scanner_.takeRest());
            return;
        }
    }
}

void Conversation::collect(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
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
    if (writing_)
        finishWrite();
    scanner_.clear();
}

void Conversation::finishWrite()
{
    if (!writing_)
        return;
    quiet_.stop();
    writing_ = false;
    const QByteArray lines = std::exchange(lines_, {});
    cutter_.takeWrite(lines);
}
