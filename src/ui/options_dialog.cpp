/*
 * Builds the options dialog from a ProgramOptions value and reads it back. The constructor fills
 * three tabs of check boxes and lists from the options, and options() copies what they show onto a
 * base value that the caller passes in. The display-character list is the one control with state
 * of its own. charsetIndex_ holds the entry in use, and the "Table file..." entry asks the chooser
 * from setTableFileChooser for a file. takeTableFile then loads that file and either shows it as
 * an entry, or shows the load error and goes back to the entry in use.
 */
#include "options_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "components/readable_colour.h"
#include "document/display_charset.h"
#include "i18n/program_language.h"
#include "spelling/spelling_dictionary.h"

namespace {

// These are the codes stored in ProgramOptions::displayCharacters for the two built-in tables. Any
// other non-empty value is the path of a table file.
const QString kWestern = QStringLiteral("western");
const QString kJapaneseLcd = QStringLiteral("hd44780-a00");
constexpr int kTableFileEntry = 2;  // the chosen file's entry, when there is one

// The hint becomes the tooltip only while hints are on; otherwise the box gets no tooltip.
QCheckBox *makeBox(QWidget *page, const char *name, const QString &caption, const QString &hint,
                   bool showHints)
{
    auto *box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    if (showHints)
        box->setToolTip(hint);
    return box;
}

// A caption followed by a line to the page's right edge.
QLayout *heading(QWidget *page, const char *name, const QString &text)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    auto *line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    // The stretch lets the line take all the width the caption leaves free.
    row->addWidget(line, 1);
    return row;
}

// The boxes of a page, one under the other, from the top.
QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    // Top alignment keeps the boxes together at the top when the page is taller than they need.
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

} // namespace

OptionsDialog::OptionsDialog(const ProgramOptions &options, bool showHints, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(tr("Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto *common = new QWidget;
    common->setObjectName(QStringLiteral("tsCommon"));
    auto *save = new QWidget;
    save->setObjectName(QStringLiteral("tsSave"));
    pages->addTab(common, tr("&Common"));
    pages->addTab(save, tr("&Save"));
    // checksPage creates its own widget and fills checkBoxes_ and spellingLanguageBox_, which
    // options() reads later.
    pages->addTab(checksPage(options, showHints), tr("Chec&ks"));

    autoUsbBox_ = makeBox(common, "cbAutoUSB", tr("&Automatically connect to USB when available"),
                        tr("Detect USB connection and use it when available."), showHints);
    highlightBox_ = makeBox(common, "cbHighLite", tr("&Highlite modified items"),
                         tr("Highlite customized items on the Items-list in the left panel."),
                         showHints);
    recentOnlyBox_ = makeBox(common, "cbRecentOnly", tr("Recent changes only"),
                           tr("Only highlite changes made in the most recent session."),
                           showHints);
    verifyWriteBox_ = makeBox(common, "verifyWriteBox", tr("&Verify after writing"),
                              tr("After writing to the cutter, read the custom language back\r\n"
                                 "and compare it with what was written."),
                              showHints);
    manualInBrowserBox_ = makeBox(common, "manualInBrowserBox", tr("Open the &manual in a web browser"),
                                  tr("Help shows the manual in the desktop's web browser.\r\n"
                                     "Off, or where no browser can be started, Tessaro\r\n"
                                     "shows it in a help window of its own."),
                                  showHints);
    QVBoxLayout *commonLayout = pageLayout(common);
    commonLayout->addWidget(autoUsbBox_);
    commonLayout->addWidget(highlightBox_);
    // Recent changes only belongs to the box above it: it starts under that box's caption.
    auto *recentRow = new QHBoxLayout;
    // The indicator's width plus the gap before its caption is where the caption of highlightBox_
    // starts.
    recentRow->addSpacing(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, highlightBox_) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, highlightBox_));
    recentRow->addWidget(recentOnlyBox_);
    commonLayout->addLayout(recentRow);
    commonLayout->addWidget(verifyWriteBox_);
    commonLayout->addWidget(manualInBrowserBox_);
    // Half a line of space separates the groups, measured in the font in use.
    commonLayout->addSpacing(fontMetrics().height() / 2);
    commonLayout->addLayout(languageRow(common, options.programLanguage, showHints));
    commonLayout->addSpacing(fontMetrics().height() / 2);
    commonLayout->addLayout(charsetRow(common, options.displayCharacters, showHints));

    createBackupBox_ = makeBox(save, "cbCreateBackup", tr("Always create &backup copy (.bak)"),
                             tr("Copies the previous version as a backup copy\r\n"
                                "every time you save the data. Each new backup\r\n"
                                "copy replaces the previous backup copy."),
                             showHints);
    initNewBox_ = makeBox(save, "cbInitNew", tr("Initialize &New-field"),
                        tr("When loading/reading custom menu language info,\r\n"
                           "fill in both Custom and New field"),
                        showHints);
    QVBoxLayout *saveLayout = pageLayout(save);
    saveLayout->addLayout(heading(save, "Label1", tr("Save options")));
    saveLayout->addWidget(createBackupBox_);
    saveLayout->addSpacing(fontMetrics().height());
    saveLayout->addLayout(heading(save, "Label2", tr("Load options")));
    saveLayout->addWidget(initNewBox_);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The dialog is as large as its captions in the font in use, and no larger.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog's size to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the boxes are set, so ticking highlightBox_ below already updates
    // recentOnlyBox_.
    connect(highlightBox_, &QCheckBox::toggled, this, &OptionsDialog::onHighlightToggled);

    autoUsbBox_->setChecked(options.autoUsb);
    highlightBox_->setChecked(options.highlightChanges);
    recentOnlyBox_->setChecked(options.recentOnly);
    createBackupBox_->setChecked(options.createBackup);
    initNewBox_->setChecked(options.initNewField);
    verifyWriteBox_->setChecked(options.verifyWrite);
    manualInBrowserBox_->setChecked(options.manualInBrowser);
    // Called once by hand, because a highlight box left unticked emits no toggled signal, and
    // recentOnlyBox_ would otherwise stay enabled.
    onHighlightToggled();
}

