/*
 * Shows the serial port's settings for editing, or a USB choice that greys them out. The
 * constructor builds and fills the lists; FormActivate then copies the stored settings into them,
 * at construction and again each time the window becomes active, and asks usbPresent afresh
 * whether USB may be ticked. settings() reads the lists back over a copy of the stored settings,
 * and useUsb() gives the box's state.
 */
#include "com_setup_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

// The list is parented to `parent`, so Qt deletes it with that widget; the object name lets it be
// found by name.
QComboBox *MakeList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    return list;
}

void SelectText(QComboBox *list, const QString &text)
{
    // MatchFixedString compares the whole text without regard to case; a text not in the list
    // gives index -1, leaving the list without a choice, which settings() reads as keeping the old
    // value (a stored baud rate of 115200 stays 115200).
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

} // namespace

TComSetupForm::TComSetupForm(const SerialSettings &settings, bool useUsb, std::function<bool()> usbPresent,
                             bool showHints, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , usbPresent_(std::move(usbPresent))
{
    setObjectName(QStringLiteral("ComSetupForm"));
    setWindowTitle(QStringLiteral("Communication Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    gbSettings = new QGroupBox(QStringLiteral("Settings"), this);
    gbSettings->setObjectName(QStringLiteral("gbSettings"));
    cbComPort = MakeList(gbSettings, "cbComPort", {});
    // Item data is the name the setting stores; settings() returns the data, not the shown text.
    for (const char *name : {"COM1", "COM2", "COM3", "COM4"})
        cbComPort->addItem(QLatin1String(name), QLatin1String(name));
    // The ports the system reports follow, with what it says of them; discovery can miss a
    // device, so a path can also be typed.
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        const QString path = port.systemLocation();
        // A reported port already in the list by its path is not listed twice.
        if (cbComPort->findData(path) >= 0)
            continue;
        const QString description = port.description().isEmpty()
                                        ? path
                                        : QStringLiteral("%1 (%2)").arg(path, port.description());
        cbComPort->addItem(description, path);
    }
    if (showHints)
        cbComPort->setToolTip(QStringLiteral("COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed"));
    // A typed path is not added as an item; settings() takes it from the edit text.
    cbComPort->setEditable(true);
    cbComPort->setInsertPolicy(QComboBox::NoInsert);
    cbBaudrate = MakeList(gbSettings, "cbBaudrate",
                          {QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                           QStringLiteral("19200"), QStringLiteral("38400")});
    cbStopbits = MakeList(gbSettings, "cbStopbits", {QStringLiteral("1"), QStringLiteral("2")});
    cbDatabits = MakeList(gbSettings, "cbDatabits", {QStringLiteral("7"), QStringLiteral("8")});
    cbParity = MakeList(gbSettings, "cbParity",
                        {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even"),
                         QStringLiteral("Mark"), QStringLiteral("Space")});
    cbFlowControl = MakeList(gbSettings, "cbFlowControl",
                             {QStringLiteral("None"), QStringLiteral("Hardware"), QStringLiteral("Xon / Xoff")});
    auto *form = new QFormLayout(gbSettings);
    form->addRow(QStringLiteral("Communication Port :"), cbComPort);
    form->addRow(QStringLiteral("Baud Rate :"), cbBaudrate);
    form->addRow(QStringLiteral("Stop Bits :"), cbStopbits);
    form->addRow(QStringLiteral("Data Bits :"), cbDatabits);
    form->addRow(QStringLiteral("Parity :"), cbParity);
    form->addRow(QStringLiteral("Flow Control :"), cbFlowControl);

    cbUSB = new QCheckBox(QStringLiteral("&USB"), this);
    cbUSB->setObjectName(QStringLiteral("cbUSB"));
    cbUSB->setIcon(QIcon(QStringLiteral(":/icons/port-setup.svg")));
    cbUSB->setIconSize(QSize(16, 16));
    cbUSB->setChecked(useUsb);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto *side = new QVBoxLayout;
    side->addWidget(cbUSB);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(gbSettings, 1);
    layout->addLayout(side);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbUSB, &QCheckBox::clicked, this, &TComSetupForm::cbUSBClick);
    FormActivate();
}

void TComSetupForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both on gaining and on losing focus; only gaining refills the lists
    // and rechecks USB.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TComSetupForm::FormActivate()
{
    cbComPort->setCurrentIndex(cbComPort->findData(settings_.port));
    // A stored port not in the list, such as a path typed earlier, is shown as typed text.
    if (cbComPort->currentIndex() < 0)
        cbComPort->setEditText(settings_.port);
    SelectText(cbBaudrate, QString::number(settings_.baudRate));
    cbStopbits->setCurrentIndex(settings_.stopBits == StopBits::Two ? 1 : 0);
    SelectText(cbDatabits, QString::number(settings_.dataBits));
    // The list index is the enum's integer value, so both lists must keep the enums' order.
    cbParity->setCurrentIndex(static_cast<int>(settings_.parity));
    cbFlowControl->setCurrentIndex(static_cast<int>(settings_.flow));
    // An empty usbPresent counts as no USB; the box is then disabled and unticked.
    const bool usb = usbPresent_ && usbPresent_();
    cbUSB->setEnabled(usb);
    if (!usb)
        cbUSB->setChecked(false);
    // setChecked does not emit clicked, so the group's enabled state is brought in line by hand.
    cbUSBClick();
}

void TComSetupForm::cbUSBClick()
{
    gbSettings->setEnabled(!cbUSB->isChecked());
}

SerialSettings TComSetupForm::settings() const
{
    // A list without a choice keeps the setting it had.
    SerialSettings chosen = settings_;
    // A typed text that matches an item's shown text exactly, e.g. "COM2", maps to its data;
    // anything else is used as a path, trimmed, and an empty text keeps the stored port.
    const int index = cbComPort->findText(cbComPort->currentText());
    const QString port = index >= 0 ? cbComPort->itemData(index).toString() : cbComPort->currentText().trimmed();
    if (!port.isEmpty())
        chosen.port = port;
    if (cbBaudrate->currentIndex() >= 0)
        chosen.baudRate = cbBaudrate->currentText().toInt();
    chosen.stopBits = cbStopbits->currentIndex() == 1 ? StopBits::Two : StopBits::One;
    if (cbDatabits->currentIndex() >= 0)
        chosen.dataBits = cbDatabits->currentText().toInt();
    // Unlike the baud and data-bit lists, no choice here (-1) becomes index 0, None.
    chosen.parity = static_cast<Parity>(std::max(0, cbParity->currentIndex()));
    chosen.flow = static_cast<FlowPreset>(std::max(0, cbFlowControl->currentIndex()));
    return chosen;
}

bool TComSetupForm::useUsb() const
{
    return cbUSB->isChecked();
}
