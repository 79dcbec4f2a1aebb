#pragma once

#include <functional>
#include <memory>

#include <QString>

class QSettings;

#include "usb_connection.h"
#include "usb_devices.h"

// How the program reaches a USB cutter: the maker's driver library when a setting names one
// or one is on the library search path, else the chosen device (a printer-class file, or a
// device through libusb), else the only cutter connected.
struct UsbRoute {
    QString driverFile;  // the setting "USB driver" or --usb-driver; empty: none named
    UsbDeviceChoice device;
};

// The maker's library "libKaldaUSB.so" can be loaded from the library search path.
bool driverLibraryInstalled();
// The connection for `route`; `whileWaiting` lets the window breathe while it waits.
std::unique_ptr<UsbConnection> makeUsbConnection(const UsbRoute &route, std::function<void()> whileWaiting);

// The route the settings name: "USB driver" and "USB device" in section Main. A stored device
// that is no valid choice is not used; `error` then says why.
UsbRoute readUsbRoute(const QSettings &settings, QString &error);
void storeUsbDevice(QSettings &settings, const UsbDeviceChoice &device);
