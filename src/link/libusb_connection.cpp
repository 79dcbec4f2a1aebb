#include "libusb_connection.h"

#include <QCoreApplication>

#include <array>
#include <utility>
#include <vector>

#include <libusb.h>

namespace {

// One bulk IN transfer waits for replies at a time; the cutter's replies come in 64-byte
// packets, and a short packet ends the transfer, so a transfer brings what the cutter sent.
constexpr int kReplyBuffer = 4096;
// How long one round of event handling may take while a write waits.
constexpr int kWriteRoundUs = 20000;
// How many such rounds a cancelled transfer may take to come back. The library completes every
// transfer it was given, a device that went away included; until it has, the device stays open.
constexpr int kCancelRounds = 250;

QString usbError(int code)
{
    return QString::fromLocal8Bit(libusb_strerror(static_cast<libusb_error>(code)));
}

} // namespace

struct LibusbConnection::Session {
    libusb_context *context = nullptr;
    libusb_device_handle *handle = nullptr;
    UsbEndpoints endpoints;
    bool claimed = false;
    libusb_transfer *reply = nullptr;
    bool replyPending = false;
    std::array<unsigned char, kReplyBuffer> replyBuffer{};
    QByteArray received;
    bool failed = false;
    bool closing = false;
    QString reason;                      // what the device said, for a stalled endpoint
    std::vector<unsigned char> stalled;  // endpoints whose halt must be cleared

    ~Session()
    {
        closing = true;
        if (reply && replyPending) {
            // The transfer is the library's until its callback has said how it ended; closing
            // the device before that would leave the library a transfer of a closed device.
            libusb_cancel_transfer(reply);
            for (int round = 0; replyPending && round < kCancelRounds; ++round) {
                timeval wait{0, kWriteRoundUs};
                libusb_handle_events_timeout_completed(context, &wait, nullptr);
            }
            if (replyPending)
                return;  // never came back: the device and the library stay as they are
        }
        if (reply)
            libusb_free_transfer(reply);
        // A stalled endpoint would refuse the next session too.
        for (const unsigned char endpoint : stalled)
            libusb_clear_halt(handle, endpoint);
        if (claimed)
            libusb_release_interface(handle, endpoints.interfaceNumber);
        if (handle)
            libusb_close(handle);
        if (context)
            libusb_exit(context);
    }

    bool submitReply()
    {
        libusb_fill_bulk_transfer(reply, handle, endpoints.in, replyBuffer.data(), kReplyBuffer, &Session::replied,
                                  this, 0);
        replyPending = libusb_submit_transfer(reply) == 0;
        failed = failed || !replyPending;
        return replyPending;
    }

    void stall(unsigned char endpoint, const QString &why)
    {
        stalled.push_back(endpoint);
        reason = why;
        failed = true;
    }

    static void LIBUSB_CALL replied(libusb_transfer *transfer)
    {
        auto *session = static_cast<Session *>(transfer->user_data);
        session->replyPending = false;
        switch (transfer->status) {
        case LIBUSB_TRANSFER_COMPLETED:
            session->received.append(reinterpret_cast<const char *>(transfer->buffer), transfer->actual_length);
            if (!session->closing)
                session->submitReply();
            return;
        case LIBUSB_TRANSFER_CANCELLED:
            return;
        case LIBUSB_TRANSFER_STALL:
            session->stall(session->endpoints.in,
                           QCoreApplication::translate("UsbCutter",
                                                       "The cutter's USB reply endpoint stalled: it refused to send."));
            return;
        default:
            session->failed = true;
            return;
        }
    }

    // Runs the library's events that are due, without waiting.
    bool pollEvents()
    {
        timeval now{0, 0};
        const int result = libusb_handle_events_timeout_completed(context, &now, nullptr);
        if (result == LIBUSB_ERROR_NO_DEVICE)
            failed = true;
        return !failed;
    }
};

LibusbConnection::LibusbConnection(std::optional<UsbDeviceId> wanted, std::function<void()> whileWaiting,
                                   QList<UsbDeviceId> cutterIds)
    : wanted_(std::move(wanted))
    , cutterIds_(std::move(cutterIds))
    , whileWaiting_(std::move(whileWaiting))
{
}

LibusbConnection::~LibusbConnection() = default;

bool LibusbConnection::isPresent()
{
    QString detail;
    return chooseUsbCutter(listUsbCutters(cutterIds_), wanted_, detail).has_value();
}

