// umockdev's header first: GLib's headers do not mix well with what Qt's define.
#include <umockdev.h>

#include "umockdev_port.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <QList>

#include "log.h"
#include "reply_parts.h"

namespace {

using Clock = std::chrono::steady_clock;

// The two bulk endpoints the cutter descriptions declare: 0x01 carries commands out, and 0x82
// carries replies in (in USB an endpoint address with the high bit set is IN). Every other
// transfer is answered with a stall in submit.
constexpr unsigned char kCommandEndpoint = 0x01;
constexpr unsigned char kReplyEndpoint = 0x82;

// Lower-case hex padded to four digits, as the device description's text wants it: 0x403 gives
// "0403".
QByteArray hex4(quint16 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

// As a descriptor holds it: the low byte first.
QByteArray littleEndian(quint16 value)
{
    // Swaps the two byte pairs of hex4's text: 0x0403 gives "0403" and then "0304", the order in
    // which the adapter's descriptor holds its vendor.
    const QByteArray text = hex4(value);
    return text.mid(2, 2) + text.left(2);
}

// The smallest device description libusb accepts: the device descriptor, one configuration
// with one interface of `interfaceClass` and its two bulk endpoints of 64 bytes.
QByteArray cutterDescription(int device, quint16 vendor, quint16 product, const char *interfaceClass,
                             const char *serial)
{
    // The device number sets the bus node, the DEVNUM and the sysfs port: device 2 gives node
    // /dev/bus/usb/001/002 on port 1-1. That node is the one create attaches the cutter's request
    // handler to.
    const QByteArray number = QByteArray::number(device).rightJustified(3, '0');
    // `interfaceClass` is spliced into the interface descriptor as class, subclass and protocol.
    // With "ff0000" it is vendor-specific; create passes "070102" for the printer-class cutter.
    return "P: /devices/pci0000:00/0000:00:14.0/usb1/1-" + QByteArray::number(device - 1) +
           "\nN: bus/usb/001/" + number +
           "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/bus/usb/001/" + number +
           "\nE: BUSNUM=001\nE: DEVNUM=" + number +
           "\nA: busnum=1\nA: devnum=" + QByteArray::number(device) +
           "\nA: idVendor=" + hex4(vendor) + "\nA: idProduct=" + hex4(product) +
           "\nA: manufacturer=Kalda\nA: product=KC-60 Cutter\nA: serial=" + serial +
           "\nH: descriptors=1201000200000040" + littleEndian(vendor) + littleEndian(product) +
           "000101020301" "09022000010100803209040000" "02" + interfaceClass +
           "000705010240000007058202400000\n";
}

// An FTDI FT232R USB-serial adapter: one vendor-class interface with bulk IN 0x81 and bulk OUT
// 0x02 of 64 bytes, as a cutter's, and the kernel's serial driver bound to it.
constexpr char kAdapterNode[] = "/dev/bus/usb/001/007";
// What USBDEVFS_GETDRIVER reports for the adapter, so a program sees the serial driver holding the
// interface.
constexpr char kAdapterDriver[] = "ftdi_sio";
const char kAdapter[] =
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-6\n"
    "N: bus/usb/001/007\n"
    "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/bus/usb/001/007\n"
    "E: BUSNUM=001\nE: DEVNUM=007\n"
    "A: busnum=1\nA: devnum=7\nA: idVendor=0403\nA: idProduct=6001\n"
    "A: manufacturer=FTDI\nA: product=FT232R USB UART\nA: serial=A50285BI\n"
    "H: descriptors=12010002000000080304016000060102030109022000010100a02d0904000002ffffff02"
    "0705810240000007050202400000\n";

// A device that is no cutter: a keyboard, one interrupt IN endpoint.
const char kKeyboard[] =
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-8\n"
    "N: bus/usb/001/009\n"
    "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/bus/usb/001/009\n"
    "A: busnum=1\nA: devnum=9\nA: idVendor=046d\nA: idProduct=c31c\n"
    "A: manufacturer=Logitech\nA: product=Keyboard\n"
    "H: descriptors=12010002000000086d041cc30001010200010902190001010080320904000001030101000705"
    "8103080010\n";

// One submitted transfer, held until it is reaped, discarded to `done`, forgotten with its client,
// or dropped with the bed. Each holds a reference to the request and to its buffer, and release
// drops both; it must run exactly once per Urb.
struct Urb {
    UMockdevIoctlClient *client = nullptr;
    UMockdevIoctlData *urb = nullptr;
    UMockdevIoctlData *buffer = nullptr;  // null for an empty buffer

    // The program's usbdevfs_urb is read and written in place through the resolved data, so status
    // and actual_length set here are what a reap hands back.
    usbdevfs_urb &fields() const { return *reinterpret_cast<usbdevfs_urb *>(urb->data); }
    void release()
    {
        if (buffer)
            g_object_unref(buffer);
        g_object_unref(urb);
    }
};

// A piece of a reply that an IN request may take no earlier than `due`. An empty piece with
// hangUpAfter marks the moment the device vanishes instead of carrying bytes.
struct Part {
    QByteArray bytes;
    Clock::time_point due;
    bool hangUpAfter = false;
};

// The `size` bytes the request's argument points at; none, with the request failed (EFAULT),
// when they cannot be reached.
UMockdevIoctlData *argumentOf(UMockdevIoctlClient *client, std::size_t size)
{
    GError *error = nullptr;
    UMockdevIoctlData *data = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, &error);
    // On failure the request is already completed with EFAULT, so the caller must only return. On
    // success the caller owns the reference and must unref it.
    if (!data) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
    }
    return data;
}

