#pragma once

#include <QSettings>
#include <QString>

// The serial port's basic settings, as the user chooses them and section ComPort1 keeps them.
enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };
// The three flow control choices of the setup dialog.
enum class FlowPreset { None, Hardware, XonXoff };

struct SerialSettings {
    QString port;  // "COM1".."COM4" or any device path; empty until the user chooses one
    qint32 baudRate = 9600;
    StopBits stopBits = StopBits::One;
    int dataBits = 8;
    Parity parity = Parity::None;
    FlowPreset flow = FlowPreset::Hardware;

    bool operator==(const SerialSettings &) const = default;
};

// The device a port name stands for: COM1..COM4 are /dev/ttyS0..3, anything else is a path.
QString devicePath(const QString &port);

// What status panel 3 shows for the serial link, e.g. " COM1:9600,N,8,1,H".
enum class PortName { Full, Short };
// With PortName::Short a device path is named by its file name alone ("ttyUSB0").
QString portDescription(const SerialSettings &settings, PortName name = PortName::Full);

// The baud rates of the setup dialog; any other stored rate is kept as a custom one.
inline constexpr qint32 kDialogBaudRates[] = {2400, 4800, 9600, 19200, 38400};

SerialSettings readSerialSettings(const QSettings &settings);
void writeSerialSettings(QSettings &settings, const SerialSettings &serial);
