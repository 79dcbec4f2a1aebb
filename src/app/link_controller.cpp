/*
 * Runs the exchanges with the cutter: Read, Write, Configure Port, Stop and the Autodetect
 * Baudrate check mark. The constructor sets the CutterLink up from the options and the settings,
 * ties its opened and closed signals to the session's busy flag, and sends its steps and progress
 * to the status panels. Read, Write and Configure Port first detect the USB link when Auto USB is
 * on; Read and Write then make one link call and hand its Outcome to reportOutcome, which turns
 * failures into status text and message boxes. updateActions follows the busy flag, the document
 * and the options, and stopThen holds work back until the link is closed.
 */
#include "link_controller.h"

#include <QAction>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>

#include "command.h"
#include "document_reports.h"
#include "editing/document_model.h"
#include "link/cutter_link.h"
#include "prompter.h"
#include "session/document_session.h"
#include "status_panels.h"
#include "too_long_texts.h"

// link_ is a child of this controller and goes with it. The USB route is read before the
// connection is made from it.
LinkController::LinkController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter,
                               QSettings &settings, StatusPanels &status, const QAction &hints, QWidget *window,
                               QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , prompter_(prompter)
    , settings_(settings)
    , status_(status)
    , hints_(hints)
    , window_(window)
    , link_(new CutterLink(this))
{
    createActions();
    const ProgramOptions &options = session_.options();
    link_->setUseUsb(options.useUsb);
    link_->setSerialSettings(readSerialSettings(settings_));
    link_->setVerifyAfterWrite(options.verifyWrite);
    link_->setVerifyDelay(options.verifyDelay);
    QString routeError;
    // A route that cannot be read fills routeError and is used as it is; the error reaches the
    // status line only after showLink, at the end of the constructor.
    usbRoute_ = readUsbRoute(settings_, routeError);
    link_->setUsbConnection(makeUsbConnection(usbRoute_, link_->usbWaitHook()));
    // The busy flag set here is what fires busyChanged, and with it updateActions, at the start
    // and the end of every exchange.
    connect(link_, &CutterLink::opened, &session_, [this] { session_.setBusy(true); });
    connect(link_, &CutterLink::closed, &session_, [this] { session_.setBusy(false); });
    connect(link_, &CutterLink::stepChanged, this, [this](const QString &step) { status_.showMessage(step); });
    connect(link_, &CutterLink::progressChanged, &status_.progressBar(), &QProgressBar::setValue);
    connect(link_, &CutterLink::openFailed, this, [this](const QString &message, const QString &detail) {
        prompter_.applicationError(window_, message, detail);
    });
    connect(stopAction_, &QAction::triggered, link_, &CutterLink::stop);
    connect(&session_, &DocumentSession::busyChanged, this, &LinkController::updateActions);
    connect(&session_, &DocumentSession::documentReplaced, this, &LinkController::updateActions);
    // Verify after write follows the options at once; updateActions runs again so that Autodetect
    // Baudrate follows useUsb.
    connect(&session_, &DocumentSession::optionsChanged, this, [this] {
        link_->setVerifyAfterWrite(session_.options().verifyWrite);
        updateActions();
    });
    showLink();
    if (!routeError.isEmpty())
        status_.showMessage(QStringLiteral(" ") + routeError);
    updateActions();
}