// The adapter with its serial driver bound: everything a program asks of it is logged, so a test
// sees that nothing was claimed, detached or sent; the kernel would refuse a claim (EBUSY).
gboolean handleAdapter(UMockdevIoctlClient *client)
{
    // Only GETDRIVER succeeds. Claims fail with EBUSY, transfers and driver switches with EPERM,
    // and reaps with EAGAIN, because no transfer is ever accepted and so none can be done.
    switch (umockdev_ioctl_client_get_request(client)) {
    case USBDEVFS_GETDRIVER: {
        UMockdevIoctlData *data = argumentOf(client, sizeof(usbdevfs_getdriver));
        if (!data)
            break;
        auto &query = *reinterpret_cast<usbdevfs_getdriver *>(data->data);
        logLine("usb adapter: asked for the driver of interface " + std::to_string(query.interface));
        std::strncpy(query.driver, kAdapterDriver, sizeof query.driver - 1);
        umockdev_ioctl_client_complete(client, 0, 0);
        g_object_unref(data);
        break;
    }
    case USBDEVFS_CLAIMINTERFACE:
        logLine("usb adapter: claim interface");
        umockdev_ioctl_client_complete(client, -1, EBUSY);
        break;
    case USBDEVFS_DISCONNECT_CLAIM:
        logLine("usb adapter: detach the kernel driver and claim interface");
        umockdev_ioctl_client_complete(client, -1, EBUSY);
        break;
    case USBDEVFS_IOCTL:
        logLine("usb adapter: detach or attach the kernel driver");
        umockdev_ioctl_client_complete(client, -1, EPERM);
        break;
    case USBDEVFS_SUBMITURB:
        logLine("usb adapter: transfer");
        umockdev_ioctl_client_complete(client, -1, EPERM);
        break;
    case USBDEVFS_REAPURBNDELAY:
    case USBDEVFS_REAPURB:
        umockdev_ioctl_client_complete(client, -1, EAGAIN);
        break;
    default:
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        break;
    }
    return TRUE;
}

} // namespace

// What the handler's thread and the simulator's thread share, under one lock.
struct UmockdevPort::Bed {
    UmockdevPort *port = nullptr;
    UMockdevTestbed *testbed = nullptr;
    UMockdevIoctlBase *handler = nullptr;
    gulong ioctlConnection = 0;
    gulong vanishedConnection = 0;
    UMockdevIoctlBase *adapterHandler = nullptr;
    gulong adapterConnection = 0;

    std::mutex mutex;
    std::deque<Urb> pendingIn;
    std::deque<Urb> pendingOut;
    std::deque<Urb> done;
    std::deque<Part> parts;
    bool refuseClaim = false;
    bool stalled = false;
    // halted makes command transfers fail at once with -EPIPE until a CLEAR_HALT. stalled makes
    // them pend without end. gone makes every request but a reap fail with ENODEV.
    bool halted = false;       // the command endpoint answers with a stall
    // Once a halt has been cleared, take never sets another, so a test sees exactly one stall
    // followed by recovery.
    bool haltCleared = false;
    bool gone = false;

