/*
 * Plays the cutter for both links: each command gets a number counted across the links, and the
 * fault settings are compared with that number to decide from which command on a fault shows. A
 * reply is built first (a plain prompt, the QUERY. answer or a language block) and then passed
 * through misbehave, which can turn it to garbage, strip the prompt or carriage returns, or mark
 * where the line hangs up. Block lines from a write come back through takeWrite or dropWrite; both
 * paths end in writeFinished, so any write emits it once.
 */
#include "cutter.h"

#include <algorithm>

#include "log.h"
#include "menu_file.h"

namespace {

// The cutter's prompt: every reply that the program waits for ends with it.
constexpr char kPrompt = '>';
// The longest reply the program keeps; the long-reply fault goes past it.
constexpr std::size_t kProgramBuffer = 8192;

// The length is passed explicitly, so zero bytes inside the text are kept.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

const char *linkName(LinkKind link)
{
    return link == LinkKind::Serial ? "serial" : "usb";
}

Cutter::Cutter(CutterMenu menu, CutterSettings settings, QObject *parent)
    : QObject(parent)
    , menu_(std::move(menu))
    , settings_(std::move(settings))
{
}

// A fault set to 5 shows on commands 5, 6 and every later one; one that is not set never shows.
bool Cutter::faultFrom(const std::optional<int> &from, int number) const
{
    return from && number >= *from;
}

std::optional<Reply> Cutter::answer(Command command, LinkKind link)
{
    // Counted before anything else, so the first command is number 1 and refused bytes take no
    // number.
    const int number = ++commandsTaken_;
    // Strict, each init falls back to English, so a conversation must choose SET LANGUAGE CUSTOM.
    // again before it writes; lenient, the choice carries over.
    if (command == Command::SetEnglish || (command == Command::Init && settings_.strict))
        selected_ = Language::English;
    else if (command == Command::SetCustom)
        selected_ = Language::Custom;

    std::optional<Reply> reply;
    const bool replies = command != Command::WriteLanguage && command != Command::End;
    // WRITE_LANGUAGE. and END. never get a reply; for other commands the silence fault suppresses
    // the reply, returning no reply just as those two get.
    if (replies && !faultFrom(settings_.faults.silenceFrom, number)) {
        const QByteArray bytes =
            command == Command::ReadLanguage ? languageReply(number) : plainReply(command);
        reply = misbehave(Reply{bytes}, command, link, number);
    } else if (!replies && settings_.faults.hangUpAt == number && !hungUp_) {
        // A command without a reply: the line drops as soon as the cutter has taken it.
        hungUp_ = true;
        // An empty reply with hangUpAfter 0 asks the link to hang up before sending anything.
        reply = Reply{QByteArray(), 0};
    }
    if (settings_.verbose)
        logAnswer(command, link, number, reply);
    return reply;
}

void Cutter::refuse(LinkKind link, QByteArrayView bytes, std::string_view why)
{
    ++violations_;
    logLine(std::string("protocol violation on the ") + linkName(link) + " link: refused " +
            printable(bytes) + ": " + std::string(why));
}

Reply Cutter::misbehave(Reply reply, Command command, LinkKind link, int number)
{
    const Faults &faults = settings_.faults;
    // Faults are applied in this order: garbage keeps the reply's length but replaces all of it
    // and adds a line end, then the prompt is removed, then on USB only the carriage returns.
    if (faultFrom(faults.garbageFrom, number))
        reply.bytes = garbage(reply.bytes.size()) + "\r\n";
    if (faultFrom(faults.noPromptFrom, number))
        reply.bytes.replace(kPrompt, QByteArray());
    if (link == LinkKind::Usb && faultFrom(faults.usbNoCrFrom, number))
        reply.bytes.replace('\r', QByteArray());
    // At most one hang-up happens for the whole life of the cutter. A hangUpAt of 0 picks the
    // first READ_LANGUAGE. instead of a command number. The cut falls halfway: an 11-byte reply
    // hangs up after 5 bytes.
    const bool hangUpHere = faults.hangUpAt && !hungUp_ &&
                            (*faults.hangUpAt == number ||
                             (*faults.hangUpAt == 0 && command == Command::ReadLanguage));
    if (hangUpHere) {
        hungUp_ = true;
        reply.hangUpAfter = reply.bytes.size() / 2;
    }
    return reply;
}

void Cutter::logAnswer(Command command, LinkKind link, int number,
                       const std::optional<Reply> &reply) const
{
    std::string line = std::string(linkName(link)) + " #" + std::to_string(number) + " " +
                       commandName(command);
    if (reply) {
        line += ": " + std::to_string(reply->bytes.size()) + " bytes " + printable(reply->bytes);
        if (reply->hangUpAfter >= 0)
            line += ", hanging up halfway";
    } else {
        line += ": no reply";
    }
    logLine(line);
}

QByteArray Cutter::plainReply(Command command) const
{
    // QUERY. gets its own echo, then the revision and model on one line, then the prompt; every
    // other replying command gets only a line end and the prompt.
    if (command == Command::Query)
        return bytesOf("QUERY.\r\n" + settings_.revision + " " + settings_.model + "\r\n>");
    return QByteArray("\r\n>");
}

QByteArray Cutter::languageReply(int number) const
{
    std::string block = languageBlock(menu_, selected_);
    // The long-reply fault adds enough service groups to take the block past kProgramBuffer bytes.
    if (faultFrom(settings_.faults.longReplyFrom, number))
        block += serviceGroups(kProgramBuffer);
    // The block's end: its two blank lines, then the prompt on a line of its own. Nothing
    // follows the prompt, so nothing is left over to open the next reply.
    return bytesOf(block + "\r\n\r\n>");
}

// Service groups to append to either block for an over-long reply: as many as take the
// shorter block past `size` bytes, the same for both languages so that they still match.
std::string Cutter::serviceGroups(std::size_t size) const
{
    // Sized against the shorter of the two blocks, so whichever language is selected the reply
    // passes `size`. Each page adds one group line for 10 items and 10 item lines with room for 16
    // characters. A line end comes before each page unless nothing precedes it, which is only the
    // first page after an empty block.
    constexpr int kItemsPerGroup = 10;
    const std::size_t shorter = std::min(languageBlock(menu_, Language::English).size(),
                                         languageBlock(menu_, Language::Custom).size());
    std::string extra;
    for (int page = 1; shorter + extra.size() <= size; ++page) {
        if (shorter > 0 || page > 1)
            extra.append("\r\n");
        const std::string number = std::to_string(page);
        extra += blockLine(kItemsPerGroup, "Service page " + number);
        for (int item = 1; item <= kItemsPerGroup; ++item)
            extra += blockLine(16, "Counter " + number + "." + std::to_string(item));
    }
    return extra;
}

QByteArray Cutter::garbage(qsizetype size)
{
    // '>' is skipped, so garbage never holds a prompt and the program cannot mistake it for the
    // end of a reply. With a size of zero or less the result is empty.
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray out;
    while (out.size() < size) {
        const char c = static_cast<char>(byte(random_));
        if (c != kPrompt)
            out.append(c);
    }
    return out;
}

void Cutter::takeWrite(QByteArrayView lines)
{
    // Checks come in order: the selected language, then the block's own error, and only when both
    // pass does the menu change.
    if (selected_ != Language::Custom) {
        refuseWrite("the English language is selected, it cannot be written");
        return;
    }
    const WrittenTexts written = readWrittenBlock(
        menu_, std::string_view(lines.data(), static_cast<std::size_t>(lines.size())));
    if (!written.error.empty()) {
        refuseWrite(written.error);
        return;
    }
    applyWrite(written.texts);
    logLine("write taken: " + std::to_string(lines.size()) + " bytes of block lines");
    // A failed save is only logged; the write still counts as taken.
    if (!settings_.savePath.isEmpty()) {
        if (const auto error = saveMenuFile(menu_, "MD" + settings_.revision, settings_.savePath))
            logLine(*error);
    }
    Q_EMIT writeFinished(true);
}

void Cutter::dropWrite(QByteArrayView lines)
{
    // Ends the write the same way a rejected one ends, so whoever waits for writeFinished gets
    // false here too.
    refuseWrite("its WRITE_LANGUAGE. was refused, " + std::to_string(lines.size()) +
                " bytes of block lines are thrown away");
}

void Cutter::refuseWrite(const std::string &why)
{
    logLine("write refused, the custom language is unchanged: " + why);
    Q_EMIT writeFinished(false);
}

void Cutter::applyWrite(const std::vector<std::string> &texts)
{
    // number is raised before the compare, so keepOldItem counts items from 1: a value of 3 keeps
    // the third item of the whole menu. texts needs one entry for each item, in menu order across
    // all groups.
    int number = 0;
    for (CutterGroup &group : menu_) {
        for (CutterItem &item : group.items) {
            const std::string &text = texts[static_cast<std::size_t>(number++)];
            if (settings_.faults.keepOldItem == number) {
                logLine("fault keep-old-item: item " + std::to_string(number) + " keeps " +
                        printable(QByteArrayView(item.custom.data(),
                                                 static_cast<qsizetype>(item.custom.size()))) +
                        " instead of " +
                        printable(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))));
                continue;
            }
            item.custom = text;
        }
    }
}
