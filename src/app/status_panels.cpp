#include "status_panels.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QStatusBar>

#include "session/document_session.h"
#include "status_panel.h"

bool refusedWhileBusy(const DocumentSession &session, StatusLine &status)
{
    if (!session.isBusy())
        return false;
    status.showMessage(QLatin1Char(' ') +
                       QCoreApplication::translate("StatusPanels", "Not while the cutter is busy: wait, or press Stop."));
    return true;
}

StatusPanels::StatusPanels(QStatusBar &bar)
{
    bar.setObjectName(QStringLiteral("StatusBar1"));
    bar.setSizeGripEnabled(false);
    for (int panel = 0; panel < 4; ++panel) {
        auto *label = new StatusPanel(&bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        panels_[static_cast<std::size_t>(panel)] = label;
        // Panels 1 and 2 share what panels 0 and 3 leave.
        bar.addWidget(label, panel == 1 || panel == 2 ? 1 : 0);
    }
    progressBar_ = new QProgressBar(panels_[2]);
    progressBar_->setObjectName(QStringLiteral("FProgressBar"));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    auto *inside = new QHBoxLayout(panels_[2]);
    inside->setContentsMargins(1, 1, 1, 1);
    inside->addWidget(progressBar_);

    progressPanel_ = new StatusPanel(&bar);
    progressPanel_->setObjectName(QStringLiteral("StatusPanelProgress"));
    bar.insertWidget(3, progressPanel_);

    charsetPanel_ = new StatusPanel(&bar);
    charsetPanel_->setObjectName(QStringLiteral("StatusPanelCharset"));
    bar.insertWidget(4, charsetPanel_);
}

void StatusPanels::showMessage(const QString &text)
{
    panels_[1]->setPanelText(text);
}

void StatusPanels::showBusy(bool busy)
{
    //: the state of the window: the cutter has it, or it takes commands
    panels_[0]->setPanelText(QLatin1Char(' ') + (busy ? tr("Busy") : tr("Ready")));
}

void StatusPanels::showProgress(const QString &text)
{
    progressPanel_->setPanelText(text);
    progressPanel_->setFixedWidth(progressPanel_->widthFor(text));
    progressPanel_->setVisible(!text.isEmpty());
}

void StatusPanels::showLink(const QString &shortName, const QString &description)
{
    panels_[3]->setFixedToolTip(description);
    panels_[3]->setPanelText(shortName);
    layOut(windowWidth_);
}

void StatusPanels::showCharset(const QString &shortName, const QString &description)
{
    charsetPanel_->setFixedToolTip(description);
    charsetPanel_->setPanelText(QLatin1Char(' ') + shortName);
    layOut(windowWidth_);
}

void StatusPanels::layOut(int windowWidth)
{
    windowWidth_ = windowWidth;
    // Panel 0 fits its longest word, panel 3 the link's short name up to a quarter of the
    // window, the characters' panel its name up to a fifth; panels 1 and 2 share the rest.
    StatusPanel *state = panels_[0];
    StatusPanel *link = panels_[3];
    // Measured in the font they will be drawn in, which the style gives them when polished.
    state->ensurePolished();
    link->ensurePolished();
    state->setFixedWidth(std::max(state->widthFor(QLatin1Char(' ') + tr("Ready")),
                                  state->widthFor(QLatin1Char(' ') + tr("Busy"))));
    link->setFixedWidth(std::min(link->widthFor(link->text()), std::max(windowWidth / 4, state->width())));
    charsetPanel_->ensurePolished();
    charsetPanel_->setFixedWidth(
        std::min(charsetPanel_->widthFor(charsetPanel_->text()), std::max(windowWidth / 5, state->width())));
}