QLayout *OptionsDialog::languageRow(QWidget *page, const QString &current, bool showHints)
{
    auto *label = new QLabel(tr("Program &language:"), page);
    label->setObjectName(QStringLiteral("lblProgramLanguage"));
    languageBox_ = new QComboBox(page);
    languageBox_->setObjectName(QStringLiteral("cbProgramLanguage"));
    for (const ProgramLanguage &language : programLanguages()) {
        // The entry with an empty code stands for the desktop's language. Each entry's data is its
        // code, which options() stores as programLanguage.
        languageBox_->addItem(language.code.isEmpty() ? tr("The desktop's language") : language.name, language.code);
        // When no code equals current, the list stays on the first entry added, and options() then
        // returns that entry's code.
        if (language.code == current)
            languageBox_->setCurrentIndex(languageBox_->count() - 1);
    }
    if (showHints)
        languageBox_->setToolTip(tr("The language of Tessaro's menus, dialogs and messages."));
    label->setBuddy(languageBox_);
    auto *note = new QLabel(tr("A new language is used from the next start of Tessaro."), page);
    note->setObjectName(QStringLiteral("lblProgramLanguageNote"));
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(languageBox_, 1);
    auto *block = new QVBoxLayout;
    block->addLayout(row);
    block->addWidget(note);
    return block;
}

