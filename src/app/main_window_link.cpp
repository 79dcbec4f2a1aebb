// Reading from and writing to the cutter, Stop, the port setup and the link in status panel 3.

#include <QAction>
#include <QProgressBar>
#include <QTreeView>

#include "editing/document_model.h"
#include "link/cutter_link.h"
#include "link/kalda_usb.h"
#include "main_window.h"

void MainWindow::createLink()
{
    link_ = new CutterLink(this);
    link_->setUseUsb(options_.useUsb);
    link_->setSerialSettings(readSerialSettings(*settings_));
    const QString driver = settings_->value(QStringLiteral("Main/USB driver")).toString();
    if (!driver.isEmpty())
        KaldaUsbLibrary::setLibraryFile(driver);
    connect(link_, &CutterLink::opened, this, &MainWindow::enterBusyState);
    connect(link_, &CutterLink::closed, this, &MainWindow::enterReadyState);
    connect(link_, &CutterLink::stepChanged, this, [this](const QString &step) { setStatusPanel(1, step); });
    connect(link_, &CutterLink::progressChanged, progressBar_, &QProgressBar::setValue);
    connect(link_, &CutterLink::openFailed, this, [this](const QString &message, const QString &detail) {
        prompter_->applicationError(this, message, detail);
    });
    connect(link_, &CutterLink::revisionMismatch, this, [this](const QString &text) {
        prompter_->message(this, Prompter::Kind::Error, text, Prompter::Buttons::Cancel);
    });
    connect(stopAction_, &QAction::triggered, link_, &CutterLink::stop);
    setStatusPanel(3, link_->linkDescription());
}

CutterLink &MainWindow::link()
{
    return *link_;
}

void MainWindow::detectUsb()
{
    options_.useUsb = link_->detectUsb();
    setStatusPanel(3, link_->linkDescription());
}

void MainWindow::endConnection()
{
    setStatusPanel(1, QString());
    link_->closeLink();
    progressBar_->setValue(0);
}

void MainWindow::readFromCutter()
{
    // The read replaces the document: unsaved work is asked about first, as for Open.
    if (!querySaveChanges())
        return;
    if (options_.autoUsb)
        detectUsb();
    std::optional<QByteArray> text;
    if (link_->openLink())
        text = link_->readLanguages();
    endConnection();
    if (!text)
        return;  // stopped, timed out or failed: the document stays as it was
    if (!buildItemTree(*text)) {
        showInvalidData();
        return;
    }
    loadedInitNew_ = options_.initNewField;
    // The document read from the cutter has no file yet, and the caption says so.
    fileName_.clear();
    setCaption();
    enterReadyState();
}

void MainWindow::writeToCutter()
{
    commitItemEdit();  // what is typed in the memo goes to the cutter too
    if (options_.autoUsb)
        detectUsb();
    if (link_->openLink())
        link_->writeCustomLanguage(model_->document());
    endConnection();
}

void MainWindow::configurePort()
{
    if (options_.autoUsb)
        detectUsb();
    const auto usbPresent = [] {
        const int pipe = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kWritePipe);
        if (pipe < 0)
            return false;
        KaldaUsbLibrary::closePipe(pipe);
        KaldaUsbLibrary::freeUsbLibrary();
        return true;
    };
    const auto choice = prompter_->configurePort(this, {link_->serialSettings(), options_.useUsb}, usbPresent,
                                                 hintsAction_->isChecked());
    if (!choice)
        return;
    link_->setSerialSettings(choice->serial);
    options_.useUsb = choice->useUsb;
    link_->setUseUsb(choice->useUsb);
    setStatusPanel(3, link_->linkDescription());
    autoBaudAction_->setEnabled(!options_.useUsb && !busy_);
}

void MainWindow::storeLinkSettings()
{
    writeSerialSettings(*settings_, link_->serialSettings());
}
