/*
 * Implements the widget prompter: every question is a modal Qt box or dialog run with exec, and
 * its result comes back as the return value. Helpers in the anonymous namespace map a Kind to its
 * caption and icon and set up open and save file dialogs the same way. A non-native file dialog
 * subclass adds a checked text row for saves that also need a field. The base Prompter also gets
 * its two fallbacks here: details appended to a plain message, and a field save reduced to a plain
 * save dialog.
 */
#include "prompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/compare_dialog.h"
#include "ui/port_setup_dialog.h"
#include "ui/options_dialog.h"

namespace {

// The switch covers all four kinds; the empty caption after it is reached only for a value outside
// the enum.
QString kindCaption(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Error: return QCoreApplication::translate("Prompter", "Error");
    case Prompter::Kind::Warning: return QCoreApplication::translate("Prompter", "Warning");
    case Prompter::Kind::Information: return QCoreApplication::translate("Prompter", "Information");
    case Prompter::Kind::Confirmation: return QCoreApplication::translate("Prompter", "Confirm");
    }
    return {};
}

QMessageBox::Icon kindIcon(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Error: return QMessageBox::Critical;
    case Prompter::Kind::Warning: return QMessageBox::Warning;
    case Prompter::Kind::Information: return QMessageBox::Information;
    case Prompter::Kind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Open accepts only an existing file, while save accepts any name so that a new file can be typed;
// Qt appends the default suffix when the typed name has none.
void setUpFileDialog(QFileDialog &dialog, const Prompter::FileDialog &request, QFileDialog::AcceptMode mode)
{
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
}

QString runFileDialog(QWidget *parent, const Prompter::FileDialog &request,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.directory);
    setUpFileDialog(dialog, request, mode);
    // An empty selection is treated like Cancel, so callers see an empty string for every case
    // without a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Qt's own file dialog with one more row under the file name; OK takes only an answer that
// passes the field's check.
class FileDialogWithField final : public QFileDialog {
public:
    FileDialogWithField(QWidget *parent, const Prompter::FileDialog &request, Prompter::TextField &field)
        : QFileDialog(parent, request.title, request.directory),
          field_(field)
    {
        // The extra row goes into Qt's own widget layout, which only the non-native dialog has.
        setOption(QFileDialog::DontUseNativeDialog);
        setUpFileDialog(*this, request, QFileDialog::AcceptSave);
        edit_ = new QLineEdit(field.value, this);
        edit_->setObjectName(QStringLiteral("fileDialogField"));
        auto *label = new QLabel(field.label, this);
        label->setBuddy(edit_);
        // When the layout is not a QGridLayout the row is not shown, and the field's value stays
        // as given. Otherwise the label and edit go in a new row under the last one.
        if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
            const int row = grid->rowCount();
            grid->addWidget(label, row, 0);
            grid->addWidget(edit_, row, 1);
        }
    }

    // The check runs on the trimmed text; a non-empty reason keeps the dialog open with a warning
    // and focus back in the field, and a field without a check takes any answer. The value is
    // written only on acceptance, so Cancel leaves field.value as it was.
    void accept() override
    {
        const QString answer = edit_->text().trimmed();
        if (const QString why = field_.check ? field_.check(answer) : QString(); !why.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), why);
            edit_->setFocus();
            return;
        }
        field_.value = answer;
        QFileDialog::accept();
    }

private:
    Prompter::TextField &field_;
    QLineEdit *edit_ = nullptr;
};

} // namespace

