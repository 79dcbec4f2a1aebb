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

// The VID:PID pairs taken for cutters without being chosen: the simulated cutter's 1209:c0de
// until the maker's own are known. The user adds others with the setting "USB cutter IDs".
const QList<UsbDeviceId> &builtInCutterIds();
// A list of VID:PID pairs as the setting "USB cutter IDs" holds them; an entry that is no such
// pair (or carries a serial number) is left out, and `error` says which.
QList<UsbDeviceId> parseUsbCutterIds(const QStringList &texts, QString &error);

// A connected device that may be a cutter: it has an interface that cutterEndpoints() takes.
// Only a known cutter (a built-in or user-added id) is ever chosen without the user naming it.
struct UsbCutterInfo {
    UsbDeviceId id;  // with the serial number when the device has one
    QString manufacturer;
    QString productName;
    int bus = 0;
    int address = 0;
    bool known = false;  // its VID:PID is on the list of cutters

    QString nodePath() const;  // /dev/bus/usb/BBB/DDD
    // "USB: <manufacturer> <product> (1209:c0de, bus 1 device 2)"
    QString label() const;
    // The same without "USB: ".
    QString description() const;
    bool matches(const UsbDeviceId &wanted) const;
};

// The qualifying devices now connected, by bus and address, each marked known when its VID:PID
// is built in or among `userIds`; empty when libusb cannot start.
std::vector<UsbCutterInfo> listUsbCutters(const QList<UsbDeviceId> &userIds = {});
// The cutter an open uses among `connected`: the one `wanted` names (any device), or with no
// wish the only known cutter; none, with the reason in `detail`, when that is not exactly one.
std::optional<UsbCutterInfo> chooseUsbCutter(const std::vector<UsbCutterInfo> &connected,
                                             const std::optional<UsbDeviceId> &wanted, QString &detail);
// Whether the device can be opened for us; an empty text when it can, else why not and what to
// do (no permission, or a kernel driver holds its interface).
QString usbOpenProblem(const UsbCutterInfo &device);
// The kernel driver bound to the interface of the device at `nodePath` ("ftdi_sio", "usblp");
// empty when none is, or when the system does not say.
QString boundKernelDriver(const QString &nodePath, int interfaceNumber);
// Why a device whose interface `driver` holds is left alone, and what to use instead.
QString kernelDriverDetail(const UsbCutterInfo &device, const QString &driver);
// The printer-class device files (/dev/usb/lp*) present, sorted.
QStringList listPrinterDevices();

// The detail for a device that may not be opened: its node, owner group and mode, and the
// udev rule that gives it to plugdev.
QString usbPermissionDetail(const QString &nodePath, const UsbDeviceId &id);
// A udev rule line that gives the device to the group plugdev.
QString udevRuleLine(const UsbDeviceId &id);
