/*
 * Finds and describes USB devices that a cutter could be reached through, and explains why one
 * cannot be used. libusb lists the connected devices, and cutterEndpoints() keeps those with a
 * suitable bulk interface. Names and serials are added from sysfs, so no device has to be opened.
 * chooseUsbCutter() then picks one from that list, or writes a reason. usbOpenProblem(),
 * boundKernelDriver() and kernelDriverDetail() turn a failed open into advice, and
 * usbPermissionDetail() adds the udev rule that would grant access. Each libusb query opens its
 * own session and device list and closes them before it returns.
 */
#include "usb_devices.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <grp.h>
#include <libusb.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/counted_text.h"

namespace {

constexpr int kVendorClass = 0xff;
constexpr int kPrinterClass = 0x07;

// A libusb session that ends when it goes.
struct Context {
    // Null when libusb_init fails; DeviceList then lists nothing, so callers see no devices rather
    // than an error.
    libusb_context *context = nullptr;
    Context()
    {
        if (libusb_init(&context) != 0)
            context = nullptr;
    }
    ~Context()
    {
        if (context)
            libusb_exit(context);
    }
    // Copying is deleted so one session can never be exited twice.
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
};

// Owns the device list of one session and must be destroyed before that session. Declaring it
// after the Context makes C++ destroy it first.
struct DeviceList {
    libusb_device **devices = nullptr;
    ssize_t count = 0;
    explicit DeviceList(libusb_context *context)
    {
        count = context ? libusb_get_device_list(context, &devices) : 0;
        // A negative libusb error code is clamped to zero, so loops over count simply do nothing.
        count = std::max<ssize_t>(count, 0);
    }
    ~DeviceList()
    {
        if (devices)
            libusb_free_device_list(devices, 1);
    }
    DeviceList(const DeviceList &) = delete;
    DeviceList &operator=(const DeviceList &) = delete;
};

// Gives an empty string for a missing or unreadable attribute. trimmed() removes the line feed
// sysfs ends each value with.
QString readAttribute(const QString &folder, const char *name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The strings the kernel read from each device, by bus and address: no device has to be
// opened for them, so they are there for devices the user may not open too.
struct SysfsStrings {
    QString manufacturer;
    QString product;
    QString serial;
};
std::map<std::pair<int, int>, SysfsStrings> sysfsStrings()
{
    std::map<std::pair<int, int>, SysfsStrings> strings;
    const QDir devices(QStringLiteral("/sys/bus/usb/devices"));
    // Interface entries such as "1-1:1.0" have no busnum or devnum, so their toInt() fails and
    // they are skipped.
    for (const QString &name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString folder = devices.filePath(name);
        bool busOk = false;
        bool addressOk = false;
        const int bus = readAttribute(folder, "busnum").toInt(&busOk);
        const int address = readAttribute(folder, "devnum").toInt(&addressOk);
        if (busOk && addressOk) {
            // A device without a manufacturer, product or serial file still gets an entry, with
            // that string empty.
            strings[{bus, address}] = {readAttribute(folder, "manufacturer"), readAttribute(folder, "product"),
                                       readAttribute(folder, "serial")};
        }
    }
    return strings;
}

// Accepts 1 to 126 characters from '!' to '~'. An empty serial, or one with a space or line feed,
// is not serial text.
bool isSerialText(const QString &serial)
{
    // Anchored with \A and \z: "$" would let a final line feed through.
    static const QRegularExpression printable(QRegularExpression::anchoredPattern(QStringLiteral("[\\x21-\\x7e]{1,126}")));
    return printable.match(serial).hasMatch();
}

QString groupName(gid_t gid)
{
    const group *entry = ::getgrgid(gid);
    // An unknown gid is shown as its number.
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

} // namespace

const QList<UsbDeviceId> &builtInCutterIds()
{
    // A single pair with no serial, so it matches that VID:PID whatever its serial number.
    static const QList<UsbDeviceId> ids{{0x1209, 0xc0de, {}}};
    return ids;
}

// Blank entries are dropped without complaint. An entry with a serial is refused like a malformed
// one, so every returned id matches on VID:PID only. `error` is written only when something was
// refused, and it quotes the untrimmed text.
QList<UsbDeviceId> parseUsbCutterIds(const QStringList &texts, QString &error)
{
    QList<UsbDeviceId> ids;
    QStringList refused;
    for (const QString &text : texts) {
        QString why;
        const std::optional<UsbDeviceId> id = parseUsbDeviceId(text.trimmed(), why);
        if (id && id->serial.isEmpty())
            ids << *id;
        else if (!text.trimmed().isEmpty())
            refused << QStringLiteral("\"%1\"").arg(text);
    }
    if (!refused.isEmpty()) {
        error = QCoreApplication::translate("UsbCutter",
                                            "The setting \"USB cutter IDs\" holds %1, which is no VID:PID (4 + 4 hex "
                                            "digits, as in 1209:c0de); it is left out.")
                    .arg(refused.join(QStringLiteral(", ")));
    }
    return ids;
}

QString UsbDeviceId::toText() const
{
    // Lower-case hex padded to four digits: vendor 0x1209 and product 0xc0de give "1209:c0de", and
    // "1209:c0de:AB1" when the serial is "AB1".
    const QString pair = QStringLiteral("%1:%2").arg(vendor, 4, 16, QLatin1Char('0')).arg(product, 4, 16, QLatin1Char('0'));
    return serial.isEmpty() ? pair : pair + QLatin1Char(':') + serial;
}

std::optional<UsbDeviceId> parseUsbDeviceId(const QString &text, QString &error)
{
    // DotMatchesEverythingOption lets the serial group take line feeds too. A serial with a line
    // break then reaches isSerialText() and gets the serial message instead of the general format
    // error.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})(?::(.*))?")),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        error =
            QCoreApplication::translate("UsbCutter", "\"%1\" is no USB device: give VID:PID as 4 + 4 hex digits, as in "
                                                     "1209:c0de, optionally followed by :SERIAL")
                .arg(text);
        return std::nullopt;
    }
    // The match already guarantees four hex digits, so the conversions cannot fail.
    UsbDeviceId id{static_cast<quint16>(match.captured(1).toUShort(nullptr, 16)),
                   static_cast<quint16>(match.captured(2).toUShort(nullptr, 16)), match.captured(3)};
    if (match.hasCaptured(3) && !isSerialText(id.serial)) {
        error = QCoreApplication::translate("UsbCutter", "\"%1\": a serial number is printable ASCII without spaces")
                    .arg(text);
        return std::nullopt;
    }
    return id;
}

bool checkPrinterDevicePath(const QString &path, QString &error)
{
    const QFileInfo info(path);
    // canonicalFilePath() resolves links and is empty when the target does not exist. The
    // /dev/usb/ test below is therefore made on the real file, not on a link pointing there.
    const QString resolved = info.canonicalFilePath();
    struct stat status {};
    if (!info.exists() || resolved.isEmpty()) {
        error = QCoreApplication::translate("UsbCutter", "There is no device file %1.").arg(path);
        return false;
    }
    // The stat() is made on the resolved path, so a character device elsewhere reached through a
    // link under /dev/usb/ is still refused.
    if (!resolved.startsWith(QLatin1String("/dev/usb/")) || ::stat(QFile::encodeName(resolved).constData(), &status) != 0 ||
        !S_ISCHR(status.st_mode)) {
        error = QCoreApplication::translate("UsbCutter", "%1 is no USB printer-class device: such a file is a "
                                                         "character device under /dev/usb/ (as /dev/usb/lp0).")
                    .arg(path);
        return false;
    }
    return true;
}

std::optional<UsbDeviceChoice> parseUsbDeviceChoice(const QString &text, QString &error)
{
    // An empty text is a valid "nothing chosen", and `error` is left untouched.
    if (text.isEmpty())
        return UsbDeviceChoice{};
    // A leading '/' picks the device-file form; anything else must be VID:PID[:SERIAL].
    if (text.startsWith(QLatin1Char('/'))) {
        if (!checkPrinterDevicePath(text, error))
            return std::nullopt;
        return UsbDeviceChoice{std::nullopt, text};
    }
    const auto id = parseUsbDeviceId(text, error);
    if (!id)
        return std::nullopt;
    return UsbDeviceChoice{*id, {}};
}

std::optional<UsbEndpoints> cutterEndpoints(libusb_device *device)
{
    libusb_config_descriptor *config = nullptr;
    // Falls back to configuration 0 when the active one cannot be read, for example on a device
    // that is not configured.
    if (libusb_get_active_config_descriptor(device, &config) != 0 &&
        libusb_get_config_descriptor(device, 0, &config) != 0)
        return std::nullopt;
    // Frees the descriptor on every return below.
    const std::unique_ptr<libusb_config_descriptor, void (*)(libusb_config_descriptor *)> owned(
        config, libusb_free_config_descriptor);
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface &interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor &setting = interface.altsetting[a];
            // Only vendor-specific and printer-class interfaces are considered. Every alternate
            // setting of each is tried, in order.
            if (setting.bInterfaceClass != kVendorClass && setting.bInterfaceClass != kPrinterClass)
                continue;
            UsbEndpoints found{setting.bInterfaceNumber, 0, 0};
            int outs = 0;
            int ins = 0;
            for (int e = 0; e < setting.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor &endpoint = setting.endpoint[e];
                // Interrupt and isochronous endpoints are ignored; only bulk endpoints count.
                if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                    continue;
                if (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN) {
                    found.in = endpoint.bEndpointAddress;
                    ++ins;
                } else {
                    found.out = endpoint.bEndpointAddress;
                    ++outs;
                }
            }
            // Exactly one of each means `found` holds the only bulk IN and OUT addresses. A
            // setting with two bulk OUT endpoints is passed over.
            if (outs == 1 && ins == 1)
                return found;
        }
    }
    return std::nullopt;
}

