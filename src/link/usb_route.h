#pragma once

#include <functional>
#include <memory>

#include <QString>

class QSettings;

#include "usb_connection.h"
#include "usb_devices.h"

// How the program reaches a USB cutter: the chosen device (a printer-class file, or a device
// through libusb); with none chosen, the maker's driver library when a setting names one or one
// is on the library search path, else the only known cutter connected.
struct UsbRoute {
    QString driverFile;  // the setting "USB driver" or --usb-driver; empty: none named
    UsbDeviceChoice device;
    QList<UsbDeviceId> cutterIds;  // the setting "USB cutter IDs": cutters the user added
};

// The maker's library "libKaldaUSB.so" can be loaded from the library search path.
bool driverLibraryInstalled();
// The connection for `route`; `whileWaiting` lets the window breathe while it waits.
std::unique_ptr<UsbConnection> makeUsbConnection(const UsbRoute &route, std::function<void()> whileWaiting);

// The route the settings name: "USB driver", "USB device" and "USB cutter IDs" in section Main.
// A stored device that is no valid choice is not used, nor an id that is none; `error` then
// says why.
UsbRoute readUsbRoute(const QSettings &settings, QString &error);
void storeUsbDevice(QSettings &settings, const UsbDeviceChoice &device);
// "USB cutter IDs" as a list of VID:PID; removed when there are none.
void storeUsbCutterIds(QSettings &settings, const QList<UsbDeviceId> &ids);
