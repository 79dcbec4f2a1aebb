#include "cutter.h"

#include "document/custom_menu_file.h"
#include "log.h"

namespace {

// The cutter's prompt: every reply that the program waits for ends with it.
constexpr char kPrompt = '>';
// The longest reply the program keeps; the long-reply fault goes past it.
constexpr std::size_t kProgramBuffer = 8192;

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

const char *commandName(Command command)
{
    switch (command) {
    case Command::ReadInit: return "init (read)";
    case Command::WriteInit: return "init (write)";
    case Command::SetEnglish: return "SET LANGUAGE ENGLISH.";
    case Command::SetCustom: return "SET LANGUAGE CUSTOM.";
    case Command::ReadLanguage: return "READ_LANGUAGE.";
    case Command::Query: return "QUERY.";
    case Command::WriteLanguage: return "WRITE_LANGUAGE.";
    case Command::End: return "END.";
    }
    return "?";
}

} // namespace

Cutter::Cutter(CutterLanguages languages, CutterSettings settings, QObject *parent)
    : QObject(parent)
    , languages_(std::move(languages))
    , settings_(std::move(settings))
{
}

bool Cutter::faultFrom(const std::optional<int> &from, int number) const
{
    return from && number >= *from;
}

std::optional<Reply> Cutter::answer(Command command, LinkKind link)
{
    const int number = ++commandsTaken_;
    if (command == Command::SetEnglish)
        selected_ = Language::English;
    else if (command == Command::SetCustom)
        selected_ = Language::Custom;

    std::optional<Reply> reply;
    const bool replies = command != Command::WriteLanguage && command != Command::End;
    if (replies && !faultFrom(settings_.faults.silenceFrom, number)) {
        const QByteArray bytes =
            command == Command::ReadLanguage ? languageReply(number) : plainReply(command);
        reply = misbehave(Reply{bytes}, command, link, number);
    }
    if (settings_.verbose)
        logAnswer(command, link, number, reply);
    return reply;
}

Reply Cutter::misbehave(Reply reply, Command command, LinkKind link, int number)
{
    const Faults &faults = settings_.faults;
    if (faultFrom(faults.garbageFrom, number))
        reply.bytes = garbage(reply.bytes.size()) + "\r\n";
    if (faultFrom(faults.noPromptFrom, number))
        reply.bytes.replace(kPrompt, QByteArray());
    if (link == LinkKind::Usb && faultFrom(faults.usbNoCrFrom, number))
        reply.bytes.replace('\r', QByteArray());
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
    std::string line = std::string(link == LinkKind::Serial ? "serial" : "usb") + " #" +
                       std::to_string(number) + " " + commandName(command);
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
    if (command == Command::Query)
        return bytesOf("QUERY.\r\n" + settings_.revision + " " + settings_.model + "\r\n>");
    return QByteArray("\r\n>");
}

QByteArray Cutter::languageReply(int number) const
{
    std::string block = languages_.block(selected_);
    if (faultFrom(settings_.faults.longReplyFrom, number))
        block += languages_.serviceGroups(kProgramBuffer);
    // The block's end: its two blank lines, then the prompt on a line of its own. Nothing
    // follows the prompt, so nothing is left over to open the next reply.
    return bytesOf(block + "\r\n\r\n>");
}

QByteArray Cutter::garbage(qsizetype size)
{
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
    std::optional<std::string> refusal;
    if (selected_ != Language::Custom) {
        refusal = "the English language is selected, it cannot be written";
    } else {
        const auto size = static_cast<std::size_t>(lines.size());
        refusal = languages_.takeCustomBlock(std::string_view(lines.data(), size));
    }
    if (refusal) {
        logLine("write refused, the custom language is unchanged: " + *refusal);
        Q_EMIT writeTaken(false);
        return;
    }
    logLine("write taken: " + std::to_string(lines.size()) + " bytes of block lines");
    if (!settings_.savePath.isEmpty()) {
        const FileResult saved = writeCustomFile(languages_.document(), settings_.savePath, false);
        if (!saved.ok())
            logLine(saved.error.toLocal8Bit().toStdString());
    }
    Q_EMIT writeTaken(true);
}
