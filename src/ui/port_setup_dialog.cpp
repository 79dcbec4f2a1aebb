/*
 * Edits a SerialSettings value and the choice between the serial port and a USB cutter. The
 * constructor fills the lists and calls onActivated. Each time the dialog becomes the active
 * window, onActivated sets the controls from the stored settings_ and asks usbPresent_ whether the
 * USB box can be used. offerUsbDevices fills the USB device list on its own. settings(),
 * usbDevice() and useUsb() read the result, and onUsbToggled greys out the side the USB box does
 * not select.
 */
#include "port_setup_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QStandardItemModel>
#include <QVBoxLayout>


namespace {

QComboBox *makeList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    return list;
}

void selectText(QComboBox *list, const QString &text)
{
    // MatchFixedString ignores case. Text that is not in the list gives index −1, which leaves the
    // list with no choice.
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

} // namespace

PortSetupDialog::PortSetupDialog(const SerialSettings &settings, bool useUsb, std::function<bool()> usbPresent,
                             bool showHints, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , usbPresent_(std::move(usbPresent))
{
    setObjectName(QStringLiteral("ComSetupForm"));
    setWindowTitle(tr("Communication Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    settingsGroup_ = new QGroupBox(tr("Settings"), this);
    settingsGroup_->setObjectName(QStringLiteral("gbSettings"));
    portCombo_ = makeList(settingsGroup_, "cbComPort", {});
    for (const char *name : {"COM1", "COM2", "COM3", "COM4"})
        portCombo_->addItem(QLatin1String(name), QLatin1String(name));
    // The ports the system reports follow, with what it says of them; discovery can miss a
    // device, so a path can also be typed.
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        const QString path = port.systemLocation();
        // A reported path that is already listed, such as one of the COM names, is not added a
        // second time.
        if (portCombo_->findData(path) >= 0)
            continue;
        // Example: a port with a description is listed as "/dev/ttyUSB0 (description)", with
        // "/dev/ttyUSB0" as its data.
        const QString description = port.description().isEmpty()
                                        ? path
                                        : QStringLiteral("%1 (%2)").arg(path, port.description());
        portCombo_->addItem(description, path);
    }
    // The chosen port is one of the list too, under its whole name.
    if (!settings.port.isEmpty() && portCombo_->findData(settings.port) < 0)
        portCombo_->addItem(settings.port, settings.port);
    portCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Keeps the list at least 30 characters wide, however short its entries are.
    portCombo_->setMinimumContentsLength(30);
    fitPortList();
    if (showHints)
        portCombo_->setToolTip(tr("COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed"));
    portCombo_->setEditable(true);
    // Typed text is not added to the list; settings() reads it from the edit line.
    portCombo_->setInsertPolicy(QComboBox::NoInsert);
    baudRateCombo_ = makeList(settingsGroup_, "cbBaudrate",
                          {QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                           QStringLiteral("19200"), QStringLiteral("38400")});
    stopBitsCombo_ = makeList(settingsGroup_, "cbStopbits", {QStringLiteral("1"), QStringLiteral("2")});
    dataBitsCombo_ = makeList(settingsGroup_, "cbDatabits", {QStringLiteral("7"), QStringLiteral("8")});
    // The order of the parity and flow lists is the order of the Parity and FlowPreset values,
    // because onActivated and settings() convert between index and value with a cast. The
    // disambiguations let the two "None" captions be translated separately.
    parityCombo_ = makeList(settingsGroup_, "cbParity",
                        {tr("None", "parity"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")});
    flowControlCombo_ = makeList(settingsGroup_, "cbFlowControl",
                             {tr("None", "flow control"), tr("Hardware"), tr("Xon / Xoff")});
    auto *form = new QFormLayout(settingsGroup_);
    form->addRow(tr("Communication Port :"), portCombo_);
    form->addRow(tr("Baud Rate :"), baudRateCombo_);
    form->addRow(tr("Stop Bits :"), stopBitsCombo_);
    form->addRow(tr("Data Bits :"), dataBitsCombo_);
    form->addRow(tr("Parity :"), parityCombo_);
    form->addRow(tr("Flow Control :"), flowControlCombo_);

    usbBox_ = new QCheckBox(tr("&USB"), this);
    usbBox_->setObjectName(QStringLiteral("cbUSB"));
    usbBox_->setIcon(QIcon(QStringLiteral(":/icons/port-setup.svg")));
    usbBox_->setIconSize(QSize(16, 16));
    usbBox_->setChecked(useUsb);
    usbDeviceCombo_ = makeList(this, "cbUsbDevice", {});
    usbDeviceCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (showHints)
        usbDeviceCombo_->setToolTip(tr("The USB cutter to use"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto *side = new QVBoxLayout;
    side->addWidget(usbBox_);
    side->addWidget(usbDeviceCombo_);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(settingsGroup_, 1);
    layout->addLayout(side);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // clicked fires only on the user's click, so onActivated calls onUsbToggled itself after it
    // sets the box in code.
    connect(usbBox_, &QCheckBox::clicked, this, &PortSetupDialog::onUsbToggled);
    // Sets every control from settings_ before the dialog is first shown.
    onActivated();
}

void PortSetupDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each activation re-reads settings_ and USB presence, so a cutter plugged in while another
    // window was active is offered when the user comes back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        onActivated();
    // A new font changes the width that the longest entry needs.
    if (event->type() == QEvent::FontChange)
        fitPortList();
}

// The port list is wide enough for its longest entry in the font in use (a /dev/serial/by-id/
// name runs long), and never under 30 characters; as its least width, the dialog keeps it
// even where it would otherwise open narrower than it asks to.
void PortSetupDialog::fitPortList()
{
    // The minimum is cleared before the hint is read, so the new minimum comes only from the
    // current entries and font.
    portCombo_->setMinimumWidth(0);
    portCombo_->setMinimumWidth(portCombo_->sizeHint().width());
}

void PortSetupDialog::onActivated()
{
    // findData gives −1 for a port that is not in the list, and the edit line then shows the
    // stored name as typed text.
    portCombo_->setCurrentIndex(portCombo_->findData(settings_.port));
    if (portCombo_->currentIndex() < 0)
        portCombo_->setEditText(settings_.port);
    selectText(baudRateCombo_, QString::number(settings_.baudRate));
    // Index 1 is "2"; any other stop-bit value shows as "1".
    stopBitsCombo_->setCurrentIndex(settings_.stopBits == StopBits::Two ? 1 : 0);
    selectText(dataBitsCombo_, QString::number(settings_.dataBits));
    parityCombo_->setCurrentIndex(static_cast<int>(settings_.parity));
    flowControlCombo_->setCurrentIndex(static_cast<int>(settings_.flow));
    // Without a usbPresent_ function, USB counts as absent, and the box is greyed and unticked.
    const bool usb = usbPresent_ && usbPresent_();
    usbBox_->setEnabled(usb);
    if (!usb)
        usbBox_->setChecked(false);
    onUsbToggled();
}

void PortSetupDialog::onUsbToggled()
{
    settingsGroup_->setEnabled(!usbBox_->isChecked());
    usbDeviceCombo_->setEnabled(usbBox_->isChecked());
}

void PortSetupDialog::offerUsbDevices(const QString &current, const QList<UsbDeviceId> &cutterIds)
{
    usbDeviceCombo_->clear();
    // Its empty data is what usbDevice() returns when this entry is chosen.
    usbDeviceCombo_->addItem(tr("The only USB cutter connected"), QString());
    const std::vector<UsbCutterInfo> devices = listUsbCutters(cutterIds);
    // Only devices marked known are listed here; the rest follow under the heading below.
    for (const UsbCutterInfo &device : devices) {
        if (device.known)
            usbDeviceCombo_->addItem(device.label(), device.id.toText());
    }
    // Printer device paths follow the known cutters, each with its path as data.
    for (const QString &path : listPrinterDevices())
        usbDeviceCombo_->addItem(tr("USB: %1").arg(path), path);
    // What only looks like a cutter (a USB-serial adapter) is offered apart, under a heading
    // that cannot be chosen; choosing one adds it to the cutters.
    bool heading = false;
    for (const UsbCutterInfo &device : devices) {
        if (device.known)
            continue;
        if (!heading) {
            usbDeviceCombo_->addItem(tr("Other USB devices:"));
            // The heading is greyed in the list's model so it cannot be picked. A model that is
            // not a QStandardItemModel leaves the heading selectable.
            if (auto *items = qobject_cast<QStandardItemModel *>(usbDeviceCombo_->model()))
                items->item(usbDeviceCombo_->count() - 1)->setEnabled(false);
            heading = true;
        }
        usbDeviceCombo_->addItem(device.label(), device.id.toText());
    }
    int index = usbDeviceCombo_->findData(current);
    if (index < 0) {
        // A cutter chosen before and not connected now stays the choice.
        usbDeviceCombo_->addItem(tr("USB: %1 (not connected)").arg(current), current);
        index = usbDeviceCombo_->count() - 1;
    }
    usbDeviceCombo_->setCurrentIndex(index);
    // Any entry beyond the first enables the USB box, even when onActivated found no USB present.
    if (!usbBox_->isEnabled() && usbDeviceCombo_->count() > 1)
        usbBox_->setEnabled(true);
}

QString PortSetupDialog::usbDevice() const
{
    return usbDeviceCombo_->currentData().toString();
}

SerialSettings PortSetupDialog::settings() const
{
    // A list without a choice keeps the setting it had.
    SerialSettings chosen = settings_;
    const int index = portCombo_->findText(portCombo_->currentText());
    // The shown text is looked up first, so a listed entry gives its data: "/dev/ttyUSB0
    // (description)" gives back "/dev/ttyUSB0". Text that matches no entry is used as a typed path
    // after trimming, and an empty one keeps the old port.
    const QString port = index >= 0 ? portCombo_->itemData(index).toString() : portCombo_->currentText().trimmed();
    if (!port.isEmpty())
        chosen.port = port;
    // Example: a stored 115200 is not in the list, so onActivated left the list without a choice,
    // and 115200 is kept here.
    if (baudRateCombo_->currentIndex() >= 0)
        chosen.baudRate = baudRateCombo_->currentText().toInt();
    chosen.stopBits = stopBitsCombo_->currentIndex() == 1 ? StopBits::Two : StopBits::One;
    if (dataBitsCombo_->currentIndex() >= 0)
        chosen.dataBits = dataBitsCombo_->currentText().toInt();
    // No choice, index −1, becomes the first value.
    chosen.parity = static_cast<Parity>(std::max(0, parityCombo_->currentIndex()));
    chosen.flow = static_cast<FlowPreset>(std::max(0, flowControlCombo_->currentIndex()));
    return chosen;
}

bool PortSetupDialog::useUsb() const
{
    return usbBox_->isChecked();
}
