// The Communication Setup dialog as a user sees it: whole port names.

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "ui/port_setup_dialog.h"

class TestPortSetupDialog final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void portNamesShowWhole_data();
    void portNamesShowWhole();
};

void TestPortSetupDialog::portNamesShowWhole_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("COM1") << "COM1";
    QTest::newRow("a USB adapter by its id")
        << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    QTest::newRow("a long path") << QStringLiteral("/dev/serial/by-path/") + QString(60, QLatin1Char('p'));
}

// The port box is as wide as its longest entry in the font in use, and never under 30
// characters, so a port's whole name shows.
void TestPortSetupDialog::portNamesShowWhole()
{
    QFETCH(QString, port);
    SerialSettings serial;
    serial.port = port;
    PortSetupDialog dialog(serial, false, [] { return false; }, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cbComPort"));
    QVERIFY(box);
    QCOMPARE(box->currentText(), port);
    QCOMPARE(dialog.settings().port, port);
    const QFontMetrics metrics(box->font());
    int longest = metrics.horizontalAdvance(QString(30, QLatin1Char('x')));
    for (int i = 0; i < box->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(box->itemText(i)));
    // The text's own room: the box less its frame and drop-down arrow.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(text.width() >= longest, qPrintable(QStringLiteral("%1 < %2").arg(text.width()).arg(longest)));
}

QTEST_MAIN(TestPortSetupDialog)
#include "tst_port_setup_dialog.moc"
