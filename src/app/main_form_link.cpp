// Reading from and writing to the cutter, Stop, the port setup and the link in status panel 3.

#include <QAction>
#include <QProgressBar>
#include <QTreeView>

#include "editing/document_model.h"
#include "link/cutter_link.h"
#include "link/kalda_usb.h"
#include "main_form.h"

void TMainForm::createLink()
{
    link_ = new CutterLink(this);
    link_->setUseUsb(options_.useUsb);
    link_->setSerialSettings(readSerialSettings(*settings_));
    const QString driver = settings_->value(QStringLiteral("Main/USB driver")).toString();
    if (!driver.isEmpty())
        KaldaUsbLibrary::setLibraryFile(driver);
    connect(link_, &CutterLink::opened, this, &TMainForm::ComPort1Open);
    connect(link_, &CutterLink::closed, this, &TMainForm::ComPort1Close);
    connect(link_, &CutterLink::stepChanged, this, [this](const QString &step) { setStatusPanel(1, step); });
    connect(link_, &CutterLink::progressChanged, FProgressBar, &QProgressBar::setValue);
    connect(link_, &CutterLink::openFailed, this, [this](const QString &message, const QString &detail) {
        prompter_->applicationError(this, message, detail);
    });
    connect(link_, &CutterLink::revisionMismatch, this, [this](const QString &text) {
        prompter_->message(this, Prompter::Kind::Error, text, Prompter::Buttons::Cancel);
    });
    connect(ToolsStop, &QAction::triggered, link_, &CutterLink::stop);
    setStatusPanel(3, link_->linkDescription());
}

CutterLink &TMainForm::link()
{
    return *link_;
}

void TMainForm::detectUsb()
{
    options_.useUsb = link_->detectUsb();
    setStatusPanel(3, link_->linkDescription());
}

void TMainForm::endConnection()
{
    setStatusPanel(1, QString());
    link_->closeLink();
    FProgressBar->setValue(0);
}

void TMainForm::ToolsReadCutterExecute()
{
    // The read replaces the document: unsaved work is asked about first, as for Open.
    if (!QuerySaveChanges())
        return;
    if (options_.autoUsb)
        detectUsb();
    std::optional<QByteArray> text;
    if (link_->openLink())
        text = link_->readLanguages();
    endConnection();
    if (!text)
        return;  // stopped, timed out or failed: the document stays as it was
    if (!BuildItemTree(*text)) {
        showInvalidData();
        return;
    }
    FLoadedInitNew = options_.initNewField;
    // The document read from the cutter has no file yet, and the caption says so.
    FFileName.clear();
    setCaption();
    ComPort1Close();
}

void TMainForm::ToolsWriteCutterExecute()
{
    CommitItemEdit();  // what is typed in the memo goes to the cutter too
    if (options_.autoUsb)
        detectUsb();
    if (link_->openLink())
        link_->writeCustomLanguage(model_->document());
    endConnection();
}

void TMainForm::ConfigPortExecute()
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
                                                 ViewHints->isChecked());
    if (!choice)
        return;
    link_->setSerialSettings(choice->serial);
    options_.useUsb = choice->useUsb;
    link_->setUseUsb(choice->useUsb);
    setStatusPanel(3, link_->linkDescription());
    ConfigAutoBaud->setEnabled(!options_.useUsb && !busy_);
}

void TMainForm::FormClose()
{
    writeSerialSettings(*settings_, link_->serialSettings());
}