void LinkController::createActions()
{
    portAction_ = makeAction(this, "ConfigPort", tr("Configure &Port..."),
                             tr("Port|Configure communications port"), {}, QStringLiteral("port-setup"));
    // Autodetect Baudrate only keeps its check mark: the link always runs at the chosen speed.
    autoBaudAction_ = makeAction(this, "ConfigAutoBaud", tr("&Autodetect Baudrate"),
                                 tr("Autobaud|Autodetect baudrate of cutter"));
    autoBaudAction_->setCheckable(true);
    readAction_ = makeAction(this, "ToolsReadCutter", tr("&Read From Cutter"),
                             tr("Read|Read languages from cutter"), QKeySequence(Qt::CTRL | Qt::Key_R),
                             QStringLiteral("read-cutter"));
    writeAction_ = makeAction(this, "ToolsWriteCutter", tr("&Write To Cutter"),
                              tr("Write|Write custom language to cutter"), {},
                              QStringLiteral("write-cutter"));
    //: the command that stops an exchange with the cutter
    stopAction_ = makeAction(this, "ToolsStop", tr("Stop"), tr("Stop|Stop communications"),
                             QKeySequence(Qt::Key_Escape), QStringLiteral("stop"));
    connect(portAction_, &QAction::triggered, this, &LinkController::configurePort);
    connect(readAction_, &QAction::triggered, this, &LinkController::readFromCutter);
    connect(writeAction_, &QAction::triggered, this, &LinkController::writeToCutter);
}

// Stop is enabled only while busy and every other action only while not; Write also needs a
// document with content, and Autodetect Baudrate a serial link.
void LinkController::updateActions()
{
    const bool busy = session_.isBusy();
    portAction_->setEnabled(!busy);
    readAction_->setEnabled(!busy);
    writeAction_->setEnabled(!busy && session_.document().hasContent());
    autoBaudAction_->setEnabled(!busy && !session_.options().useUsb);
    stopAction_->setEnabled(busy);
}

// The link in its status panel: the port by its short name, the whole description as tooltip.
void LinkController::showLink()
{
    status_.showLink(link_->linkDescription(PortName::Short), link_->linkDescription().trimmed());
}

// The result is stored through setOptions, so it lasts and optionsChanged updates the actions; the
// status panel then shows the port in use.
void LinkController::detectUsb()
{
    ProgramOptions options = session_.options();
    options.useUsb = link_->detectUsb();
    session_.setOptions(options);
    showLink();
}

// A failure in a box with the reason as its detail and in the status panel. A link that could
// not be opened has said so already.
bool LinkController::reportOutcome(const Outcome &outcome, const QString &failureText)
{
    // The progress bar goes back to 0 for every outcome, and a stop only clears the status text.
    status_.progressBar().setValue(0);
    switch (outcome.kind) {
    case Outcome::Kind::Done:
        return true;
    case Outcome::Kind::Stopped:
        status_.showMessage(QString());
        return false;
    case Outcome::Kind::Failed:
        break;
    }
    status_.showMessage(QStringLiteral(" ") + failureText);
    // The openFailed connection in the constructor has shown this box already.
    if (outcome.failure == Failure::CannotOpen)
        return false;
    if (outcome.failure == Failure::RevisionMismatch) {
        prompter_.message(window_, Prompter::Kind::Error, outcome.reason, Prompter::Buttons::Cancel);
        return false;
    }
    QString detail = outcome.reason;
    // Only the first ten differences are listed: with 13, ten lines follow the reason, then "...
    // and 3 more."
    if (!outcome.differences.isEmpty()) {
        constexpr qsizetype kShown = 10;
        detail += QStringLiteral("\n\n") + outcome.differences.mid(0, kShown).join(QLatin1Char('\n'));
        if (outcome.differences.size() > kShown)
            detail += QLatin1Char('\n') + tr("... and %n more.", nullptr,
                                              static_cast<int>(outcome.differences.size() - kShown));
    }
    prompter_.applicationError(window_, failureText, detail);
    return false;
}

void LinkController::readFromCutter()
{
    // The read replaces the document: unsaved work is asked about first, as for Open.
    if (!session_.querySaveChanges())
        return;
    if (session_.options().autoUsb)
        detectUsb();
    QByteArray text;
    const Outcome outcome = link_->read(text);
    if (!reportOutcome(outcome, tr("Reading from the cutter failed.")))
        return;  // the document stays as it was
    status_.showMessage(QString());
    // An answer that does not load leaves an empty document, not the old one, and the data is
    // shown as it came.
    if (!session_.loadText(text)) {
        session_.replaceDocument(Document());
        showInvalidData(prompter_, window_, tr("The cutter's answer"), text);
        return;
    }
    // The document read from the cutter has no file yet, and the caption says so.
    session_.setFileName({});
}