QWidget *OptionsDialog::checksPage(const ProgramOptions &options, bool showHints)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsChecks"));
    QVBoxLayout *layout = pageLayout(page);
    layout->addLayout(heading(page, "lblChecks", tr("Tools > Check Translations looks for")));
    struct Box {
        TranslationCheck check;
        const char *caption;
        const char *hint;
    };
    // Each row's check is its index into checkBoxes_. options() reads a box for every index below
    // kTranslationCheckCount, so each check needs a row here. QT_TR_NOOP only marks the strings
    // for translation; tr() below translates them when the page is built.
    static const Box boxes[] = {
        {TranslationCheck::Inconsistent, QT_TR_NOOP("&Inconsistent translations"),
         QT_TR_NOOP("The same English text translated differently.")},
        {TranslationCheck::UntranslatedSame, QT_TR_NOOP("Texts &equal to their English"),
         QT_TR_NOOP("A text left as its English where the item needs a translation.")},
        {TranslationCheck::Punctuation, QT_TR_NOOP("Final p&unctuation"),
         QT_TR_NOOP("A final \":\", \"...\", \"?\" or \"!\" of the English missing from the text, or added.")},
        {TranslationCheck::Spaces, QT_TR_NOOP("E&xtra spaces"),
         QT_TR_NOOP("Leading, trailing or doubled spaces that the English does not have.")},
        {TranslationCheck::Case, QT_TR_NOOP("All capi&tals"),
         QT_TR_NOOP("The English in capitals and the text not, or the other way round.")},
        {TranslationCheck::Numbers, QT_TR_NOOP("Numbe&rs and units"),
         QT_TR_NOOP("A number of the English, with its unit, missing from the text.")},
        {TranslationCheck::Spelling, QT_TR_NOOP("Spellin&g"),
         QT_TR_NOOP("Words that are not in the dictionary of the spelling language.")},
        {TranslationCheck::TooLong, QT_TR_NOOP("Texts too l&ong"),
         QT_TR_NOOP("A text longer than its item allows: the cutter refuses a language holding one.")},
    };
    for (const Box &box : boxes) {
        // at() throws std::out_of_range for a check whose value is kTranslationCheckCount or more.
        const auto index = static_cast<std::size_t>(box.check);
        checkBoxes_.at(index) = makeBox(page, qPrintable(QStringLiteral("cbCheck-") + checkName(box.check)),
                                        tr(box.caption), tr(box.hint), showHints);
        checkBoxes_.at(index)->setChecked(options.checks.has(box.check));
        layout->addWidget(checkBoxes_.at(index));
    }
    layout->addSpacing(fontMetrics().height() / 2);
    auto *label = new QLabel(tr("S&pelling language:"), page);
    label->setObjectName(QStringLiteral("lblSpellingLanguage"));
    spellingLanguageBox_ = new QComboBox(page);
    spellingLanguageBox_->setObjectName(QStringLiteral("cbSpellingLanguage"));
    // Automatic has empty data, which options() stores as an empty spelling language.
    spellingLanguageBox_->addItem(tr("Automatic"), QString());
    QStringList languages = installedSpellingLanguages();
    // A language chosen once stays a choice, with or without its dictionary.
    if (!options.spellingLanguage.isEmpty() && !languages.contains(options.spellingLanguage))
        languages.prepend(options.spellingLanguage);
    for (const QString &tag : std::as_const(languages)) {
        const QString name = QLocale(tag).nativeLanguageName();
        // Example: the tag "de_DE" is listed as "Deutsch (de_DE)". A tag for which QLocale gives
        // no name is listed as it stands.
        spellingLanguageBox_->addItem(name.isEmpty() ? tag : QStringLiteral("%1 (%2)").arg(name, tag), tag);
        // When no tag equals the saved language, Automatic stays chosen, since it was added first.
        if (tag == options.spellingLanguage)
            spellingLanguageBox_->setCurrentIndex(spellingLanguageBox_->count() - 1);
    }
    if (showHints)
        spellingLanguageBox_->setToolTip(tr("Automatic: the language of the custom texts given at export,\r\n"
                                            "else the desktop's language."));
    label->setBuddy(spellingLanguageBox_);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spellingLanguageBox_, 1);
    layout->addLayout(row);
    return page;
}

QLayout *OptionsDialog::charsetRow(QWidget *page, const QString &current, bool showHints)
{
    auto *label = new QLabel(tr("&Display characters:"), page);
    label->setObjectName(QStringLiteral("lblDisplayCharacters"));
    charsetBox_ = new QComboBox(page);
    charsetBox_->setObjectName(QStringLiteral("cbDisplayCharacters"));
    // Only the "Table file..." entry has no data, and onCharsetActivated tells it apart by that.
    charsetBox_->addItem(tr("Western (ISO 8859-1)"), kWestern);
    charsetBox_->addItem(tr("Japanese LCD (HD44780 A00)"), kJapaneseLcd);
    //: the entry of a list that asks for a file
    charsetBox_->addItem(tr("Table file..."));
    // Western and an empty value both leave the first entry chosen. Any other value is taken as a
    // table file's path and shown as an entry; the file is not loaded here.
    if (current == kJapaneseLcd)
        charsetBox_->setCurrentIndex(1);
    else if (!current.isEmpty() && current != kWestern)
        showTableFile(current);
    // The starting entry becomes the one in use, which a cancelled or refused file falls back to.
    charsetIndex_ = charsetBox_->currentIndex();
    if (showHints) {
        charsetBox_->setToolTip(tr("The characters the cutter's display shows for the codes 128 to 255,\r\n"
                                   "in which Tessaro shows and types the menu texts.\r\n"
                                   "The texts themselves do not change."));
    }
    label->setBuddy(charsetBox_);
    charsetError_ = new QLabel(page);
    charsetError_->setObjectName(QStringLiteral("lblDisplayCharactersError"));
    charsetError_->setWordWrap(true);
    // Plain text keeps an error message from being read as markup.
    charsetError_->setTextFormat(Qt::PlainText);
    QPalette palette = charsetError_->palette();
    // The error is drawn in the colour readableOn returns for a dark red against the label's
    // background.
    palette.setColor(QPalette::WindowText,
                     readableOn(QColor(192, 0, 0), palette.color(QPalette::Window)));
    charsetError_->setPalette(palette);
    charsetError_->hide();
    // activated fires only on the user's choice, not on setCurrentIndex, so the calls that restore
    // the entry in use do not come back here.
    connect(charsetBox_, &QComboBox::activated, this, &OptionsDialog::onCharsetActivated);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(charsetBox_, 1);
    auto *block = new QVBoxLayout;
    block->addLayout(row);
    block->addWidget(charsetError_);
    return block;
}

