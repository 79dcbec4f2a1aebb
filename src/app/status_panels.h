#pragma once

#include <array>

#include <QCoreApplication>

#include "status_line.h"

class QProgressBar;
class QStatusBar;
class StatusPanel;

// The status bar's panels: Ready or Busy, the message, the progress of an exchange with the
// cutter, the count of translated items, the display's characters and the link to the cutter.
class StatusPanels final : public StatusLine {
    Q_DECLARE_TR_FUNCTIONS(StatusPanels)

public:
    // The panels go into `bar`, which owns them.
    explicit StatusPanels(QStatusBar &bar);

    void showMessage(const QString &text) override;
    void showBusy(bool busy);
    // The translation count; none hides its panel.
    void showProgress(const QString &text);
    // The link by its short name, the whole description as the tooltip.
    void showLink(const QString &shortName, const QString &description);
    // The table of the display's characters in use, by a short name; its whole name in the tooltip.
    void showCharset(const QString &shortName, const QString &description);
    QProgressBar &progressBar() { return *progressBar_; }

    // Sizes follow the font and the window's width.
    void layOut(int windowWidth);

private:
    std::array<StatusPanel *, 4> panels_{};
    StatusPanel *progressPanel_ = nullptr;
    StatusPanel *charsetPanel_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    int windowWidth_ = 0;
};