    // The signal handlers are disconnected first, so no request reaches a Bed that is being torn
    // down. Then every request still queued gives up its references.
    ~Bed()
    {
        if (handler) {
            g_signal_handler_disconnect(handler, ioctlConnection);
            g_signal_handler_disconnect(handler, vanishedConnection);
        }
        if (adapterHandler)
            g_signal_handler_disconnect(adapterHandler, adapterConnection);
        if (testbed)
            g_object_unref(testbed);  // removes its folder
        if (handler)
            g_object_unref(handler);
        if (adapterHandler)
            g_object_unref(adapterHandler);
        for (auto *queue : {&pendingIn, &pendingOut, &done}) {
            for (Urb &urb : *queue)
                urb.release();
        }
    }

    gboolean handle(UMockdevIoctlClient *client);
    void submit(UMockdevIoctlClient *client);
    void reap(UMockdevIoctlClient *client);
    void discard(UMockdevIoctlClient *client);
    bool answer(Urb &urb);
    void forget(UMockdevIoctlClient *client);
    void clearHalt(UMockdevIoctlClient *client);
};

// The argument is the endpoint number. Only the command endpoint, and only while halted, changes
// state, but the request succeeds for any endpoint.
void UmockdevPort::Bed::clearHalt(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *data = argumentOf(client, sizeof(unsigned int));
    if (!data)
        return;
    unsigned int endpoint = 0;
    std::memcpy(&endpoint, data->data, sizeof endpoint);
    g_object_unref(data);
    if (endpoint == kCommandEndpoint && halted) {
        halted = false;
        haltCleared = true;
        logLine("usb: the halt of endpoint 0x01 was cleared");
    }
    umockdev_ioctl_client_complete(client, 0, 0);
}

// Runs on the handler's thread, with the lock held for the whole dispatch, so submit, reap,
// discard and clearHalt need no lock of their own. After the device goes, reaps still pass, so the
// program can collect what was pending.
gboolean UmockdevPort::Bed::handle(UMockdevIoctlClient *client)
{
    const std::lock_guard lock(mutex);
    const gulong request = umockdev_ioctl_client_get_request(client);
    if (gone && request != USBDEVFS_REAPURBNDELAY && request != USBDEVFS_REAPURB) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return TRUE;
    }
    switch (request) {
    case USBDEVFS_SUBMITURB:
        submit(client);
        break;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY:
        reap(client);
        break;
    case USBDEVFS_DISCARDURB:
        discard(client);
        break;
    case USBDEVFS_CLAIMINTERFACE:
        if (refuseClaim) {
            logLine("refused to give the USB interface: it is busy");
            umockdev_ioctl_client_complete(client, -1, EBUSY);
        } else {
            umockdev_ioctl_client_complete(client, 0, 0);
        }
        break;
    case USBDEVFS_RELEASEINTERFACE:
        // The program is done with the cutter, as when it closes the driver library's pipes;
        // said here, in order with its requests, and not when the file is seen closed, which
        // may be after it opened the device again.
        QMetaObject::invokeMethod(port, [p = port] { Q_EMIT p->closed(); }, Qt::QueuedConnection);
        umockdev_ioctl_client_complete(client, 0, 0);
        break;
    case USBDEVFS_CLEAR_HALT:
        clearHalt(client);
        break;
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_RESETEP:
    case USBDEVFS_RESET:
        umockdev_ioctl_client_complete(client, 0, 0);
        break;
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:
        // ENODATA is what usbfs answers when no kernel driver holds the interface, so a program's
        // detach step finds nothing to detach.
        umockdev_ioctl_client_complete(client, -1, ENODATA);  // no kernel driver is bound
        break;
    default:
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        break;
    }
    return TRUE;
}