// Example: the list starts as Western, Japanese LCD and "Table file..." (three entries). The first
// file inserts an entry at index 2 and pushes "Table file..." to index 3, and any later file
// reuses index 2. Entries 0 and 1 never move, so a stored charsetIndex_ stays valid.
void OptionsDialog::showTableFile(const QString &path)
{
    // One entry for a file, before "Table file...", named by the file and showing its path.
    if (charsetBox_->count() == kTableFileEntry + 1)
        charsetBox_->insertItem(kTableFileEntry, QString());
    // The entry shows only the file name, such as "lcd.tbl" for "/tables/lcd.tbl", and keeps the
    // full path as its data and its tooltip.
    charsetBox_->setItemText(kTableFileEntry, QFileInfo(path).fileName());
    charsetBox_->setItemData(kTableFileEntry, path);
    charsetBox_->setItemData(kTableFileEntry, path, Qt::ToolTipRole);
    charsetBox_->setCurrentIndex(kTableFileEntry);
}

void OptionsDialog::onCharsetActivated(int index)
{
    // An entry with data is a built-in table or the file already taken, so choosing it needs no
    // file.
    if (!charsetBox_->itemData(index).isNull()) {
        charsetIndex_ = index;
        charsetError_->hide();
        return;
    }
    // "Table file...": the list shows what is in use until a file is taken.
    charsetBox_->setCurrentIndex(charsetIndex_);
    // With no chooser set, or when the chooser returns an empty path, the list simply stays on the
    // entry in use.
    const QString path = chooseTableFile_ ? chooseTableFile_() : QString();
    if (!path.isEmpty())
        takeTableFile(path);
}

bool OptionsDialog::takeTableFile(const QString &path)
{
    // A result without a charset counts as refused, and its error text is shown under the list.
    const DisplayCharset::Loaded loaded = DisplayCharset::fromFile(path);
    if (!loaded.charset) {
        charsetError_->setText(loaded.error);
        charsetError_->show();
        // The list goes back to the entry in use, which may be an earlier table file.
        charsetBox_->setCurrentIndex(charsetIndex_);
        return false;
    }
    charsetError_->hide();
    showTableFile(path);
    // Read after showTableFile, this is always kTableFileEntry.
    charsetIndex_ = charsetBox_->currentIndex();
    return true;
}

void OptionsDialog::onHighlightToggled()
{
    // Recent changes only keeps its tick while it is greyed out.
    recentOnlyBox_->setEnabled(highlightBox_->isChecked());
}

// Fields the dialog does not show keep the values they have in base.
ProgramOptions OptionsDialog::options(ProgramOptions base) const
{
    base.autoUsb = autoUsbBox_->isChecked();
    base.highlightChanges = highlightBox_->isChecked();
    base.recentOnly = recentOnlyBox_->isChecked();
    base.createBackup = createBackupBox_->isChecked();
    base.initNewField = initNewBox_->isChecked();
    base.programLanguage = languageBox_->currentData().toString();
    base.verifyWrite = verifyWriteBox_->isChecked();
    base.manualInBrowser = manualInBrowserBox_->isChecked();
    // Every check from 0 to kTranslationCheckCount − 1 is written, whether ticked or not.
    for (int i = 0; i < kTranslationCheckCount; ++i)
        base.checks.set(static_cast<TranslationCheck>(i), checkBoxes_.at(static_cast<std::size_t>(i))->isChecked());
    base.spellingLanguage = spellingLanguageBox_->currentData().toString();
    // Read from charsetIndex_ rather than the shown entry, so the result is the table in use:
    // "western", "hd44780-a00" or a table file's path.
    base.displayCharacters = charsetBox_->itemData(charsetIndex_).toString();
    return base;
}
