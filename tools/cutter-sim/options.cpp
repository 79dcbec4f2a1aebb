/*
 * Turns the command line into SimOptions and holds the usage text. parseArguments walks the
 * arguments once: bare flags set booleans, and every other argument must name an entry in a table
 * of setters, each of which checks its value and writes one field. --fault values go through
 * applyFault into Faults by way of a table of member pointers. The first error stops the walk and
 * yields a result with no options, and --help or --version stops it as well. Options are handed
 * back only once every argument has been taken.
 */
#include "options.h"

#include <functional>
#include <limits>
#include <utility>

// The usage text is kept as a raw string literal, so its quotes and sequences such as \x1b stay
// plain characters rather than escapes. The defaults and ranges it describes match the SimOptions
// defaults and the limits checked in parseArguments.
const std::string_view kUsage = R"(Usage: cutter-sim [OPTIONS]

A simulated Kalda vinyl cutter. It answers the cutter's commands on a pseudo-terminal, its
serial line, and with --usb-socket also through libKaldaUSB.so, its USB connection. The first
line on standard output is "serial <device>"; with --usb-socket a line "usb <socket>" follows
once the socket listens. After a hang-up the cutter comes back on a new pseudo-terminal and
prints another "serial <device>" line. It runs until SIGTERM or SIGINT. It reads and writes
language blocks and custom menu files with code of its own, none of Tessaro's.