// The request itself always completes with 0 once resolved; its outcome reaches the program only
// through a later reap, from `done` or from a pending queue.
void UmockdevPort::Bed::submit(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    GError *error = nullptr;
    UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), &error);
    if (!data) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    Urb urb{client, data, nullptr};
    // A negative buffer_length counts as 0, and then no buffer is resolved, so `buffer` stays
    // null.
    const auto length = static_cast<std::size_t>(std::max(0, urb.fields().buffer_length));
    if (length > 0) {
        // The buffer field is a pointer in the program's memory, so it is resolved through the
        // request's data at that field's offset.
        urb.buffer = umockdev_ioctl_data_resolve(data, offsetof(usbdevfs_urb, buffer), length, &error);
        if (!urb.buffer) {
            g_clear_error(&error);
            g_object_unref(data);
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return;
        }
    }
    usbdevfs_urb &fields = urb.fields();
    fields.actual_length = 0;
    fields.status = 0;
    // A command transfer takes every byte at once when the endpoint is neither halted nor stalled.
    // For a 5-byte request, actual_length becomes 5, the request goes to `done` for the next reap,
    // and the bytes go to take on the port's thread.
    if (fields.type == USBDEVFS_URB_TYPE_BULK && fields.endpoint == kCommandEndpoint) {
        if (halted) {
            fields.status = -EPIPE;  // the endpoint stalls: nothing is taken
            done.push_back(urb);
        } else if (stalled) {
            pendingOut.push_back(urb);  // the cutter takes nothing more
        } else {
            const QByteArray bytes(reinterpret_cast<const char *>(urb.buffer ? urb.buffer->data : nullptr),
                                   static_cast<qsizetype>(length));
            fields.actual_length = static_cast<int>(length);
            done.push_back(urb);
            // The bytes are copied out first: the program's buffer belongs to the request and is
            // released after the reap.
            QMetaObject::invokeMethod(port, [p = port, bytes] { p->take(bytes); }, Qt::QueuedConnection);
        }
    } else if (fields.type == USBDEVFS_URB_TYPE_BULK && fields.endpoint == kReplyEndpoint) {
        // A reply request waits here until a reap finds a part that is due.
        pendingIn.push_back(urb);
    } else {
        fields.status = -EPIPE;  // the cutter answers no control requests: a stall
        done.push_back(urb);
    }
    umockdev_ioctl_client_complete(client, 0, 0);
}

// Fills a pending IN request from the reply due now; false when none is due, or when the
// device goes away here.
bool UmockdevPort::Bed::answer(Urb &urb)
{
    // The front part may be split over several requests. A 100-byte part and a 64-byte buffer give
    // 64 bytes now, and the other 36 stay in front for the next request.
    if (parts.empty() || parts.front().due > Clock::now())
        return false;
    // A hang-up part stands after every part queued before it, so the device vanishes only once
    // those bytes are all taken.
    if (parts.front().hangUpAfter) {
        gone = true;
        parts.clear();
        logLine("the USB device went away");
        QMetaObject::invokeMethod(port, [p = port] { Q_EMIT p->closed(); }, Qt::QueuedConnection);
        return false;
    }
    Part &part = parts.front();
    usbdevfs_urb &fields = urb.fields();
    const qsizetype n = std::min<qsizetype>(part.bytes.size(), fields.buffer_length);
    if (n > 0)
        std::memcpy(urb.buffer->data, part.bytes.constData(), static_cast<std::size_t>(n));
    fields.actual_length = static_cast<int>(n);
    fields.status = 0;
    part.bytes.remove(0, n);
    if (part.bytes.isEmpty())
        parts.pop_front();
    return true;
}

void UmockdevPort::Bed::reap(UMockdevIoctlClient *client)
{
    // Each reap looks only at its own client's requests. It takes a finished one first, then a
    // reply request that answer can fill now.
    const auto mine = [client](const Urb &urb) { return urb.client == client; };
    auto found = std::find_if(done.begin(), done.end(), mine);
    std::optional<Urb> ready;
    if (found != done.end()) {
        ready = *found;
        done.erase(found);
    } else if (auto in = std::find_if(pendingIn.begin(), pendingIn.end(), mine);
               in != pendingIn.end() && !gone && answer(*in)) {
        ready = *in;
        pendingIn.erase(in);
    } else if (gone) {
        // As the kernel does when a device goes: what was pending ends, then nothing more.
        for (auto *queue : {&pendingIn, &pendingOut}) {
            // The `!ready` test ends at most one pending request per reap, across both queues,
            // with -ESHUTDOWN. Repeated reaps empty the queues, and then ENODEV follows.
            if (auto pending = std::find_if(queue->begin(), queue->end(), mine); !ready && pending != queue->end()) {
                ready = *pending;
                ready->fields().status = -ESHUTDOWN;
                queue->erase(pending);
            }
        }
    }
    if (!ready) {
        // EAGAIN tells the program nothing has ended yet. It applies to both reap kinds, as this
        // handler never blocks.
        umockdev_ioctl_client_complete(client, -1, gone ? ENODEV : EAGAIN);
        return;
    }
    GError *error = nullptr;
    // The reap's argument is a slot for a pointer. Setting it to the request's data is how the
    // program learns which of its requests ended.
    UMockdevIoctlData *slot =
        umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(void *), &error);
    if (!slot) {
        g_clear_error(&error);
        // With no slot to report it through, the finished request is dropped along with its
        // references.
        ready->release();
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    umockdev_ioctl_data_set_ptr(slot, 0, ready->urb);
    umockdev_ioctl_client_complete(client, 0, 0);
    g_object_unref(slot);
    ready->release();
}

