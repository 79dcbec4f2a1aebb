/*
 * Gathers arriving bytes in pending_ and moves a finished reply to reply_, where takeReply hands
 * it over. Over serial, received finishes at the first '>'. Over USB, received only checks length
 * and quiet decides.
 */
#include "reply_framer.h"

#include <utility>

ReplyFramer::Status ReplyFramer::received(QByteArrayView bytes)
{
    pending_.append(bytes);
    if (link_ == LinkType::Usb)
        return pending_.size() > kMaxReply ? Status::TooLong : Status::Collecting;

    const qsizetype prompt = pending_.indexOf('>');
    if (prompt < 0)
        return pending_.size() >= kMaxReply ? Status::TooLong : Status::Collecting;
    // A prompt at index 8190 makes a reply of 8191 bytes, which fits; without a prompt, 8191 bytes
    // already count as too long.
    if (prompt + 1 > kMaxReply)
        return Status::TooLong;
    // Whatever follows the prompt belongs to no question of ours.
    reply_ = pending_.left(prompt + 1);
    pending_.clear();
    return Status::Complete;
}

ReplyFramer::Status ReplyFramer::quiet()
{
    if (link_ == LinkType::Serial || pending_.isEmpty())
        return Status::Collecting;
    // The burst is taken out before the CR check, so a burst without CR is dropped.
    QByteArray burst = std::exchange(pending_, {});
    if (!burst.contains('\r'))
        return Status::Collecting;
    reply_ = std::move(burst);
    return Status::Complete;
}

QByteArray ReplyFramer::takeReply()
{
    return std::exchange(reply_, {});
}

void ReplyFramer::clear()
{
    pending_.clear();
    reply_.clear();
}
