/*
 * Builds the Help menu's actions and the panel's web link, and runs what they start: the manual,
 * the home page, About and the Options dialog. The manual folder is looked up on every request; a
 * page goes to the desktop's browser when the options ask for it and the desktop takes the
 * address, and otherwise to one help window that is made on first use and kept. An address that
 * the desktop cannot open ends in the same error box, whether it comes from the help window or
 * from the web link's openFailed signal. Options go through the session, and choosing the same
 * display table again reloads it.
 */
#include "help_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app_settings.h"
#include "command.h"
#include "components/hyper_link.h"
#include "prompter.h"
#include "session/document_session.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"

// The first candidate holding an index.html wins, so the folder beside the executable, set at
// build time, comes before the one in the source tree; with neither, the empty result is what
// openManualPage takes as no manual.
QString manualFolder()
{
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSARO_MANUAL_FROM_BIN),
        QStringLiteral(TESSARO_SOURCE_DIR "/docs/manual"),
    };
    for (const QString &folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(folder);
    }
    return {};
}

// homePage_ is worked out once, from the settings and the time-zone bias, and setUpWebLink and
// homePage() both use that value.
HelpController::HelpController(DocumentSession &session, Prompter &prompter, const QSettings &settings,
                               HyperLink &webLink, const QAction &hints, QWidget *window, QObject *parent)
    : QObject(parent)
    , session_(session)
    , prompter_(prompter)
    , webLink_(webLink)
    , hints_(hints)
    , window_(window)
    , homePage_(homePageAddress(settings, timeZoneBias()))
{
    contentsAction_ = makeAction(this, "mnuContents", tr("&Contents"), {},
                                 QKeySequence::HelpContents, QStringLiteral("help"));
    howToUseAction_ = makeAction(this, "mnuHowtoUseHelp", tr("&How to Use Help"), {});
    homePageAction_ = makeAction(this, "mnuKaldaHomePage", tr("Kalda Home &Page"),
                                 tr("Surf to Kalda's home page"));
    aboutAction_ = makeAction(this, "HelpAbout", tr("&About..."), {}, {}, QStringLiteral("about"));
    optionsAction_ = makeAction(this, "ConfigOptions", tr("&Options..."),
                                tr("Options|Configure program options"), {}, QStringLiteral("options"));
    connect(contentsAction_, &QAction::triggered, this, &HelpController::helpContents);
    connect(howToUseAction_, &QAction::triggered, this, &HelpController::howToUseHelp);
    connect(homePageAction_, &QAction::triggered, this, &HelpController::openHomePage);
    connect(aboutAction_, &QAction::triggered, this, &HelpController::about);
    connect(optionsAction_, &QAction::triggered, this, &HelpController::configureOptions);
    // Only Options follows the busy state; the help, home page and About actions stay enabled
    // during an exchange with the cutter.
    connect(&session_, &DocumentSession::busyChanged, optionsAction_, [this](bool busy) {
        optionsAction_->setEnabled(!busy);
    });
    setUpWebLink();
}

void HelpController::setUpWebLink()
{
    webLink_.setToolTip(homePage_);
    // The link composes its address from a scheme and the rest.
    QString address = homePage_;
    HyperLink::UrlType scheme = HyperLink::UrlType::Http;
    if (address.startsWith(QLatin1String("https://"))) {
        scheme = HyperLink::UrlType::Https;
        address.remove(0, 8);
    } else if (address.startsWith(QLatin1String("http://"))) {
        address.remove(0, 7);
    }
    webLink_.setUrlType(scheme);
    webLink_.setUrlAddress(address);
    webLink_.finishSetup();
    connect(&webLink_, &HyperLink::openFailed, this, &HelpController::reportAddressNotOpened);
}

void HelpController::helpContents()
{
    openManualPage(QStringLiteral("index.html"));
}

void HelpController::howToUseHelp()
{
    openManualPage(QStringLiteral("using-help.html"));
}

void HelpController::openManualPage(const QString &page)
{
    const QString manual = manualFolder();
    if (manual.isEmpty()) {
        prompter_.applicationError(window_, tr("The manual of Tessaro cannot be found."));
        return;
    }
    // A desktop without a browser (or a launcher) still gets its manual, in our own window.
    if (session_.options().manualInBrowser &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(manual).filePath(page))))
        return;
    // helpWindow_ is a QPointer, so a help window that has been deleted reads as null here and a
    // new one is made; the callback sends every address it is given to the desktop.
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(manual, [this](const QUrl &url) { openAddressElsewhere(url); }, window_);
    helpWindow_->showPage(page);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void HelpController::openAddressElsewhere(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        reportAddressNotOpened(url.toString());
}

void HelpController::reportAddressNotOpened(const QString &address)
{
    prompter_.message(window_, Prompter::Kind::Error,
                      tr("%1 could not be opened: this desktop has no program set up to open it. "
                         "Copy the address into a web browser.")
                          .arg(address),
                      Prompter::Buttons::Cancel);
}

void HelpController::openHomePage()
{
    webLink_.click();  // exactly as a click on the link
}

void HelpController::about()
{
    // Modal: exec returns once the dialog is closed, and the dialog goes with this stack frame.
    AboutDialog about(window_);
    about.exec();
}

void HelpController::configureOptions()
{
    // An empty result means the dialog was cancelled, and nothing changes.
    const auto changed = prompter_.editOptions(window_, session_.options(), hints_.isChecked());
    if (!changed)
        return;
    // Compared before setOptions, since afterwards session_.options() already holds the new table
    // and the comparison would always be true.
    const bool sameTable = changed->displayCharacters == session_.options().displayCharacters;
    session_.setOptions(*changed);
    // A table file chosen again may have been edited meanwhile: OK reads it again.
    if (sameTable)
        session_.reloadCharset();
}