// DISCARDURB's argument is the request's own address in the program, so it is compared with the
// client address of each queued request.
void UmockdevPort::Bed::discard(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    gulong address = 0;
    std::memcpy(&address, arg->data, std::min<std::size_t>(sizeof address, static_cast<std::size_t>(arg->data_len)));
    for (auto *queue : {&pendingIn, &pendingOut}) {
        const auto it = std::find_if(queue->begin(), queue->end(), [&](const Urb &urb) {
            return urb.client == client && urb.urb->client_addr == address;
        });
        if (it != queue->end()) {
            // A discarded request is not dropped: it goes to `done` with -ENOENT, so the next reap
            // still returns it. A request already in `done` cannot be discarded and gets EINVAL.
            it->fields().status = -ENOENT;
            done.push_back(*it);
            queue->erase(it);
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        }
    }
    umockdev_ioctl_client_complete(client, -1, EINVAL);
}

// Called when a client vanishes: its requests will never be reaped, so they are released here
// under the lock.
void UmockdevPort::Bed::forget(UMockdevIoctlClient *client)
{
    const std::lock_guard lock(mutex);
    for (auto *queue : {&pendingIn, &pendingOut, &done}) {
        std::erase_if(*queue, [client](Urb &urb) {
            if (urb.client != client)
                return false;
            urb.release();
            return true;
        });
    }
}

UmockdevPort::UmockdevPort(Setup setup, QObject *parent)
    : QObject(parent)
    , setup_(std::move(setup))
{
}

UmockdevPort::~UmockdevPort() = default;

bool UmockdevPort::create(QString &error)
{
    // The bed is handed to bed_ only when every step succeeded. On any early return the unique_ptr
    // destroys it, which unrefs the testbed and removes its folder.
    auto bed = std::make_unique<Bed>();
    bed->port = this;
    bed->refuseClaim = setup_.refuseClaim;
    bed->testbed = umockdev_testbed_new();
    gchar *root = umockdev_testbed_get_root_dir(bed->testbed);
    rootDir_ = QString::fromLocal8Bit(root);
    g_free(root);

    QByteArray description = kKeyboard;
    static const char *const serials[] = {"KC60-0001", "KC60-0002", "KC60-0003", "KC60-0004"};
    // Cutter k takes device number k + 2, and only the first one's node, 002, gets a request
    // handler. The others exist only as descriptions for enumeration. Serials repeat every four
    // cutters.
    for (int k = 0; k < setup_.cutters; ++k) {
        // The second cutter has a printer-class interface, as some models do.
        const quint16 vendor = k == 0 ? setup_.vendor : quint16(0x1209);
        const quint16 product = k == 0 ? setup_.product : quint16(0xc0de + k);
        description += "\n" + cutterDescription(k + 2, vendor, product, k == 1 ? "070102" : "ff0000",
                                                serials[k % 4]);
    }
    if (setup_.adapter)
        description += QByteArray("\n") + kAdapter;
    GError *failure = nullptr;
    if (!umockdev_testbed_add_from_string(bed->testbed, description.constData(), &failure)) {
        error = QStringLiteral("cannot set up the emulated USB devices: %1").arg(QString::fromUtf8(failure->message));
        g_clear_error(&failure);
        return false;
    }
    if (setup_.cutters > 0) {
        bed->handler = umockdev_ioctl_base_new();
        using Handle = gboolean (*)(UMockdevIoctlBase *, UMockdevIoctlClient *, gpointer);
        using Vanished = void (*)(UMockdevIoctlBase *, UMockdevIoctlClient *, gpointer);
        // The lambdas capture nothing, so they convert to plain function pointers for G_CALLBACK.
        // The Bed travels as user data, and its address stays fixed because it lives on the heap.
        const Handle handle = [](UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer data) {
            return static_cast<Bed *>(data)->handle(client);
        };
        const Vanished vanished = [](UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer data) {
            static_cast<Bed *>(data)->forget(client);
        };
        bed->ioctlConnection = g_signal_connect(bed->handler, "handle-ioctl", G_CALLBACK(handle), bed.get());
        bed->vanishedConnection = g_signal_connect(bed->handler, "client-vanished", G_CALLBACK(vanished), bed.get());
        if (!umockdev_testbed_attach_ioctl(bed->testbed, "/dev/bus/usb/001/002", bed->handler, &failure)) {
            error = QStringLiteral("cannot emulate the USB cutter: %1").arg(QString::fromUtf8(failure->message));
            g_clear_error(&failure);
            return false;
        }
    }
    if (setup_.adapter) {
        bed->adapterHandler = umockdev_ioctl_base_new();
        using Handle = gboolean (*)(UMockdevIoctlBase *, UMockdevIoctlClient *, gpointer);
        const Handle handle = [](UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer) {
            return handleAdapter(client);
        };
        bed->adapterConnection = g_signal_connect(bed->adapterHandler, "handle-ioctl", G_CALLBACK(handle), nullptr);
        if (!umockdev_testbed_attach_ioctl(bed->testbed, kAdapterNode, bed->adapterHandler, &failure)) {
            error = QStringLiteral("cannot emulate the USB adapter: %1").arg(QString::fromUtf8(failure->message));
            g_clear_error(&failure);
            return false;
        }
    }
    bed_ = std::move(bed);
    return true;
}

