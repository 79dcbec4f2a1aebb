/*
 * Connects the USB settings to a connection object. readUsbRoute() reads the stored driver file,
 * device choice and cutter ids into a UsbRoute, and collects an error for each value it rejects.
 * makeUsbConnection() turns the route into one of three connection kinds. The store functions
 * write back text in the same form readUsbRoute() parses.
 */
#include "usb_route.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSettings>

#include "kalda_usb.h"
#include "libusb_connection.h"
#include "printer_device_connection.h"

namespace {

const QString kCutterIds = QStringLiteral("Main/USB cutter IDs");

} // namespace

bool driverLibraryInstalled()
{
    QLibrary library(QStringLiteral("KaldaUSB"));
    // The library is loaded only to see whether it can be found, and is unloaded again right away.
    const bool loaded = library.load();
    if (loaded)
        library.unload();
    return loaded;
}

std::unique_ptr<UsbConnection> makeUsbConnection(const UsbRoute &route, std::function<void()> whileWaiting)
{
    // A device the user chose is reached as chosen, whatever library happens to be installed:
    // the library serves the automatic choice, which cannot name a device.
    if (route.device.isEmpty() && (!route.driverFile.isEmpty() || driverLibraryInstalled())) {
        // An empty file name is passed as well when the library was found on the search path.
        KaldaUsbLibrary::setLibraryFile(route.driverFile);
        return std::make_unique<DriverLibraryConnection>(std::move(whileWaiting));
    }
    // With a device chosen, a file path wins; otherwise the libusb connection is given the chosen
    // id, if any, together with the user's cutter ids.
    if (!route.device.path.isEmpty())
        return std::make_unique<PrinterDeviceConnection>(route.device.path, std::move(whileWaiting));
    return std::make_unique<LibusbConnection>(route.device.id, std::move(whileWaiting), route.cutterIds);
}

UsbRoute readUsbRoute(const QSettings &settings, QString &error)
{
    UsbRoute route;
    route.driverFile = settings.value(QStringLiteral("Main/USB driver")).toString();
    const QString device = settings.value(QStringLiteral("Main/USB device")).toString();
    // An empty setting parses to an empty choice without error. A rejected one leaves the route
    // with no device chosen, and its message is prefixed.
    if (const auto choice = parseUsbDeviceChoice(device, error))
        route.device = *choice;
    else
        error = QCoreApplication::translate("UsbCutter", "The setting \"USB device\" is not used: %1").arg(error);
    QString idsError;
    route.cutterIds = parseUsbCutterIds(settings.value(kCutterIds).toStringList(), idsError);
    if (!idsError.isEmpty())
        error = error.isEmpty() ? idsError : error + QLatin1Char(' ') + idsError;
    return route;
}

void storeUsbDevice(QSettings &settings, const UsbDeviceChoice &device)
{
    settings.setValue(QStringLiteral("Main/USB device"), device.toText());
}

void storeUsbCutterIds(QSettings &settings, const QList<UsbDeviceId> &ids)
{
    QStringList texts;
    for (const UsbDeviceId &id : ids)
        texts << UsbDeviceId{id.vendor, id.product, {}}.toText();
    if (texts.isEmpty())
        settings.remove(kCutterIds);
    else
        settings.setValue(kCutterIds, texts);
}
