// Reading from and writing to the cutter, Stop, the port setup and the link in status panel 3.

#include <QAction>
#include <QProgressBar>
#include <QTimer>
#include <QTreeView>

#include "editing/document_model.h"
#include "link/cutter_link.h"
#include "main_window.h"
#include "status_panel.h"

void MainWindow::createLink()
{
    link_ = new CutterLink(this);
    link_->setUseUsb(options_.useUsb);
    link_->setSerialSettings(readSerialSettings(*settings_));
    link_->setVerifyAfterWrite(options_.verifyWrite);
    link_->setVerifyDelay(options_.verifyDelay);
    QString routeError;
    usbRoute_ = readUsbRoute(*settings_, routeError);
    link_->setUsbConnection(makeUsbConnection(usbRoute_, link_->usbWaitHook()));
    connect(link_, &CutterLink::opened, this, &MainWindow::enterBusyState);
    connect(link_, &CutterLink::closed, this, &MainWindow::enterReadyState);
    connect(link_, &CutterLink::stepChanged, this, [this](const QString &step) { setStatusPanel(1, step); });
    connect(link_, &CutterLink::progressChanged, progressBar_, &QProgressBar::setValue);
    connect(link_, &CutterLink::openFailed, this, [this](const QString &message, const QString &detail) {
        prompter_->applicationError(this, message, detail);
    });
    connect(stopAction_, &QAction::triggered, link_, &CutterLink::stop);
    showLink();
    if (!routeError.isEmpty())
        setStatusPanel(1, QStringLiteral(" ") + routeError);
}

// The link in status panel 3: the port by its short name, the whole description as tooltip.
void MainWindow::showLink()
{
    statusPanels_[3]->setFixedToolTip(link_->linkDescription().trimmed());
    setStatusPanel(3, link_->linkDescription(PortName::Short));
    layOutStatusPanels();
}

CutterLink &MainWindow::link()
{
    return *link_;
}

void MainWindow::detectUsb()
{
    options_.useUsb = link_->detectUsb();
    showLink();
}

// Says how an exchange ended, unless the user stopped it: a failure in a box with the reason
// as its detail and in status panel 1. A link that could not be opened has said so already.
bool MainWindow::reportOutcome(const Outcome &outcome, const QString &failureText)
{
    progressBar_->setValue(0);
    switch (outcome.kind) {
    case Outcome::Kind::Done:
        return true;
    case Outcome::Kind::Stopped:
        setStatusPanel(1, QString());
        return false;
    case Outcome::Kind::Failed:
        break;
    }
    setStatusPanel(1, QStringLiteral(" ") + failureText);
    if (outcome.failure == Failure::CannotOpen)
        return false;
    if (outcome.failure == Failure::RevisionMismatch) {
        prompter_->message(this, Prompter::Kind::Error, outcome.reason, Prompter::Buttons::Cancel);
        return false;
    }
    QString detail = outcome.reason;
    if (!outcome.differences.isEmpty()) {
        constexpr qsizetype kShown = 10;
        detail += QStringLiteral("\n\n") + outcome.differences.mid(0, kShown).join(QLatin1Char('\n'));
        if (outcome.differences.size() > kShown)
            detail += QStringLiteral("\n... and %1 more.").arg(outcome.differences.size() - kShown);
    }
    prompter_->applicationError(this, failureText, detail);
    return false;
}

void MainWindow::readFromCutter()
{
    // The read replaces the document: unsaved work is asked about first, as for Open.
    if (!querySaveChanges())
        return;
    if (options_.autoUsb)
        detectUsb();
    QByteArray text;
    const Outcome outcome = link_->read(text);
    if (!reportOutcome(outcome, QStringLiteral("Reading from the cutter failed.")))
        return;  // the document stays as it was
    setStatusPanel(1, QString());
    if (!buildItemTree(text)) {
        showInvalidData(QStringLiteral("The cutter's answer"), text);
        return;
    }
    loadedInitNew_ = options_.initNewField;
    // The document read from the cutter has no file yet, and the caption says so.
    setFileName({});
    setCaption();
    enterReadyState();
}

void MainWindow::writeToCutter()
{
    commitItemEdit();  // what is typed in the memo goes to the cutter too
    if (options_.autoUsb)
        detectUsb();
    const Document &document = model_->document();
    const Outcome outcome = link_->write(document);
    if (!reportOutcome(outcome, QStringLiteral("Writing to the cutter failed.")))
        return;
    const int items = document.itemCount();
    setStatusPanel(1, link_->verifyAfterWrite()
                          ? QStringLiteral(" Custom language written and verified: %1 items.").arg(items)
                          : QStringLiteral(" Custom language written: %1 items.").arg(items));
}

void MainWindow::configurePort()
{
    if (options_.autoUsb)
        detectUsb();
    const auto usbPresent = [this] {
        return makeUsbConnection(usbRoute_, {})->isPresent() || !listUsbCutters().empty() ||
               !listPrinterDevices().empty();
    };
    const auto choice =
        prompter_->configurePort(this, {link_->serialSettings(), options_.useUsb, usbRoute_.device.toText(), usbRoute_.cutterIds},
                                 usbPresent, hintsAction_->isChecked());
    if (!choice)
        return;
    QString error;
    if (const auto device = parseUsbDeviceChoice(choice->usbDevice, error); device && *device != usbRoute_.device) {
        usbRoute_.device = *device;
        // A device the user chose is a cutter from now on, for Auto USB too.
        if (device->id) {
            const UsbDeviceId pair{device->id->vendor, device->id->product, {}};
            if (!builtInCutterIds().contains(pair) && !usbRoute_.cutterIds.contains(pair))
                usbRoute_.cutterIds << pair;
        }
        link_->setUsbConnection(makeUsbConnection(usbRoute_, link_->usbWaitHook()));
    }
    link_->setSerialSettings(choice->serial);
    options_.useUsb = choice->useUsb;
    link_->setUseUsb(choice->useUsb);
    showLink();
    autoBaudAction_->setEnabled(!options_.useUsb && !busy_);
}

void MainWindow::endSession()
{
    if (!busy_) {
        exitProgram();
        return;
    }
    // The exchange under way ends first; the window closes once the link is closed and the
    // command that ran it has returned.
    connect(
        link_, &CutterLink::closed, this, [this] { QTimer::singleShot(0, this, &MainWindow::endSession); },
        Qt::SingleShotConnection);
    link_->stop();
}

void MainWindow::storeLinkSettings()
{
    writeSerialSettings(*settings_, link_->serialSettings());
    storeUsbDevice(*settings_, usbRoute_.device);
    storeUsbCutterIds(*settings_, usbRoute_.cutterIds);
}