// Runs on the port's thread, queued from submit. The received signal goes out before the fault
// settings are checked. The thresholds count from 1: with stallFrom = 3 the stall begins once
// commandsTaken reports 2, and later command transfers pend.
void UmockdevPort::take(const QByteArray &bytes)
{
    Q_EMIT received(bytes);
    const int taken = setup_.commandsTaken ? setup_.commandsTaken() : 0;
    bool unplugged = false;
    {
        const std::lock_guard lock(bed_->mutex);
        if (setup_.stallFrom && taken >= *setup_.stallFrom - 1 && !bed_->stalled) {
            bed_->stalled = true;
            logLine("the USB command endpoint takes no more bytes");
        }
        if (setup_.haltFrom && taken >= *setup_.haltFrom - 1 && !bed_->halted && !bed_->haltCleared) {
            bed_->halted = true;
            logLine("usb: endpoint 0x01 stalls");
        }
        // An unplug clears the queued reply parts, so nothing more is answered. Pending requests
        // end one per reap with -ESHUTDOWN.
        if (setup_.unplugFrom && taken >= *setup_.unplugFrom - 1 && !bed_->gone) {
            bed_->gone = true;
            bed_->parts.clear();
            unplugged = true;
        }
    }
    if (unplugged) {
        logLine("the USB device went away");
        // Emitted after the lock is released, so a receiver that sends again cannot block on the
        // mutex.
        Q_EMIT closed();
    }
}

void UmockdevPort::send(const Reply &reply)
{
    const bool hangsUp = reply.hangUpAfter >= 0;
    // Only the bytes before the hang-up point are sent. With "abcdef" and hangUpAfter = 4, "abcd"
    // is split and the device vanishes after it.
    const QList<QByteArray> split =
        splitReply(hangsUp ? reply.bytes.left(reply.hangUpAfter) : reply.bytes, setup_.split, setup_.splitAfterCr);
    const std::lock_guard lock(bed_->mutex);
    // Parts are spaced pauseMs apart starting now, and an empty piece still uses up its slot. Two
    // pieces with a pause of 20 ms are due at now and now + 20 ms, and a hang-up part at now + 40
    // ms.
    Clock::time_point due = Clock::now();
    for (const QByteArray &bytes : split) {
        if (!bytes.isEmpty())
            bed_->parts.push_back(Part{bytes, due});
        due += std::chrono::milliseconds(setup_.pauseMs);
    }
    if (hangsUp)
        bed_->parts.push_back(Part{{}, due, true});
}