QString UsbCutterInfo::nodePath() const
{
    // Three-digit decimal, zero-padded: bus 1, address 2 gives /dev/bus/usb/001/002.
    return QStringLiteral("/dev/bus/usb/%1/%2").arg(bus, 3, 10, QLatin1Char('0')).arg(address, 3, 10, QLatin1Char('0'));
}

QString UsbCutterInfo::label() const
{
    return QStringLiteral("USB: ") + description();
}

QString UsbCutterInfo::description() const
{
    // When both strings are empty, the join leaves just a space, and trimmed() makes that empty.
    QString name = QStringList{manufacturer, productName}.join(QLatin1Char(' ')).trimmed();
    if (name.isEmpty())
        name = known ? QCoreApplication::translate("UsbCutter", "USB cutter")
                     : QCoreApplication::translate("UsbCutter", "USB device");
    //: a USB device: its name, VID:PID, and where it is connected
    return QCoreApplication::translate("UsbCutter", "%1 (%2, bus %3 device %4)")
        .arg(name, UsbDeviceId{id.vendor, id.product, {}}.toText(), QString::number(bus), QString::number(address));
}

bool UsbCutterInfo::matches(const UsbDeviceId &wanted) const
{
    // An empty wanted serial matches any device with that VID:PID. A non-empty one must equal the
    // device's serial exactly.
    return wanted.vendor == id.vendor && wanted.product == id.product &&
           (wanted.serial.isEmpty() || wanted.serial == id.serial);
}