void WidgetPrompter::applicationError(QWidget *parent, const QString &text, const QString &detail)
{
    // Captioned with the program's name rather than a kind caption, unlike the other boxes.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tessaro"), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    // A short message makes a box too narrow for its own caption: it gets room for about
    // forty characters of the font in use.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        // With an average character width of 7 pixels, say, this makes a 280-pixel spacer in a new
        // bottom row spanning every column.
        const int room = box.fontMetrics().averageCharWidth() * 40;
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

void Prompter::messageWithDetails(QWidget *parent, Kind kind, const QString &text, const QString &details)
{
    // With details, "Failed" and "a\nb" become "Failed\n\na\nb"; without them the text alone is
    // shown, always with OK only.
    message(parent, kind, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details, Buttons::Ok);
}

int WidgetPrompter::choose(QWidget *parent, Kind kind, const QString &text, const QStringList &answers,
                           int defaultAnswer)
{
    QMessageBox box(kindIcon(kind), kindCaption(kind), text, QMessageBox::NoButton, parent);
    // Holds only the custom answers, in the order given, so that an index in this list is the same
    // index in `answers`; Cancel is kept out of it.
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    // Any index outside `answers`, -1 included, makes Cancel the default.
    box.setDefaultButton(defaultAnswer >= 0 && defaultAnswer < buttons.size()
                             ? qobject_cast<QPushButton *>(buttons.at(defaultAnswer))
                             : cancel);
    box.exec();
    // Cancel, Escape or a closed box gives a button that is not in the list, so indexOf returns
    // -1; the cast narrows Qt's size type to int.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

void WidgetPrompter::showComparison(QWidget *parent, const QString &heading, const QStringList &lines)
{
    CompareDialog dialog(heading, lines, parent);
    dialog.exec();
}

void WidgetPrompter::messageWithDetails(QWidget *parent, Kind kind, const QString &text, const QString &details)
{
    QMessageBox box(kindIcon(kind), kindCaption(kind), text, QMessageBox::Ok, parent);
    // The details go behind the box's "Show Details..." button instead of being appended to the
    // text.
    box.setDetailedText(details);
    box.exec();
}

Prompter::Answer WidgetPrompter::message(QWidget *parent, Kind kind, const QString &text,
                                         Buttons buttons)
{
    // Created without buttons and given the set that `buttons` asks for.
    QMessageBox box(kindIcon(kind), kindCaption(kind), text, QMessageBox::NoButton, parent);
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::Cancel: box.setStandardButtons(QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // "Save changes?": Enter saves; No, which lets the changes go, is never the default.
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    // Any result other than Ok, Yes or No is reported as Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString WidgetPrompter::openFileName(QWidget *parent, const FileDialog &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString WidgetPrompter::saveFileName(QWidget *parent, const FileDialog &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

// The fallback ignores the field, whose value stays unchanged.
QString Prompter::saveFileNameWithField(QWidget *parent, const FileDialog &dialog, TextField &)
{
    return saveFileName(parent, dialog);
}

QString WidgetPrompter::saveFileNameWithField(QWidget *parent, const FileDialog &request, TextField &field)
{
    // `field` is passed by reference: it gets the checked answer only when OK is accepted.
    FileDialogWithField dialog(parent, request, field);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<ProgramOptions> WidgetPrompter::editOptions(QWidget *parent, const ProgramOptions &options,
                                                          bool showHints)
{
    OptionsDialog dialog(options, showHints, parent);
    // The chooser captures the dialog by reference, so it may run only while the dialog exists,
    // which is during exec below; the Options dialog is the file dialog's parent, so the file
    // dialog opens over it.
    dialog.setTableFileChooser([this, &dialog] {
        return openFileName(&dialog, {OptionsDialog::tr("Display Characters"), QString(),
                                      {OptionsDialog::tr("Character Tables (*.txt)"), OptionsDialog::tr("All Files (*)")},
                                      QString()});
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options(options);
}

std::optional<Prompter::PortChoice> WidgetPrompter::configurePort(QWidget *parent, const PortChoice &current,
                                                                  const std::function<bool()> &usbPresent,
                                                                  bool showHints)
{
    // The USB devices are offered after construction and before exec, so the dialog shows them
    // when it opens.
    PortSetupDialog dialog(current.serial, current.useUsb, usbPresent, showHints, parent);
    dialog.offerUsbDevices(current.usbDevice, current.cutterIds);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The cutter IDs pass through from `current` unchanged; the dialog reports only the serial
    // settings, the USB flag and the device.
    return PortChoice{dialog.settings(), dialog.useUsb(), dialog.usbDevice(), current.cutterIds};
}
