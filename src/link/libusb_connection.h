#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

#include "usb_connection.h"
#include "usb_devices.h"

// The cutter reached with libusb, without the maker's library: the interface with the bulk
// endpoints is claimed, commands go out with bulk OUT transfers, and one bulk IN transfer is
// always waiting for the replies, so a read only hands over what has come. A device whose
// interface a kernel driver holds (a USB-serial adapter, a printer under usblp) is left to
// that driver: nothing is detached.
class LibusbConnection final : public UsbConnection {
public:
    // `wanted` empty: the only known cutter connected (built in or among `cutterIds`).
    // `whileWaiting` runs while a write waits for the cutter to take the bytes, and between the
    // reads that empty the reply way.
    explicit LibusbConnection(std::optional<UsbDeviceId> wanted, std::function<void()> whileWaiting = {},
                              QList<UsbDeviceId> cutterIds = {});
    ~LibusbConnection() override;
    LibusbConnection(const LibusbConnection &) = delete;
    LibusbConnection &operator=(const LibusbConnection &) = delete;

    bool open(QString &detail) override;
    void close() override;
    bool isOpen() const override;
    std::optional<QByteArray> read(int max) override;
    qint64 write(QByteArrayView bytes) override;
    bool isPresent() override;
    QString failureReason() const override;

    // How long a write may wait for the cutter to take the bytes; 10 s.
    void setWriteTimeout(int ms) { writeTimeout_ = ms; }

private:
    struct Session;

    const std::optional<UsbDeviceId> wanted_;
    const QList<UsbDeviceId> cutterIds_;
    const std::function<void()> whileWaiting_;
    std::unique_ptr<Session> session_;
    int writeTimeout_ = 10000;
};
