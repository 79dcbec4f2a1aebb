#include "usb_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli_common.h"
#include "link/usb_devices.h"

namespace {

void printOut(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
}

const CommandSyntax kUsbListSyntax{QStringLiteral("usb-list"), QString(), {}, {}, {},
                                    QStringLiteral("List the USB cutters, whether they can be opened and why not.\n")};

const CommandSyntax kUsbRuleSyntax{
    QStringLiteral("usb-rule"), QStringLiteral("VID:PID"), {QStringLiteral("VID:PID")}, {}, {},
    QStringLiteral("Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the\n"
                   "group plugdev.\n")};

} // namespace

int usbListCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kUsbListSyntax, args);
    if (line.exit)
        return *line.exit;
    const std::vector<UsbCutterInfo> cutters = listUsbCutters();
    const QStringList files = listPrinterDevices();
    if (cutters.empty() && files.isEmpty())
        printOut(QStringLiteral("No USB cutter was found."));
    for (const UsbCutterInfo &cutter : cutters) {
        const QString problem = usbOpenProblem(cutter);
        printOut(QStringLiteral("%1 --usb-device %2: %3")
                     .arg(cutter.label(), cutter.id.toText(),
                          problem.isEmpty() ? QStringLiteral("can be opened") : QStringLiteral("cannot be opened. ") + problem));
    }
    for (const QString &path : files) {
        FILE *device = std::fopen(path.toLocal8Bit().constData(), "r+");
        printOut(QStringLiteral("USB: %1 --usb-device %1: %2")
                     .arg(path, device ? QStringLiteral("can be opened")
                                       : QStringLiteral("cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
        if (device)
            std::fclose(device);
    }
    return Success;
}

int usbRuleCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kUsbRuleSyntax, args);
    if (line.exit)
        return *line.exit;
    QString error;
    const std::optional<UsbDeviceId> id = parseUsbDeviceId(line.operands[0], error);
    if (!id || !id->serial.isEmpty()) {
        return usageError(line.operands[0], error.isEmpty() ? QStringLiteral("not VID:PID (4 + 4 hex digits, as in 1209:c0de)")
                                                            : error);
    }
    printOut(udevRuleLine(*id));
    return Success;
}
