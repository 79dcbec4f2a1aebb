#pragma once

#include <QDialog>

#include <functional>

#include "link/serial_settings.h"
#include "link/usb_devices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

// "Communication Setup": the serial port's settings and the choice of USB.
class PortSetupDialog final : public QDialog {
    Q_OBJECT

public:
    // `usbPresent` tells whether a USB cutter can be opened now; it is asked each time the
    // dialog becomes active.
    PortSetupDialog(const SerialSettings &settings, bool useUsb, std::function<bool()> usbPresent,
                  bool showHints, QWidget *parent = nullptr);

    SerialSettings settings() const;
    bool useUsb() const;
    // Lists the USB cutters connected (built in, or among `cutterIds`), the printer-class device
    // files, and under "Other USB devices" the devices that only look like cutters, with
    // `current` (the setting "USB device") chosen; empty stands for the only cutter connected.
    void offerUsbDevices(const QString &current, const QList<UsbDeviceId> &cutterIds = {});
    QString usbDevice() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void onActivated();
    void onUsbToggled();
    void fitPortList();

    SerialSettings settings_;
    std::function<bool()> usbPresent_;
    QGroupBox *settingsGroup_ = nullptr;
    QComboBox *portCombo_ = nullptr;
    QComboBox *baudRateCombo_ = nullptr;
    QComboBox *stopBitsCombo_ = nullptr;
    QComboBox *dataBitsCombo_ = nullptr;
    QComboBox *parityCombo_ = nullptr;
    QComboBox *flowControlCombo_ = nullptr;
    QCheckBox *usbBox_ = nullptr;
    QComboBox *usbDeviceCombo_ = nullptr;
};
