/*
 * Implements usb-list and usb-rule. Both first parse their arguments with parseCommandLine and
 * return its exit code when it sets one. usb-list reads the cutter IDs from the user's settings
 * and lists the USB devices. Devices marked known come first, then the printer device files, then
 * the other devices. Each entry says whether it can be opened. usb-rule checks a VID:PID operand
 * and prints one udev rule line for it.
 */
#include "usb_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <QCoreApplication>
#include <QSettings>

#include "cli_common.h"
#include "link/usb_devices.h"
#include "link/usb_route.h"

namespace {

void printOut(const QString &line)
{
    // Converted to the local 8-bit encoding, so the terminal shows the translated text as the
    // locale expects.
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
}

const CommandSyntax kUsbListSyntax{QStringLiteral("usb-list"), QString(), {}, {}, {},
                                    QStringLiteral(QT_TRANSLATE_NOOP(
                                        "CliCommands", "List the USB cutters, whether they can be opened and why not.\n"))};

const CommandSyntax kUsbRuleSyntax{
    QStringLiteral("usb-rule"), QStringLiteral("VID:PID"), {QStringLiteral("VID:PID")}, {}, {},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the\n"
                       "group plugdev.\n"))};

} // namespace

int usbListCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kUsbListSyntax, args);
    if (line.exit)
        return *line.exit;
    // The INI-format settings at user scope, with organisation and application both named Tessaro.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessaro"),
                             QStringLiteral("Tessaro"));
    QString error;
    const UsbRoute route = readUsbRoute(settings, error);
    // A faulty route setting is reported, but the listing still goes on with the route that was
    // returned.
    if (!error.isEmpty())
        printError(error);
    const std::vector<UsbCutterInfo> devices = listUsbCutters(route.cutterIds);
    const auto known = [](const UsbCutterInfo &device) { return device.known; };
    const QStringList files = listPrinterDevices();
    // The message appears only when there is neither a known cutter nor a printer file; unknown
    // devices may still follow it.
    if (std::none_of(devices.begin(), devices.end(), known) && files.isEmpty())
        printOut(QCoreApplication::translate("CliCommands", "No USB cutter was found."));
    const auto printDevice = [](const UsbCutterInfo &device) {
        const QString problem = usbOpenProblem(device);
        printOut(QStringLiteral("%1 --usb-device %2: %3")
                     .arg(device.label(), device.id.toText(),
                          problem.isEmpty()
                              ? QCoreApplication::translate("CliCommands", "can be opened")
                              : QCoreApplication::translate("CliCommands", "cannot be opened. %1").arg(problem)));
    };
    for (const UsbCutterInfo &device : devices) {
        if (device.known)
            printDevice(device);
    }
    for (const QString &path : files) {
        // Opening for read and write tests the access a cutter needs; the file is closed again at
        // once.
        FILE *device = std::fopen(path.toLocal8Bit().constData(), "r+");
        // The path fills both places: it is the label and also the value to pass to --usb-device.
        printOut(QStringLiteral("USB: %1 --usb-device %1: %2")
                     .arg(path, device ? QCoreApplication::translate("CliCommands", "can be opened")
                                       : QCoreApplication::translate("CliCommands", "cannot be opened: %1")
                                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        if (device)
            std::fclose(device);
    }
    // A USB-serial adapter has the same endpoints as a cutter: it is listed apart, and used only
    // when it is named.
    if (std::any_of(devices.begin(), devices.end(), std::not_fn(known))) {
        printOut(QCoreApplication::translate("CliCommands",
                                             "Other USB devices (used only when named with --usb-device, or "
                                             "added to the setting \"USB cutter IDs\"):"));
        for (const UsbCutterInfo &device : devices) {
            if (!device.known)
                printDevice(device);
        }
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
    // An ID with a serial part is refused, since the rule takes exactly VID:PID. The parser's own
    // message is used when it gave one.
    if (!id || !id->serial.isEmpty()) {
        return usageError(line.operands[0], error.isEmpty()
                                                ? QCoreApplication::translate(
                                                      "CliCommands", "not VID:PID (4 + 4 hex digits, as in 1209:c0de)")
                                                : error);
    }
    printOut(udevRuleLine(*id));
    return Success;
}
