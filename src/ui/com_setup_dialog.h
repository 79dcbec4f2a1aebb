#pragma once

#include <QDialog>

#include <functional>

#include "link/serial_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

// "Communication Setup": the serial port's settings and the choice of USB.
class TComSetupForm final : public QDialog {
    Q_OBJECT

public:
    // `usbPresent` tells whether a USB cutter can be opened now; it is asked each time the
    // dialog becomes active.
    TComSetupForm(const SerialSettings &settings, bool useUsb, std::function<bool()> usbPresent,
                  bool showHints, QWidget *parent = nullptr);

    SerialSettings settings() const;
    bool useUsb() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void FormActivate();
    void cbUSBClick();

    SerialSettings settings_;
    std::function<bool()> usbPresent_;
    QGroupBox *gbSettings = nullptr;
    QComboBox *cbComPort = nullptr;
    QComboBox *cbBaudrate = nullptr;
    QComboBox *cbStopbits = nullptr;
    QComboBox *cbDatabits = nullptr;
    QComboBox *cbParity = nullptr;
    QComboBox *cbFlowControl = nullptr;
    QCheckBox *cbUSB = nullptr;
};