std::vector<UsbCutterInfo> listUsbCutters(const QList<UsbDeviceId> &userIds)
{
    // When libusb cannot start, the list is empty and so is the result.
    const Context session;
    const DeviceList list(session.context);
    const auto strings = sysfsStrings();
    std::vector<UsbCutterInfo> cutters;
    for (ssize_t k = 0; k < list.count; ++k) {
        libusb_device *device = list.devices[k];
        libusb_device_descriptor descriptor{};
        // Devices without a bulk interface that cutterEndpoints() accepts are left out entirely,
        // so they are neither offered nor chosen.
        if (libusb_get_device_descriptor(device, &descriptor) != 0 || !cutterEndpoints(device))
            continue;
        UsbCutterInfo info;
        info.bus = libusb_get_bus_number(device);
        info.address = libusb_get_device_address(device);
        info.id = {descriptor.idVendor, descriptor.idProduct, {}};
        const auto sameIds = [&info](const UsbDeviceId &id) { return info.matches(id); };
        // Tested while info.id has no serial yet. A list entry matches on VID:PID, and an entry
        // carrying a serial cannot match at this point.
        info.known = std::any_of(builtInCutterIds().begin(), builtInCutterIds().end(), sameIds) ||
                     std::any_of(userIds.begin(), userIds.end(), sameIds);
        if (const auto found = strings.find({info.bus, info.address}); found != strings.end()) {
            info.manufacturer = found->second.manufacturer;
            info.productName = found->second.product;
            // A sysfs serial that parseUsbDeviceId() would refuse, such as one with spaces, is
            // dropped. The ids the program shows or stores then always parse back.
            if (isSerialText(found->second.serial))
                info.id.serial = found->second.serial;
        }
        cutters.push_back(std::move(info));
    }
    // Sorting by bus and then address gives a fixed order for the labels and the choice messages.
    std::sort(cutters.begin(), cutters.end(), [](const UsbCutterInfo &a, const UsbCutterInfo &b) {
        return std::pair(a.bus, a.address) < std::pair(b.bus, b.address);
    });
    return cutters;
}