Options:
  --baud N            speed of the serial line (default 9600): replies go out at N/10
                      bytes per second, in chunks every 10 ms
  --paced-reading     read from the serial line no faster than N/10 bytes per second either,
                      as a UART receives: what the program writes takes the wire time to
                      come through, and what has not come through when the program closes
                      the device is lost (and logged)
  --link PATH         also make PATH a symbolic link to the serial device, replacing a
                      stale link there; the link is removed on exit
  --usb-socket PATH   listen on the Unix socket PATH for libKaldaUSB, which finds it
                      through the environment variable KALDA_USB_SOCKET
  --umockdev         also be a USB device that libusb finds, emulated with umockdev: make a
                      test bed, print "umockdev <folder>" after the other lines, and answer
                      the device's requests from the same cutter. Run the program with
                      LD_PRELOAD=libumockdev-preload.so.0 and UMOCKDEV_DIR=<folder>. The
                      test bed holds a keyboard (046d:c31c, bus 1 device 9, no cutter) and
                      the cutter 1209:c0de "Kalda KC-60 Cutter", serial KC60-0001, at bus 1
                      device 2, interface class 0xff, bulk OUT 0x01 (commands) and bulk IN
                      0x82 (replies, each part of a split reply in requests of its own; a
                      request with nothing to answer stays pending until the program
                      gives it up). The folder goes when the simulator ends
  --umockdev-devices N
                      the number of emulated cutters, 0 to 4 (default 1); the second is
                      1209:c0df with a printer-class interface (0x07) and serial KC60-0002,
                      at bus 1 device 3, and so on; only the first one answers
  --umockdev-id VID:PID
                      the id of the first emulated cutter instead of 1209:c0de, as a cutter
                      whose ids a program does not know yet
  --umockdev-adapter  also emulate a USB-serial adapter that is no cutter: an FTDI FT232R
                      "FTDI FT232R USB UART", 0403:6001, serial A50285BI, at bus 1 device 7,
                      with a vendor-class interface (0xff) and bulk IN 0x81 and OUT 0x02 like a
                      cutter's, and the kernel's serial driver ftdi_sio bound to it (the answer
                      to USBDEVFS_GETDRIVER). Every request a program makes on it is logged
                      on standard error as "usb adapter: <request>": "claim interface N",
                      "detach the kernel driver", "transfer", "asked for the driver ..."; it
                      takes no interface (EBUSY, as while a driver is bound) and answers no
                      transfer
  --usb-split N       send each USB reply in up to N parts, 50 ms apart (longer than the
                      driver library's 20 ms poll), so that the program finds each part as
                      a burst of its own (default 1: a reply is one burst). The bytes before
                      the reply's first CR make the first N-1 parts and the rest is the last,
                      so no part but the last holds a CR or the ">". A reply that begins
                      with its CR (CR LF ">") has nothing to cut and comes whole; one without
                      a CR is cut before its ">"
  --usb-split-at-cr   send each USB reply in two parts instead, cut right after its first CR,
                      with the pause of --usb-split-pause between them: the first part is a
                      burst that holds a CR and is not the whole reply
  --usb-split-pause MS
                      the pause between the parts of a split reply in milliseconds
                      (default 50)
  --languages FILE    take the English and the custom language from the custom menu file
                      FILE (its revision line is ignored; custom group names other than the
                      English ones are dropped and texts longer than their item's maximum
                      length cut, with a note on standard error); default: built-in
                      languages of 23 groups and 213 items, English and German
  --revision R        the ROM revision the cutter reports (default 2.04)
  --model NAME        the model name reported after the revision (default "KC-60 Kalda")
  --save FILE         after every write the cutter takes, save its languages to FILE as a
                      custom menu file with the revision line "MD" + revision; the file is
                      replaced whole
  --quiet MS          a write ends when no byte has come for MS milliseconds (default 300)
                      or when the program closes the link
  --lenient           relax the protocol for experiments: commands are picked out of the
                      stream wherever they are and other bytes ignored (and logged), any
                      command is taken at any time, and an init keeps the selected language;
                      nothing counts as a protocol violation
  --exit-after-write  exit when the first write ends: status 0 when the cutter took it and
                      no protocol violation was counted before, 65 when it refused the write
                      for any reason or a violation was counted
  --fault NAME[=N]    misbehave (see Faults); may be given more than once
  --verbose           log every command and reply on standard error
  --help              show this text
  --version           show the version

Commands and replies (the same bytes on both links):
  "\x1b;@:\n", "\x1b;@:"     CR LF ">"; begins a conversation, with the English language
                            selected
  "SET LANGUAGE ENGLISH."   CR LF ">"  and selects the English language
  "SET LANGUAGE CUSTOM."    CR LF ">"  and selects the custom language
  "READ_LANGUAGE."          the selected language as a block, then CR LF CR LF ">"
  "QUERY."                  "QUERY." CR LF, "<revision> <model>" CR LF, ">"
  "WRITE_LANGUAGE."         no reply; the block lines follow
  "END."                    no reply; ends the conversation
A block is one line per record, each "%3d \"%s\"" CR LF: a group line (its item count and
name) followed by its item lines (each item's maximum length and text), with an empty line
(CR LF) before every group line but the first. A text is everything between the line's first
and last '"', 8-bit, without escapes.

The protocol (strict unless --lenient). Commands follow each other with nothing between them;
only the line feed right after "\x1b;@:" belongs to it. Every conversation begins with the
init command; when none is open (at the start, after END., after a write, and after the
program closed the link: the serial device, or the USB command pipe) only an init may come.
The cutter refuses, with no reply and no effect:
  - a command it does not know (a word up to a "." that is none of the above)
  - bytes outside a command
  - any command but the init while no conversation is open
  - WRITE_LANGUAGE. when the custom language was not selected with SET LANGUAGE CUSTOM.
    after the conversation's init; its block lines are thrown away with it
  - half a command when the link closes
Each refusal counts as a protocol violation and is logged on standard error as
  cutter-sim: protocol violation on the <serial|usb> link: refused "<bytes>": <why>

A write: the block lines after WRITE_LANGUAGE. end when the line has been quiet for --quiet
MS or the program closes the link. The cutter takes them as its custom language when they are
exactly block lines as above that repeat the English language's groups (names and item
counts) and maximum lengths, and every text fits its item (no more bytes than its maximum
length, no ">", no byte below 32); it logs "write taken: ...". Otherwise it keeps its custom
language and logs "write refused, the custom language is unchanged: <where and why>".

The serial line's settings, as the program set them on its device, are logged on standard
error at the first read after the device was opened and whenever they change:
  cutter-sim: line <baud>,<parity>,<data bits>,<stop bits>,<flow>
parity N, E, O, M (mark) or S (space); stop bits 1 or 2; flow N (none), H (RTS/CTS), S (XON/XOFF
both ways), HS (both); XON/XOFF one way only shows as Si (IXON) or So (IXOFF). A Linux
pseudo-terminal forces 8 data bits without parity whatever the program sets: where the
system does that, parity and data bits cannot be seen and show as "-" ("19200,-,-,2,H").

Every close of a link, by the program or by a hang-up, is logged on standard error once all
it ends is done (a write taken or refused, half a command refused):
  cutter-sim: the <serial|usb> link closed

Faults (N counts the commands the cutter takes, from 1 over both links, and defaults to 1):
  silence=N          no reply from the N-th command on; the commands still take effect
  garbage=N          from the N-th command on, every reply is replaced by as many random
                     bytes, none of them ">", followed by CR LF
  no-prompt=N        from the N-th command on, replies lack their ">"
  long-reply=N       from the N-th command on, READ_LANGUAGE. replies carry extra service
                     groups that make them longer than 8192 bytes (still a valid block)
  hangup=N           hang up halfway through the reply to the N-th command (without N: the
                     first READ_LANGUAGE. reply), or as soon as the N-th command is taken
                     when it has no reply (WRITE_LANGUAGE., END.): the serial line's
                     pseudo-terminal closes (half a second later), or over USB both pipes
                     close
  usb-no-cr=N        from the N-th command on, USB replies carry no CR
  short-usb-write=N  when the N-th command is due, the USB command pipe takes nothing more:
                     write() returns -1 with errno EAGAIN, fewer bytes than it was given
  usb-unplug=N       when the N-th command is due, the emulated USB device goes away: every
                     request on it fails with ENODEV (--umockdev)
  usb-halt=N         when the N-th command is due, the emulated USB device's command endpoint
                     stalls: bulk OUT requests end with a stall (EPIPE) and take nothing until
                     the program clears the halt, which is logged as "usb: the halt of
                     endpoint 0x01 was cleared" (--umockdev)
  usb-claim-busy     the emulated USB device's interface cannot be claimed: EBUSY, as when
                     another program holds it (--umockdev)
  keep-old-item=K    when the cutter takes a write, item K (counted from 1 over all groups,
                     in order) keeps the custom text it had, so a read-back differs

Exit status: 0 after SIGTERM or SIGINT, or 65 when a protocol violation was counted; 64 wrong
usage, 65 an invalid languages file, 66 a file that cannot be read, 71 the serial line or the
socket cannot be set up; with --exit-after-write 0 or 65 as above.
)";