bool LibusbConnection::open(QString &detail)
{
    close();
    const std::optional<UsbCutterInfo> cutter = chooseUsbCutter(listUsbCutters(cutterIds_), wanted_, detail);
    if (!cutter)
        return false;
    auto session = std::make_unique<Session>();
    if (const int started = libusb_init(&session->context); started != 0) {
        session->context = nullptr;
        detail = QCoreApplication::translate("UsbCutter", "USB cannot be used: %1.").arg(usbError(started));
        return false;
    }
    libusb_device **devices = nullptr;
    const ssize_t count = libusb_get_device_list(session->context, &devices);
    libusb_device *device = nullptr;
    for (ssize_t k = 0; k < count; ++k) {
        if (libusb_get_bus_number(devices[k]) == cutter->bus && libusb_get_device_address(devices[k]) == cutter->address)
            device = devices[k];
    }
    const std::optional<UsbEndpoints> endpoints = device ? cutterEndpoints(device) : std::nullopt;
    const int opened = endpoints ? libusb_open(device, &session->handle) : LIBUSB_ERROR_NO_DEVICE;
    if (count > 0)
        libusb_free_device_list(devices, 1);
    if (opened != 0) {
        session->handle = nullptr;
        detail = opened == LIBUSB_ERROR_ACCESS ? usbPermissionDetail(cutter->nodePath(), cutter->id)
                                               : QCoreApplication::translate("UsbCutter", "%1 cannot be opened: %2.")
                                                     .arg(cutter->label(), usbError(opened));
        return false;
    }
    session->endpoints = *endpoints;
    // A driver the kernel bound (a serial adapter's, the printer driver) keeps its device: taking
    // it away would take a port from the user, or from another program.
    if (libusb_kernel_driver_active(session->handle, endpoints->interfaceNumber) == 1) {
        detail = kernelDriverDetail(*cutter, boundKernelDriver(cutter->nodePath(), endpoints->interfaceNumber));
        return false;
    }
    if (const int claimed = libusb_claim_interface(session->handle, endpoints->interfaceNumber); claimed != 0) {
        detail =
            claimed == LIBUSB_ERROR_BUSY
                ? QCoreApplication::translate("UsbCutter", "%1 is in use by another program (its interface cannot be "
                                                           "claimed): close that program and try again.")
                      .arg(cutter->label())
                : QCoreApplication::translate("UsbCutter", "%1: its interface cannot be claimed: %2.")
                      .arg(cutter->label(), usbError(claimed));
        return false;
    }
    session->claimed = true;
    session->reply = libusb_alloc_transfer(0);
    if (!session->reply || !session->submitReply()) {
        detail =
            QCoreApplication::translate("UsbCutter", "%1 does not take requests for replies.").arg(cutter->label());
        return false;
    }
    session_ = std::move(session);
    // Bytes left over from an earlier exchange would be taken for the next reply.
    do {
        session_->received.clear();
        if (whileWaiting_)
            whileWaiting_();
        if (!session_->pollEvents()) {
            close();
            detail = QCoreApplication::translate("UsbCutter", "The USB cutter went away.");
            return false;
        }
    } while (!session_->received.isEmpty());
    return true;
}

void LibusbConnection::close()
{
    session_.reset();
}

bool LibusbConnection::isOpen() const
{
    return session_ != nullptr;
}

std::optional<QByteArray> LibusbConnection::read(int max)
{
    if (!session_)
        return std::nullopt;
    session_->pollEvents();
    if (!session_->received.isEmpty()) {
        QByteArray bytes = session_->received.left(max);
        session_->received.remove(0, bytes.size());
        return bytes;
    }
    if (session_->failed)
        return std::nullopt;
    return QByteArray();
}

qint64 LibusbConnection::write(QByteArrayView bytes)
{
    if (!session_ || session_->failed)
        return -1;
    libusb_transfer *transfer = libusb_alloc_transfer(0);
    if (!transfer)
        return -1;
    QByteArray buffer = bytes.toByteArray();
    struct Progress {
        int completed = 0;
        libusb_transfer_status status = LIBUSB_TRANSFER_ERROR;
        int taken = 0;
    } progress;
    const auto written = [](libusb_transfer *t) {
        auto *p = static_cast<Progress *>(t->user_data);
        p->status = t->status;
        p->taken = t->actual_length;
        p->completed = 1;
    };
    libusb_fill_bulk_transfer(transfer, session_->handle, session_->endpoints.out,
                              reinterpret_cast<unsigned char *>(buffer.data()), static_cast<int>(buffer.size()), written,
                              &progress, static_cast<unsigned int>(writeTimeout_));
    if (libusb_submit_transfer(transfer) != 0) {
        libusb_free_transfer(transfer);
        session_->failed = true;
        return -1;
    }
    bool cancelled = false;
    while (!progress.completed) {
        timeval round{0, kWriteRoundUs};
        if (libusb_handle_events_timeout_completed(session_->context, &round, &progress.completed) ==
            LIBUSB_ERROR_NO_DEVICE)
            session_->failed = true;
        // Stop does not wait for a cutter that takes nothing: the transfer is called back, and
        // it is the library's until it has come back.
        if (!progress.completed && !cancelled && stopRequested())
            cancelled = libusb_cancel_transfer(transfer) == 0;
        if (!progress.completed && whileWaiting_)
            whileWaiting_();
    }
    libusb_free_transfer(transfer);
    switch (progress.status) {
    case LIBUSB_TRANSFER_COMPLETED:
    case LIBUSB_TRANSFER_TIMED_OUT:  // what the cutter took before it stopped taking more
    case LIBUSB_TRANSFER_CANCELLED:  // what it took before Stop
        return progress.taken;
    case LIBUSB_TRANSFER_STALL:
        session_->stall(session_->endpoints.out,
                        QCoreApplication::translate("UsbCutter", "The cutter's USB command endpoint stalled: it "
                                                                 "refused what was sent."));
        return -1;
    default:
        session_->failed = true;
        return -1;
    }
}

QString LibusbConnection::failureReason() const
{
    return session_ ? session_->reason : QString();
}