std::optional<UsbCutterInfo> chooseUsbCutter(const std::vector<UsbCutterInfo> &connected,
                                             const std::optional<UsbDeviceId> &wanted, QString &detail)
{
    // A device that only looks like a cutter (a USB-serial adapter has the same endpoints) is
    // taken only when the user names it.
    std::vector<UsbCutterInfo> fitting;
    // With a wish, any listed device that matches counts, known or not. Without one, only known
    // cutters count.
    std::copy_if(connected.begin(), connected.end(), std::back_inserter(fitting),
                 [&](const UsbCutterInfo &device) { return wanted ? device.matches(*wanted) : device.known; });
    // Only a unique fit is returned; two matching devices are never decided between.
    if (fitting.size() == 1)
        return fitting.front();
    if (fitting.empty() && wanted) {
        detail = QCoreApplication::translate("UsbCutter", "The USB cutter %1 is not connected (or not switched on).")
                     .arg(wanted->toText());
    } else if (fitting.empty()) {
        detail = QCoreApplication::translate("UsbCutter", "No USB cutter was found: none is connected and switched on, "
                                                          "and the maker's driver library (libKaldaUSB) is not "
                                                          "installed.");
        QStringList others;
        // Only reached when nothing fitting exists, so each listed device here is an unknown one
        // that the user could name.
        for (const UsbCutterInfo &device : connected)
            others << device.label();
        if (!others.isEmpty()) {
            detail += QLatin1Char(' ') +
                      QCoreApplication::translate("UsbCutter",
                                                  "Other USB devices are connected (%1); one of them is taken for "
                                                  "the cutter only when it is chosen in Configuration > Configure "
                                                  "Port (or with --usb-device).")
                          .arg(others.join(QStringLiteral("; ")));
        }
    } else {
        QStringList labels;
        for (const UsbCutterInfo &device : fitting)
            labels << device.label();
        // withCount() takes the count a second time alongside translate(), which already received
        // it for the "%n" plural.
        const int count = static_cast<int>(fitting.size());
        detail = withCount(QCoreApplication::translate("UsbCutter",
                                                       "%n USB cutters are connected (%1): choose one in "
                                                       "Configuration > Configure Port.",
                                                       nullptr, count),
                           count)
                     .arg(labels.join(QStringLiteral("; ")));
    }
    return std::nullopt;
}

QString usbOpenProblem(const UsbCutterInfo &wanted)
{
    const Context session;
    const DeviceList list(session.context);
    // The device is looked up again by bus and address in a fresh session, because the list given
    // to chooseUsbCutter() may be out of date.
    for (ssize_t k = 0; k < list.count; ++k) {
        libusb_device *device = list.devices[k];
        if (libusb_get_bus_number(device) != wanted.bus || libusb_get_device_address(device) != wanted.address)
            continue;
        libusb_device_handle *handle = nullptr;
        const int opened = libusb_open(device, &handle);
        if (opened == 0) {
            const std::optional<UsbEndpoints> endpoints = cutterEndpoints(device);
            const bool driverBound =
                endpoints && libusb_kernel_driver_active(handle, endpoints->interfaceNumber) == 1;
            // The handle is closed before the driver is asked about, and boundKernelDriver() goes
            // through the device node instead.
            libusb_close(handle);
            if (driverBound)
                return kernelDriverDetail(wanted, boundKernelDriver(wanted.nodePath(), endpoints->interfaceNumber));
            // Opened and no kernel driver on the cutter's interface: the empty text means no
            // problem.
            return {};
        }
        // A permission error gets advice on the node's group and a udev rule; other errors are
        // passed on with libusb's text.
        if (opened == LIBUSB_ERROR_ACCESS)
            return usbPermissionDetail(wanted.nodePath(), wanted.id);
        return QCoreApplication::translate("UsbCutter", "%1 cannot be opened: %2.")
            .arg(wanted.nodePath(), QString::fromLocal8Bit(libusb_strerror(static_cast<libusb_error>(opened))));
    }
    // Reached when no device sits at that bus and address any more.
    return QCoreApplication::translate("UsbCutter", "The device at bus %1 device %2 is no longer connected.")
        .arg(QString::number(wanted.bus), QString::number(wanted.address));
}

