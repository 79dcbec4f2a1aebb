#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "usb_connection.h"

// The cutter as a USB printer-class device file (/dev/usb/lp*, the kernel's usblp driver):
// opened read-write and non-blocking, so a read hands over what has come, polled at the same
// rhythm as any USB connection.
class PrinterDeviceConnection final : public UsbConnection {
public:
    // `whileEmptying` runs between the reads that empty the reply way when it opens, and
    // while a write waits for the device to take more (up to 10 s).
    explicit PrinterDeviceConnection(QString path, std::function<void()> whileEmptying = {});
    ~PrinterDeviceConnection() override;
    PrinterDeviceConnection(const PrinterDeviceConnection &) = delete;
    PrinterDeviceConnection &operator=(const PrinterDeviceConnection &) = delete;

    bool open(QString &detail) override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    std::optional<QByteArray> read(int max) override;
    qint64 write(QByteArrayView bytes) override;
    bool isPresent() override;

private:
    bool awaitRoom();

    const QString path_;
    const std::function<void()> whileEmptying_;
    int fd_ = -1;
};