namespace {

// Parses a decimal count that must lie from 1 to `most`. "12" gives 12, while "0", "-3", "abc" or,
// with most 1000, "1001" give no value. QString::toInt also reports a number too large for int
// through ok.
std::optional<int> toPositive(const QString &text, int most = std::numeric_limits<int>::max())
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > most)
        return std::nullopt;
    return value;
}

// A text the cutter sends as it is: no line ends and no ">", which would end a reply.
bool isReplyText(const std::string &text)
{
    // Rejects NUL as well as '>', CR and LF. An empty text passes, so a caller that needs a word
    // checks for emptiness itself.
    for (const char c : text) {
        if (c == '>' || c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

// Applies one --fault value, NAME or NAME=N, to `faults`, returning an empty string on success or
// else the message to show. A later --fault with the same name overwrites the earlier value.
QString applyFault(Faults &faults, const QString &argument)
{
    // Only the first '=' splits, so "garbage=2=3" has the name "garbage" and the number text
    // "2=3", which fails toPositive.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? argument : argument.left(equals);
    // Without "=N" the number is 1. The number is checked before the name, so "bogus=0" is
    // reported as needing a positive number rather than as unknown.
    std::optional<int> number = 1;
    if (equals >= 0)
        number = toPositive(argument.mid(equals + 1));
    if (!number)
        return QStringLiteral("the fault %1 needs a positive number").arg(argument);

    // Pairs each fault that takes a command number with a pointer to its std::optional<int>
    // member, so one loop sets any of them. A further counted fault needs only a row here and its
    // member in Faults.
    const std::pair<const char *, std::optional<int> Faults::*> counted[] = {
        {"silence", &Faults::silenceFrom},
        {"garbage", &Faults::garbageFrom},
        {"no-prompt", &Faults::noPromptFrom},
        {"long-reply", &Faults::longReplyFrom},
        {"usb-no-cr", &Faults::usbNoCrFrom},
        {"short-usb-write", &Faults::shortUsbWriteFrom},
        {"usb-unplug", &Faults::usbUnplugFrom},
        {"usb-halt", &Faults::usbHaltFrom},
        {"keep-old-item", &Faults::keepOldItem},
    };
    for (const auto &[faultName, member] : counted) {
        if (name == QLatin1String(faultName)) {
            // Sets the member named by the row: "silence=3" makes faults.silenceFrom hold 3.
            faults.*member = number;
            return {};
        }
    }
    // usb-claim-busy is a switch: a number given with it, as in "usb-claim-busy=2", is parsed and
    // then dropped.
    if (name == QLatin1String("usb-claim-busy")) {
        faults.usbClaimBusy = true;
        return {};
    }
    if (name == QLatin1String("hangup")) {
        // hangup keeps its bare form apart from "=N". The bare form stores 0, which Faults reads
        // as the first READ_LANGUAGE. reply, while "hangup=1" stores 1, the first command. The
        // number was already checked to be positive, so 0 can only come from the bare form.
        faults.hangUpAt = equals < 0 ? 0 : *number;
        return {};
    }
    return QStringLiteral("unknown fault %1").arg(name);
}

} // namespace

// Walks the arguments in order. Help and version return at once, so "--help --bogus" asks for help
// while "--bogus --help" fails on the unknown argument. Flags may repeat, and a repeated valued
// option keeps its last value.
ParsedArguments parseArguments(const QStringList &arguments)
{
    SimOptions options;
    ParsedArguments result;
    // Every failure goes through here, returning a copy of `result` with the message. Because
    // `result.options` is filled only at the end, an error never carries options, even those
    // already set.
    const auto fail = [&](const QString &error) {
        result.error = error;
        return result;
    };

    // Options that take a value, given as "--name VALUE" or "--name=VALUE".
    using Setter = std::function<QString(const QString &)>;
    // Each setter checks its value, writes its field and returns an empty string or the message. A
    // setter writes its field even when the value is bad (0 for the counts), but that value is
    // never seen because the failure discards `options`.
    const std::pair<const char *, Setter> valued[] = {
        {"--baud",
         [&](const QString &v) {
             // Allows at most 100,000,000 baud. Replies go out at baud/10 bytes per second, so
             // 9600 gives 960.
             const auto baud = toPositive(v, 100'000'000);
             options.baud = baud.value_or(0);
             return baud ? QString() : QStringLiteral("--baud needs a positive number");
         }},
        {"--quiet",
         [&](const QString &v) {
             // Allows from 1 ms up to 600,000 ms, ten minutes of quiet, to end a write.
             const auto ms = toPositive(v, 600'000);
             options.quietMs = ms.value_or(0);
             return ms ? QString() : QStringLiteral("--quiet needs a positive number");
         }},
        {"--usb-split",
         [&](const QString &v) {
             // Allows from 1 to 1000 parts; 1 leaves each reply whole in splitReply.
             const auto parts = toPositive(v, 1000);
             options.usbSplit = parts.value_or(0);
             return parts ? QString() : QStringLiteral("--usb-split needs a positive number");
         }},
        {"--usb-split-pause",
         [&](const QString &v) {
             // Allows from 1 to 60,000 ms; toPositive refuses 0.
             const auto ms = toPositive(v, 60'000);
             options.usbSplitPauseMs = ms.value_or(0);
             return ms ? QString() : QStringLiteral("--usb-split-pause needs a positive number");
         }},
        {"--umockdev-devices",
         [&](const QString &v) {
             // Unlike the counts above, 0 is taken here, so the range is checked by hand instead
             // of with toPositive: 0 to 4 pass, while "5" or "x" fail.
             bool ok = false;
             options.umockdevCutters = v.toInt(&ok);
             ok = ok && options.umockdevCutters >= 0 && options.umockdevCutters <= 4;
             return ok ? QString() : QStringLiteral("--umockdev-devices needs a number from 0 to 4");
         }},
        {"--umockdev-id",
         [&](const QString &v) {
             const QStringList parts = v.split(QLatin1Char(':'));
             bool vendorOk = false;
             bool productOk = false;
             // Both halves must be exactly four characters, parsed base 16 into quint16.
             // "1209:C0DE" is taken, while "1209:c0d" or "1209-c0de" leave both flags false and
             // fail. If one half parses and the other does not, the good half is still written,
             // but the error drops the options.
             if (parts.size() == 2 && parts[0].size() == 4 && parts[1].size() == 4) {
                 options.umockdevVendor = parts[0].toUShort(&vendorOk, 16);
                 options.umockdevProduct = parts[1].toUShort(&productOk, 16);
             }
             return vendorOk && productOk ? QString()
                                          : QStringLiteral("--umockdev-id needs VID:PID, 4 + 4 hex digits");
         }},
        {"--link", [&](const QString &v) { options.linkPath = v; return QString(); }},
        {"--usb-socket", [&](const QString &v) { options.usbSocketPath = v; return QString(); }},
        {"--languages", [&](const QString &v) { options.languagesPath = v; return QString(); }},
        {"--save", [&](const QString &v) { options.savePath = v; return QString(); }},
        {"--revision",
         [&](const QString &v) {
             // The revision goes out in the QUERY. reply as "<revision> <model>", so it must be
             // one non-empty word: a space would run into the model, and '>' or a line end would
             // end the reply early. The space is looked for in the QString, not in the 8-bit copy.
             options.revision = v.toLocal8Bit().toStdString();
             const bool ok = !options.revision.empty() && isReplyText(options.revision) &&
                             !v.contains(QLatin1Char(' '));
             return ok ? QString() : QStringLiteral("--revision needs one word without \">\"");
         }},
        {"--model",
         [&](const QString &v) {
             // The model may hold spaces, as the default does, but nothing that isReplyText
             // rejects. An empty value is refused by the loop before the setter runs.
             options.model = v.toLocal8Bit().toStdString();
             return isReplyText(options.model) ? QString()
                                               : QStringLiteral("--model cannot hold \">\"");
         }},
        {"--fault", [&](const QString &v) { return applyFault(options.faults, v); }},
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Both "--help" and "-h" ask for help, and the result then has no options.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.help = true;
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.version = true;
            return result;
        }
        // Bare flags match only exactly: "--verbose=1" is no flag, so it falls through to the
        // valued table and fails as an unknown argument.
        if (argument == QLatin1String("--exit-after-write")) {
            options.exitAfterWrite = true;
            continue;
        }
        if (argument == QLatin1String("--verbose")) {
            options.verbose = true;
            continue;
        }
        if (argument == QLatin1String("--lenient")) {
            options.lenient = true;
            continue;
        }
        if (argument == QLatin1String("--umockdev")) {
            options.umockdev = true;
            continue;
        }
        if (argument == QLatin1String("--usb-split-at-cr")) {
            options.usbSplitAfterCr = true;
            continue;
        }
        if (argument == QLatin1String("--umockdev-adapter")) {
            options.umockdevAdapter = true;
            continue;
        }
        if (argument == QLatin1String("--paced-reading")) {
            options.pacedReading = true;
            continue;
        }
        // Valued options take "--name=VALUE" or "--name VALUE". The name is everything before the
        // first '=', so "--revision=2.04" names "--revision".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const Setter *setter = nullptr;
        // The scan does not stop at a match, but the names in the table are distinct, so at most
        // one setter is found.
        for (const auto &[optionName, set] : valued) {
            if (name == QLatin1String(optionName))
                setter = &set;
        }
        if (!setter)
            return fail(QStringLiteral("unknown argument %1").arg(argument));
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The space form takes the next argument whatever it looks like: "--link --verbose"
            // makes "--verbose" the link path, and that argument is then skipped.
            value = arguments[++i];
        } else {
            // A valued option given as the last argument has no value and fails.
            return fail(QStringLiteral("%1 needs a value").arg(name));
        }
        // An empty value, as in "--save=" or "--save """, is refused for every option before its
        // setter runs, which is why the path options need no check of their own.
        if (value.isEmpty())
            return fail(QStringLiteral("%1 needs a value").arg(name));
        // The setter's message ends the walk, and the arguments after it are not looked at.
        if (const QString error = (*setter)(value); !error.isEmpty())
            return fail(error);
    }
    // Reached only when every argument was taken, so present options always form a complete,
    // checked set.
    result.options = std::move(options);
    return result;
}