QString boundKernelDriver(const QString &nodePath, int interfaceNumber)
{
    // Read-only access is enough for the USBDEVFS_GETDRIVER ioctl.
    const int fd = ::open(QFile::encodeName(nodePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    usbdevfs_getdriver query{};
    query.interface = static_cast<unsigned int>(interfaceNumber);
    const int asked = ::ioctl(fd, USBDEVFS_GETDRIVER, &query);
    ::close(fd);
    if (asked != 0)
        return {};
    // strnlen() caps the length at the buffer size, so a name without a terminating zero is still
    // read within bounds.
    return QString::fromLocal8Bit(query.driver, static_cast<qsizetype>(::strnlen(query.driver, sizeof query.driver)));
}

QString kernelDriverDetail(const UsbCutterInfo &device, const QString &driver)
{
    // The kernel's USB-serial drivers and the modem driver make a /dev/ttyUSB or /dev/ttyACM port.
    static const QStringList serialDrivers{
        QStringLiteral("ftdi_sio"), QStringLiteral("cp210x"),  QStringLiteral("pl2303"), QStringLiteral("ch341"),
        QStringLiteral("ark3116"),  QStringLiteral("mct_u232"), QStringLiteral("oti6858"), QStringLiteral("option"),
        QStringLiteral("usbserial_generic"), QStringLiteral("usb_serial_simple"), QStringLiteral("ti_usb_3410_5052")};
    const QString name = device.description();
    // No name from the kernel gives a general message.
    if (driver.isEmpty())
        return QCoreApplication::translate("UsbCutter",
                                           "%1 is used by a kernel driver: Tessaro leaves it to that driver.")
            .arg(name);
    // "usbfs" is what the kernel reports when a user-space program has claimed the interface, so
    // the advice is to close that program.
    if (driver == QLatin1String("usbfs"))
        return QCoreApplication::translate("UsbCutter",
                                           "%1 is in use by another program: close that program and try again.")
            .arg(name);
    if (driver == QLatin1String("cdc_acm")) {
        return QCoreApplication::translate("UsbCutter", "%1 is used by the kernel driver cdc_acm: it is a serial "
                                                        "device; choose its /dev/ttyACM port instead.")
            .arg(name);
    }
    if (serialDrivers.contains(driver)) {
        return QCoreApplication::translate("UsbCutter", "%1 is used by the kernel driver %2: it is a serial adapter; "
                                                        "choose its /dev/ttyUSB port instead.")
            .arg(name, driver);
    }
    if (driver == QLatin1String("usblp")) {
        return QCoreApplication::translate("UsbCutter", "%1 is used by the kernel driver usblp: choose its "
                                                        "printer-class device file /dev/usb/lp* instead.")
            .arg(name);
    }
    return QCoreApplication::translate("UsbCutter",
                                       "%1 is used by the kernel driver %2: Tessaro leaves it to that driver.")
        .arg(name, driver);
}

QStringList listPrinterDevices()
{
    QStringList paths;
    const QDir folder(QStringLiteral("/dev/usb"));
    // Matches are sorted by name as text, so "lp10" comes before "lp2". QDir::System is needed for
    // device files to be listed at all.
    for (const QString &name : folder.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name)) {
        QString error;
        // Each match is checked again, which drops anything that is not a character device under
        // /dev/usb/ once links are resolved.
        if (checkPrinterDevicePath(folder.filePath(name), error))
            paths << folder.filePath(name);
    }
    return paths;
}

QString usbPermissionDetail(const QString &nodePath, const UsbDeviceId &id)
{
    struct stat status {};
    // When stat() fails, the message leaves out the group and mode.
    const QString denied =
        ::stat(QFile::encodeName(nodePath).constData(), &status) == 0
            ? QCoreApplication::translate("UsbCutter",
                                          "You may not open the USB cutter's device %1 (it belongs to the group %2, "
                                          "mode %3).")
                  .arg(nodePath, groupName(status.st_gid),
                       QStringLiteral("%1").arg(status.st_mode & 0777, 3, 8, QLatin1Char('0')))
            : QCoreApplication::translate("UsbCutter", "You may not open the USB cutter's device %1.").arg(nodePath);
    // The udev rule and the command hint use VID:PID only, so a rule covers every device of that
    // kind.
    return denied + QLatin1Char(' ') +
           QCoreApplication::translate("UsbCutter",
                                       "Add a udev rule that gives the device to the group plugdev, as root in "
                                       "/etc/udev/rules.d/60-tessaro-cutter.rules:\n%1\nthen run \"udevadm control "
                                       "--reload-rules\", plug the cutter in again, and make sure you are in the group "
                                       "plugdev (sudo adduser \"$USER\" plugdev; log in again). \"tessaro-cli usb-rule "
                                       "%2\" prints the rule.")
               .arg(udevRuleLine(id), UsbDeviceId{id.vendor, id.product, {}}.toText());
}

QString udevRuleLine(const UsbDeviceId &id)
{
    // idVendor and idProduct are compared as sysfs writes them: four lower-case hex digits.
    return QStringLiteral("SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"%1\", "
                          "ATTR{idProduct}==\"%2\", MODE=\"0660\", GROUP=\"plugdev\", TAG+=\"uaccess\"")
        .arg(id.vendor, 4, 16, QLatin1Char('0'))
        .arg(id.product, 4, 16, QLatin1Char('0'));
}
