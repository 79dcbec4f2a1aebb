#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "cutter.h"

// The cutter as a USB device that libusb finds, emulated with umockdev: a test bed (a private
// /sys and /dev) holding the cutter, and a handler that answers the usbfs requests libusb
// makes on its device file. A program run with LD_PRELOAD=libumockdev-preload.so.0 and
// UMOCKDEV_DIR set to rootDir() sees the cutter as if it were plugged in.
//
// Bulk OUT (endpoint 0x01) carries the commands; bulk IN (0x82) requests are answered from the
// replies, each part of a reply in requests of its own; an IN request with nothing to answer
// stays pending until the program gives it up, so libusb sees a real time-out.
class UmockdevPort final : public QObject {
    Q_OBJECT

public:
    struct Setup {
        int cutters = 1;          // emulated cutters; only the first one answers
        int split = 1;            // parts of each reply
        int pauseMs = 50;         // between the parts
        bool refuseClaim = false; // the interface cannot be claimed (busy)
        // From this command on, bulk OUT requests stay pending (the cutter takes nothing).
        std::optional<int> stallFrom;
        // From this command on, the device is gone: every request fails with ENODEV.
        std::optional<int> unplugFrom;
        std::function<int()> commandsTaken;
        // From this command on, the command endpoint stalls until the program clears its halt.
        std::optional<int> haltFrom;
        bool splitAfterCr = false;  // each reply in two parts, cut right after its first CR
        bool adapter = false;       // a USB-serial adapter (0403:6001, ftdi_sio bound) as well
        quint16 vendor = 0x1209;    // the first cutter's id
        quint16 product = 0xc0de;
    };

    explicit UmockdevPort(Setup setup, QObject *parent = nullptr);
    ~UmockdevPort() override;

    bool create(QString &error);
    QString rootDir() const { return rootDir_; }
    void send(const Reply &reply);

Q_SIGNALS:
    void received(const QByteArray &bytes);
    // The device went away.
    void closed();

private:
    struct Bed;
    void take(const QByteArray &bytes);

    const Setup setup_;
    std::unique_ptr<Bed> bed_;
    QString rootDir_;
};
