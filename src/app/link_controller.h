#pragma once

#include <functional>

#include <QObject>

#include "link/usb_route.h"

class CutterLink;
class DocumentSession;
class ItemCursor;
class Prompter;
class QAction;
class QSettings;
class QWidget;
class StatusPanels;
struct Outcome;

// The link to the cutter: Read From Cutter, Write To Cutter, Stop, the port setup, Auto USB,
// and the link's panels of the status bar (its name, the progress of an exchange).
class LinkController final : public QObject {
    Q_OBJECT

public:
    // `hints` is the check mark that says whether dialogs show their hints.
    // `cursor` is where a refused write points at the item to mend.
    LinkController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter, QSettings &settings,
                   StatusPanels &status, const QAction &hints, QWidget *window, QObject *parent = nullptr);

    CutterLink &link() { return *link_; }
    QAction *portAction() const { return portAction_; }
    QAction *autoBaudAction() const { return autoBaudAction_; }
    QAction *readAction() const { return readAction_; }
    QAction *writeAction() const { return writeAction_; }
    QAction *stopAction() const { return stopAction_; }

    void readFromCutter();
    void writeToCutter();
    void configurePort();
    // Runs `then` once no exchange is under way, stopping the one that is (a logout, SIGTERM).
    void stopThen(const std::function<void()> &then);

    void restoreSettings(const QSettings &settings);
    void storeSettings(QSettings &settings) const;

private:
    void createActions();
    void updateActions();
    void detectUsb();
    void showLink();
    // Says how an exchange ended, unless the user stopped it; true when it is done.
    bool reportOutcome(const Outcome &outcome, const QString &failureText);

    DocumentSession &session_;
    ItemCursor &cursor_;
    Prompter &prompter_;
    QSettings &settings_;
    StatusPanels &status_;
    const QAction &hints_;
    QWidget *window_;
    CutterLink *link_;
    UsbRoute usbRoute_;  // how USB reaches the cutter: the settings "USB driver" and "USB device"
    QAction *portAction_ = nullptr;
    QAction *autoBaudAction_ = nullptr;
    QAction *readAction_ = nullptr;
    QAction *writeAction_ = nullptr;
    QAction *stopAction_ = nullptr;
};
