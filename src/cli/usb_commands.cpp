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

} // namespace

int usbListCommand(const QStringList &args)
{
    if (!args.isEmpty()) {
        printError(QStringLiteral("Usage: tessaro-cli usb-list"));
        return Usage;
    }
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
    QString error;
    const std::optional<UsbDeviceId> id = args.size() == 1 ? parseUsbDeviceId(args[0], error) : std::nullopt;
    if (!id || !id->serial.isEmpty()) {
        printError(error.isEmpty() ? QStringLiteral("Usage: tessaro-cli usb-rule VID:PID (4 + 4 hex digits, as in 1209:c0de)")
                                   : error);
        return Usage;
    }
    printOut(udevRuleLine(*id));
    return Success;
}
