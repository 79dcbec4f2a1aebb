/*
 * Holds the View menu's check actions for the two toolbars, the status bar and hints, plus the
 * Rearrange command. Each check action's triggered signal shows or hides its bar directly.
 * `restoreSettings` reads the check marks from settings and then `showAsChecked` makes the bars
 * match them. An application-wide event filter, installed in the constructor and removed in the
 * destructor, decides which tooltips of the main window appear. `addCloseButtons` gives floating
 * bars their close action and keeps Rearrange's enabled state current as bars dock or float.
 */
#include "view_controller.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "command.h"

namespace {

QString checkKey(const QAction *action)
{
    // For an action named ViewHints this gives "Main/ViewHints.Checked".
    return QStringLiteral("Main/") + action->objectName() + QStringLiteral(".Checked");
}

} // namespace

ViewController::ViewController(QMainWindow &window, QToolBar &standardBar, QToolBar &communicationBar,
                               const QWidget *alwaysHinted, QObject *parent)
    : QObject(parent)
    , window_(window)
    , standardBar_(standardBar)
    , communicationBar_(communicationBar)
    , alwaysHinted_(alwaysHinted)
{
    standardBarAction_ = makeAction(this, "ViewStandard", tr("&Standard"), {});
    communicationBarAction_ = makeAction(this, "ViewCommunication", tr("&Communication"), {});
    rearrangeAction_ = makeAction(this, "ViewRearrange", tr("&Rearrange"), {});
    statusBarAction_ = makeAction(this, "ViewStatusbar", tr("Status &Bar"), {});
    hintsAction_ = makeAction(this, "ViewHints", tr("Show &Hints"), {});
    // Rearrange is a one-off command, so it alone is not checkable.
    for (QAction *toggle : {standardBarAction_, communicationBarAction_, statusBarAction_, hintsAction_})
        toggle->setCheckable(true);
    // `triggered` carries the new checked state, which goes straight to `setVisible`.
    connect(standardBarAction_, &QAction::triggered, &standardBar_, &QToolBar::setVisible);
    connect(communicationBarAction_, &QAction::triggered, &communicationBar_, &QToolBar::setVisible);
    connect(statusBarAction_, &QAction::triggered, window_.statusBar(), &QStatusBar::setVisible);
    connect(rearrangeAction_, &QAction::triggered, this, &ViewController::rearrangeToolBars);
    // Filtered application-wide because ToolTip events go to each widget; `eventFilter` narrows
    // this to the main window.
    qApp->installEventFilter(this);
}

ViewController::~ViewController()
{
    qApp->removeEventFilter(this);
}

void ViewController::addCloseButtons()
{
    addCloseButton(standardBar_, standardBarAction_);
    addCloseButton(communicationBar_, communicationBarAction_);
}

void ViewController::addCloseButton(QToolBar &bar, QAction *check)
{
    // A floating bar has a close button of its own; closing it clears its check mark.
    auto *close = new QAction(bar.style()->standardIcon(QStyle::SP_TitleBarCloseButton), tr("Close"), &bar);
    close->setObjectName(bar.objectName() + QStringLiteral("Close"));
    // Shown only while the bar floats, through the `topLevelChanged` connection below.
    close->setVisible(false);
    bar.addAction(close);
    connect(close, &QAction::triggered, this, [&bar, check] {
        bar.hide();
        check->setChecked(false);
    });
    connect(&bar, &QToolBar::topLevelChanged, this, [this, close](bool floating) {
        close->setVisible(floating);
        // Docking or floating a bar can change whether Rearrange has anything to move.
        updateRearrangeCommand();
    });
}

QMenu *ViewController::toolBarMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("pumToolbar"));
    menu->addActions({standardBarAction_, communicationBarAction_});
    menu->addSeparator();
    menu->addAction(rearrangeAction_);
    return menu;
}

void ViewController::updateRearrangeCommand()
{
    // Rearrange skips floating bars, so it is enabled only while at least one bar is docked.
    rearrangeAction_->setEnabled(!standardBar_.isFloating() || !communicationBar_.isFloating());
}

void ViewController::rearrangeToolBars()
{
    // Home places: one row along the top, Standard first. A floating bar stays where it is.
    for (const auto &[bar, check] : {std::pair{&standardBar_, standardBarAction_},
                                     std::pair{&communicationBar_, communicationBarAction_}}) {
        if (bar->isFloating())
            continue;
        // Removing and re-adding appends the bar to the top row, in the loop's order: Standard
        // first.
        window_.removeToolBar(bar);
        window_.addToolBar(Qt::TopToolBarArea, bar);
        // After re-adding, the bar's visibility is set again from its check mark.
        bar->setVisible(check->isChecked());
    }
}

void ViewController::showAsChecked()
{
    // The bars follow their check marks, so the two always agree.
    standardBar_.setVisible(standardBarAction_->isChecked());
    communicationBar_.setVisible(communicationBarAction_->isChecked());
    window_.statusBar()->setVisible(statusBarAction_->isChecked());
    updateRearrangeCommand();
}

void ViewController::restoreSettings(const QSettings &settings)
{
    for (QAction *action : {hintsAction_, standardBarAction_, communicationBarAction_, statusBarAction_})
        action->setChecked(settings.value(checkKey(action), true).toBool());
    // The restored check marks are applied to the bars, which `setChecked` alone does not do
    // because it emits no `triggered`.
    showAsChecked();
}

void ViewController::storeSettings(QSettings &settings) const
{
    for (QAction *action : {hintsAction_, standardBarAction_, communicationBarAction_, statusBarAction_})
        settings.setValue(checkKey(action), action->isChecked());
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // Widgets of other windows, such as dialogs, keep their normal tooltips.
    if (!widget || widget->window() != &window_)
        return QObject::eventFilter(watched, event);
    // Toolbar buttons and the web link always show their hints; the rest only while Show
    // Hints is on. Hints stay 20 seconds.
    const bool ownHint = widget == alwaysHinted_ ||
                         (qobject_cast<QToolButton *>(widget) && qobject_cast<QToolBar *>(widget->parentWidget()));
    if (!ownHint && !hintsAction_->isChecked())
        return true;
    if (!widget->toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // 20000 ms is the 20 seconds a hint stays.
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, 20000);
        return true;
    }
    // A widget without a tooltip of its own is left to Qt's usual handling.
    return QObject::eventFilter(watched, event);
}
