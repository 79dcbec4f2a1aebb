#include "options_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QCheckBox *makeBox(QWidget *page, const char *name, const QString &caption, const QString &hint,
                   bool showHints, const QRect &place)
{
    auto *box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    if (showHints)
        box->setToolTip(hint);
    box->setGeometry(place);
    return box;
}

void heading(QWidget *page, const char *name, const QString &text, int y)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->move(8, y);
    label->adjustSize();
    auto *line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    const int left = std::max(80, label->x() + label->width() + 6);
    line->setGeometry(left, y + 6, 281 - left, 2);
}

} // namespace

OptionsDialog::OptionsDialog(const ProgramOptions &options, bool showHints, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(313, 214);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(8, 8, 297, 161);
    auto *common = new QWidget;
    common->setObjectName(QStringLiteral("tsCommon"));
    auto *save = new QWidget;
    save->setObjectName(QStringLiteral("tsSave"));
    pages->addTab(common, QStringLiteral("&Common"));
    pages->addTab(save, QStringLiteral("&Save"));

    autoUsbBox_ = makeBox(common, "cbAutoUSB", QStringLiteral("&Automatically connect to &USB when available"),
                        QStringLiteral("Detect USB connection and use it when available."), showHints,
                        {16, 16, 260, 17});
    highlightBox_ = makeBox(common, "cbHighLite", QStringLiteral("&Highlite modified items"),
                         QStringLiteral("Highlite customized items on the Items-list in the left panel."),
                         showHints, {16, 40, 241, 17});
    recentOnlyBox_ = makeBox(common, "cbRecentOnly", QStringLiteral("Recent changes only"),
                           QStringLiteral("Only highlite changes made in the most recent session."),
                           showHints, {48, 64, 209, 17});
    verifyWriteBox_ = makeBox(common, "verifyWriteBox", QStringLiteral("&Verify after writing"),
                              QStringLiteral("After writing to the cutter, read the custom language back\r\n"
                                             "and compare it with what was written."),
                              showHints, {16, 88, 241, 17});
    heading(save, "Label1", QStringLiteral("Save options"), 8);
    // The backup never replaces an older one, so the hint says what the program does.
    createBackupBox_ = makeBox(save, "cbCreateBackup", QStringLiteral("Always create &backup copy (.bak)"),
                             QStringLiteral("Copies the previous version as a backup copy\r\n"
                                            "when you save over a file. An existing backup\r\n"
                                            "copy is kept."),
                             showHints, {16, 32, 241, 17});
    heading(save, "Label2", QStringLiteral("Load options"), 64);
    initNewBox_ = makeBox(save, "cbInitNew", QStringLiteral("Initialize &New-field"),
                        QStringLiteral("When loading/reading custom menu language info,\r\n"
                                       "fill in both Custom and New field"),
                        showHints, {16, 88, 241, 17});

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(151, 180, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(231, 180, 75, 25);
    // Where the system's font is wider than the designed one, the dialog widens with its
    // longest caption instead of cutting it off.
    const int extra = std::max(0, autoUsbBox_->sizeHint().width() - autoUsbBox_->width());
    if (extra > 0) {
        setFixedSize(313 + extra, 214);
        pages->resize(297 + extra, 161);
        autoUsbBox_->resize(autoUsbBox_->sizeHint().width(), 17);
        ok->move(ok->x() + extra, ok->y());
        cancel->move(cancel->x() + extra, cancel->y());
    }
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(highlightBox_, &QCheckBox::toggled, this, &OptionsDialog::onHighlightToggled);

    autoUsbBox_->setChecked(options.autoUsb);
    highlightBox_->setChecked(options.highlightChanges);
    recentOnlyBox_->setChecked(options.recentOnly);
    createBackupBox_->setChecked(options.createBackup);
    initNewBox_->setChecked(options.initNewField);
    verifyWriteBox_->setChecked(options.verifyWrite);
    onHighlightToggled();
}

void OptionsDialog::onHighlightToggled()
{
    // Recent changes only keeps its tick while it is greyed out.
    recentOnlyBox_->setEnabled(highlightBox_->isChecked());
}

ProgramOptions OptionsDialog::options(ProgramOptions base) const
{
    base.autoUsb = autoUsbBox_->isChecked();
    base.highlightChanges = highlightBox_->isChecked();
    base.recentOnly = recentOnlyBox_->isChecked();
    base.createBackup = createBackupBox_->isChecked();
    base.initNewField = initNewBox_->isChecked();
    base.verifyWrite = verifyWriteBox_->isChecked();
    return base;
}
