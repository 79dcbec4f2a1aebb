#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include <functional>

#include "app_settings.h"
#include "link/serial_settings.h"
#include "link/usb_devices.h"

class QWidget;

// Every modal question and file dialog of the window goes through this seam, so that tests
// answer them without a person and without poking at real modal boxes.
class Prompter {
public:
    enum class Kind { Error, Warning, Information, Confirmation };
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { Ok, Cancel, YesNo, YesNoCancel };

    struct FileDialog {
        QString title;
        QString directory;
        QStringList filters;  // "Custom Menu Files (*.cmf)", "All Files (*)"
        QString defaultSuffix;
    };

    virtual ~Prompter() = default;

    // The box titled with the program's name, error icon, OK ("Invalid data."); `detail`, when
    // given, says more (what the system reported).
    virtual void applicationError(QWidget *parent, const QString &text, const QString &detail = {}) = 0;
    // A message dialog captioned by its kind ("Error", "Warning", ...).
    virtual Answer message(QWidget *parent, Kind kind, const QString &text, Buttons buttons) = 0;
    // The same with answers of its own ("&Reload", "&Keep Mine", ...) and Cancel: the index of
    // the answer chosen, or -1 for Cancel or a box closed without an answer. Enter gives the
    // answer `defaultAnswer` (an index of `answers`; -1 for Cancel): never one that discards work
    // the user may still want.
    virtual int choose(QWidget *parent, Kind kind, const QString &text, const QStringList &answers,
                       int defaultAnswer) = 0;
    // The same with OK alone and a list behind "Show Details..." (the refusals of an import);
    // a prompter without such a box shows the list below the text.
    virtual void messageWithDetails(QWidget *parent, Kind kind, const QString &text, const QString &details);
    // The Compare dialog, modal: what differs between two versions of the document.
    virtual void showComparison(QWidget *parent, const QString &heading, const QStringList &lines) = 0;
    // The chosen path, or an empty string when cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialog &dialog) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialog &dialog) = 0;
    // A line of text asked for together with a file name (the language of an export).
    struct TextField {
        QString label;                                  // "Language of the custom texts:"
        QString value;                                  // shown first; after OK, the answer
        std::function<QString(const QString &)> check;  // why an answer is not taken; empty when it is
    };
    // A save dialog with `field` below the file name: the chosen path, or an empty string when
    // cancelled. A prompter without such a dialog asks for the path alone.
    virtual QString saveFileNameWithField(QWidget *parent, const FileDialog &dialog, TextField &field);
    // The Options dialog: the options after OK, std::nullopt after Cancel.
    virtual std::optional<ProgramOptions> editOptions(QWidget *parent, const ProgramOptions &options,
                                                      bool showHints) = 0;
    // The Communication Setup dialog: the settings and the USB choice after OK.
    struct PortChoice {
        SerialSettings serial;
        bool useUsb = false;
        QString usbDevice;  // the setting "USB device": empty for the only cutter connected
        QList<UsbDeviceId> cutterIds = {};  // the setting "USB cutter IDs"
    };
    virtual std::optional<PortChoice> configurePort(QWidget *parent, const PortChoice &current,
                                                    const std::function<bool()> &usbPresent, bool showHints) = 0;
};

// The real dialogs.
class WidgetPrompter final : public Prompter {
public:
    void applicationError(QWidget *parent, const QString &text, const QString &detail = {}) override;
    Answer message(QWidget *parent, Kind kind, const QString &text, Buttons buttons) override;
    int choose(QWidget *parent, Kind kind, const QString &text, const QStringList &answers,
               int defaultAnswer) override;
    void messageWithDetails(QWidget *parent, Kind kind, const QString &text, const QString &details) override;
    void showComparison(QWidget *parent, const QString &heading, const QStringList &lines) override;
    QString openFileName(QWidget *parent, const FileDialog &dialog) override;
    QString saveFileName(QWidget *parent, const FileDialog &dialog) override;
    QString saveFileNameWithField(QWidget *parent, const FileDialog &dialog, TextField &field) override;
    std::optional<ProgramOptions> editOptions(QWidget *parent, const ProgramOptions &options,
                                              bool showHints) override;
    std::optional<PortChoice> configurePort(QWidget *parent, const PortChoice &current,
                                            const std::function<bool()> &usbPresent, bool showHints) override;
};
