/*
 * Reads and writes SerialSettings as text values under the ComPort1/ prefix of a QSettings, and
 * formats them for the status panel. fromText turns a stored name back into the enum value at the
 * same index, and the writer stores kParityNames, kStopBitsNames and kFlowNames entries. Those
 * arrays must stay in their enums' declaration order. devicePath maps the old COM names to Linux
 * serial devices.
 */
#include "serial_settings.h"

#include <QFileInfo>

#include <array>

namespace {

// The trailing slash makes this a key prefix, so every key lands in the ComPort1 group.
const QString kSection = QStringLiteral("ComPort1/");

// Matches case-insensitively and returns the enum with the matching index; empty or unknown text
// gives `fallback`.
template <typename Enum, std::size_t N>
Enum fromText(const QString &text, const std::array<const char *, N> &names, Enum fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<Enum>(i);
    }
    return fallback;
}

constexpr std::array<const char *, 5> kParityNames = {"None", "Odd", "Even", "Mark", "Space"};
constexpr std::array<const char *, 3> kStopBitsNames = {"1", "1.5", "2"};
constexpr std::array<const char *, 3> kFlowNames = {"None", "Hardware", "XonXoff"};

} // namespace

QString devicePath(const QString &port)
{
    // "com2" becomes /dev/ttyS1; COM5, an empty name or any path comes back unchanged.
    static const QString names[] = {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                    QStringLiteral("COM4")};
    for (int i = 0; i < 4; ++i) {
        if (port.compare(names[i], Qt::CaseInsensitive) == 0)
            return QStringLiteral("/dev/ttyS%1").arg(i);
    }
    return port;
}

QString portDescription(const SerialSettings &settings, PortName name)
{
    // Indexed by enum value, so the letters follow the Parity and FlowPreset order; XonXoff shows
    // as 'S'.
    static const char parity[] = {'N', 'O', 'E', 'M', 'S'};
    static const char flow[] = {'N', 'H', 'S'};
    // /dev/ttyUSB0 with PortName::Short, 19200, Even, 7 bits, one stop bit and no flow gives "
    // ttyUSB0:19200,E,7,1,N", leading space included.
    return QStringLiteral(" %1:%2,%3,%4,%5,%6")
        .arg(name == PortName::Short ? QFileInfo(settings.port).fileName() : settings.port)
        .arg(settings.baudRate)
        .arg(QLatin1Char(parity[static_cast<int>(settings.parity)]))
        .arg(settings.dataBits)
        .arg(QLatin1String(kStopBitsNames[static_cast<std::size_t>(settings.stopBits)]))
        .arg(QLatin1Char(flow[static_cast<int>(settings.flow)]));
}

SerialSettings readSerialSettings(const QSettings &settings)
{
    // A first run finds nothing: no port yet, 9600 baud, 8 data bits, no parity, 1 stop bit.
    SerialSettings serial;
    serial.port = settings.value(kSection + QStringLiteral("Port")).toString();
    bool isNumber = false;
    // A positive CustomBaudRate wins. Failing that, a positive BaudRate is used, else 9600. With
    // no CustomBaudRate key, toInt reports no number, so BaudRate "4800" gives 4800.
    const qint32 custom = settings.value(kSection + QStringLiteral("CustomBaudRate")).toInt(&isNumber);
    const qint32 baud = settings.value(kSection + QStringLiteral("BaudRate")).toString().toInt();
    serial.baudRate = isNumber && custom > 0 ? custom : baud > 0 ? baud : 9600;
    serial.stopBits = fromText(settings.value(kSection + QStringLiteral("StopBits")).toString(), kStopBitsNames,
                               StopBits::One);
    // A missing DataBits counts as 8, and so does any value outside 5..8.
    const int dataBits = settings.value(kSection + QStringLiteral("DataBits"), 8).toInt();
    serial.dataBits = dataBits >= 5 && dataBits <= 8 ? dataBits : 8;
    serial.parity = fromText(settings.value(kSection + QStringLiteral("Parity")).toString(), kParityNames,
                             Parity::None);
    // An unknown flow name falls back to Hardware, as the struct's default does.
    serial.flow = fromText(settings.value(kSection + QStringLiteral("FlowControl")).toString(), kFlowNames,
                           FlowPreset::Hardware);
    return serial;
}

void writeSerialSettings(QSettings &settings, const SerialSettings &serial)
{
    settings.setValue(kSection + QStringLiteral("Port"), serial.port);
    settings.setValue(kSection + QStringLiteral("BaudRate"), QString::number(serial.baudRate));
    bool standard = false;
    // A listed rate removes CustomBaudRate. Another, such as 250000, is also kept as
    // CustomBaudRate, which readSerialSettings prefers.
    for (const qint32 rate : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200})
        standard = standard || rate == serial.baudRate;
    if (standard)
        settings.remove(kSection + QStringLiteral("CustomBaudRate"));
    else
        settings.setValue(kSection + QStringLiteral("CustomBaudRate"), serial.baudRate);
    // Each enum is stored by its name, which fromText reads back.
    settings.setValue(kSection + QStringLiteral("StopBits"),
                      QLatin1String(kStopBitsNames[static_cast<std::size_t>(serial.stopBits)]));
    settings.setValue(kSection + QStringLiteral("DataBits"), QString::number(serial.dataBits));
    settings.setValue(kSection + QStringLiteral("Parity"),
                      QLatin1String(kParityNames[static_cast<std::size_t>(serial.parity)]));
    settings.setValue(kSection + QStringLiteral("FlowControl"),
                      QLatin1String(kFlowNames[static_cast<std::size_t>(serial.flow)]));
}