void LinkController::writeToCutter()
{
    session_.commitPendingEdit();  // what is typed in the memo goes to the cutter too
    // The cutter refuses a whole language for one text longer than its item: nothing is sent.
    if (refuseTooLongTexts(prompter_, window_, cursor_, session_.document(), session_.charset(),
                           tr("Nothing is written to the cutter.")))
        return;
    if (session_.options().autoUsb)
        detectUsb();
    const Document &document = session_.document();
    const Outcome outcome = link_->write(document, session_.charset());
    if (!reportOutcome(outcome, tr("Writing to the cutter failed.")))
        return;
    // The item count is taken after a write that succeeded, for the status line only.
    const int items = document.itemCount();
    status_.showMessage(link_->verifyAfterWrite()
                            ? QLatin1Char(' ') + tr("Custom language written and verified: %n items.", nullptr, items)
                            : QLatin1Char(' ') + tr("Custom language written: %n items.", nullptr, items));
}

void LinkController::configurePort()
{
    if (session_.options().autoUsb)
        detectUsb();
    // Called by the dialog when it needs to know; it tries the route in use, then any listed
    // cutter, then any printer device.
    const auto usbPresent = [this] {
        return makeUsbConnection(usbRoute_, {})->isPresent() || !listUsbCutters().empty() ||
               !listPrinterDevices().empty();
    };
    const auto choice = prompter_.configurePort(
        window_, {link_->serialSettings(), session_.options().useUsb, usbRoute_.device.toText(), usbRoute_.cutterIds},
        usbPresent, hints_.isChecked());
    if (!choice)
        return;
    QString error;
    // A choice that does not parse, or that names the device already in use, keeps the route and
    // the connection as they are.
    if (const auto device = parseUsbDeviceChoice(choice->usbDevice, error); device && *device != usbRoute_.device) {
        usbRoute_.device = *device;
        // A device the user chose is a cutter from now on, for Auto USB too.
        if (device->id) {
            // Stored without its third field; a pair that is built in or already listed is not
            // added, so the list has no duplicates.
            const UsbDeviceId pair{device->id->vendor, device->id->product, {}};
            if (!builtInCutterIds().contains(pair) && !usbRoute_.cutterIds.contains(pair))
                usbRoute_.cutterIds << pair;
        }
        link_->setUsbConnection(makeUsbConnection(usbRoute_, link_->usbWaitHook()));
    }
    // The serial settings and the USB choice are applied whether or not the device changed.
    link_->setSerialSettings(choice->serial);
    link_->setUseUsb(choice->useUsb);
    ProgramOptions options = session_.options();
    options.useUsb = choice->useUsb;
    session_.setOptions(options);
    showLink();
}

// While the link is idle, `then` runs at once. Otherwise the one-shot connection waits for closed,
// and the zero timer re-enters stopThen after the closing command has returned, where the busy
// check is made again before `then` runs.
void LinkController::stopThen(const std::function<void()> &then)
{
    if (!session_.isBusy()) {
        then();
        return;
    }
    // The exchange under way ends first; `then` runs once the link is closed and the command
    // that ran it has returned.
    connect(
        link_, &CutterLink::closed, this, [this, then] { QTimer::singleShot(0, this, [this, then] { stopThen(then); }); },
        Qt::SingleShotConnection);
    link_->stop();
}

void LinkController::restoreSettings(const QSettings &settings)
{
    // Only the check mark is read here; the serial settings and the USB route are read in the
    // constructor.
    autoBaudAction_->setChecked(settings.value(QStringLiteral("Main/ConfigAutoBaud.Checked"), false).toBool());
}

void LinkController::storeSettings(QSettings &settings) const
{
    settings.setValue(QStringLiteral("Main/ConfigAutoBaud.Checked"), autoBaudAction_->isChecked());
    writeSerialSettings(settings, link_->serialSettings());
    storeUsbDevice(settings, usbRoute_.device);
    storeUsbCutterIds(settings, usbRoute_.cutterIds);
}
