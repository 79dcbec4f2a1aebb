#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct libusb_device;

// A USB cutter as the user names it: vendor:product with an optional serial number.
struct UsbDeviceId {
    quint16 vendor = 0;
    quint16 product = 0;
    QString serial;  // empty: any

    QString toText() const;  // "1209:c0de" or "1209:c0de:KC60-0001"
    friend bool operator==(const UsbDeviceId &, const UsbDeviceId &) = default;
};

// Which USB cutter to use: a device, a printer-class device file (/dev/usb/lp*), or nothing
// chosen (then the only cutter connected). Stored as the setting "USB device" in section Main.
struct UsbDeviceChoice {
    std::optional<UsbDeviceId> id;
    QString path;

    bool isEmpty() const { return !id && path.isEmpty(); }
    QString toText() const { return id ? id->toText() : path; }
    friend bool operator==(const UsbDeviceChoice &, const UsbDeviceChoice &) = default;
};

// VID:PID as 4 + 4 hex digits, then optionally ":SERIAL" (printable ASCII, no spaces); an
// error that says what is wrong otherwise.
std::optional<UsbDeviceId> parseUsbDeviceId(const QString &text, QString &error);
// A device file must be under /dev/usb/ (after resolving links) and a character device.
bool checkPrinterDevicePath(const QString &path, QString &error);
// Either of the two; an empty text is no choice.
std::optional<UsbDeviceChoice> parseUsbDeviceChoice(const QString &text, QString &error);

// The bulk endpoints a cutter is talked to through: the first interface of class 0xff
// (vendor) or 0x07 (printer) with exactly one bulk OUT and one bulk IN endpoint.
struct UsbEndpoints {
    int interfaceNumber = -1;
    unsigned char out = 0;
    unsigned char in = 0;
};
std::optional<UsbEndpoints> cutterEndpoints(libusb_device *device);

// A connected device that qualifies as a cutter.
struct UsbCutterInfo {
    UsbDeviceId id;  // with the serial number when the device has one
    QString manufacturer;
    QString productName;
    int bus = 0;
    int address = 0;

    QString nodePath() const;  // /dev/bus/usb/BBB/DDD
    // "USB: <manufacturer> <product> (1209:c0de, bus 1 device 2)"
    QString label() const;
    bool matches(const UsbDeviceId &wanted) const;
};

// The qualifying devices now connected, by bus and address; empty when libusb cannot start.
std::vector<UsbCutterInfo> listUsbCutters();
// The cutter an open uses among `connected`: the one `wanted` names, or with no wish the only
// one; none, with the reason in `detail`, when that is not exactly one device.
std::optional<UsbCutterInfo> chooseUsbCutter(const std::vector<UsbCutterInfo> &connected,
                                             const std::optional<UsbDeviceId> &wanted, QString &detail);
// Whether the device can be opened; an empty text when it can, else why not and what to do.
QString usbOpenProblem(const UsbCutterInfo &device);
// The printer-class device files (/dev/usb/lp*) present, sorted.
QStringList listPrinterDevices();

// The detail for a device that may not be opened: its node, owner group and mode, and the
// udev rule that gives it to plugdev.
QString usbPermissionDetail(const QString &nodePath, const UsbDeviceId &id);
// A udev rule line that gives the device to the group plugdev.
QString udevRuleLine(const UsbDeviceId &id);
