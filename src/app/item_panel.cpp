/*
 * Builds the right-hand panel: a top row with the group label and the web link, then the English,
 * Custom and New memos, each under its label, and a hidden length label, stacked from the top with
 * a stretch below. makeMemo gives all three memos the same green background and fixed text colours
 * and starts them disabled; only the New memo is editable. setCharset sets the font and height of
 * each memo and passes the charset on to the New box, and the constructor calls it last with the
 * western charset so that the memos have a size before any document is shown.
 */
#include "item_panel.h"

#include <initializer_list>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "components/hyper_link.h"
#include "components/readable_colour.h"
#include "document/display_charset.h"
#include "editing/display_font.h"
#include "editing/new_text_edit.h"

namespace {

// readOnly picks the class: a plain QPlainTextEdit for the English and Custom memos, a NewTextEdit
// for the New box, which is what the constructor's cast relies on. Tab moves the focus on instead
// of typing a tab.
QPlainTextEdit *makeMemo(QWidget *parent, const char *name, bool readOnly)
{
    QPlainTextEdit *memo = readOnly ? new QPlainTextEdit(parent) : new NewTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(readOnly);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A long word with no space breaks at the memo's edge instead of running out of sight.
    memo->setWordWrapMode(QTextOption::WrapAnywhere);
    QPalette palette = memo->palette();
    const QColor lightGreen(192, 220, 192);
    // A fixed background comes with fixed text colours, whatever the desktop's palette: black
    // (navy for the New box) and, while disabled, a grey that still reads on the green.
    palette.setColor(QPalette::Base, lightGreen);
    // The disabled state gets the same green, so a memo stays green while disabled, as every memo
    // is at the start.
    palette.setColor(QPalette::Disabled, QPalette::Base, lightGreen);
    palette.setColor(QPalette::Text, readOnly ? QColor(Qt::black) : QColor(0, 0, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    memo->setPalette(palette);
    memo->setEnabled(false);
    return memo;
}

// The pixel size replaces whatever size the charset's font has. With a line spacing of 23 pixels
// the memo is 2 * 23 + 16 = 62 pixels high.
void setMemoFont(QPlainTextEdit *memo, const DisplayCharset &charset)
{
    QFont font = displayFont(charset);
    font.setPixelSize(19);
    memo->setFont(font);
    // Menu texts are short: two lines show the longest, and the panel reads like a form.
    memo->setFixedHeight(2 * memo->fontMetrics().lineSpacing() + 16);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

ItemPanel::ItemPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlRight"));
    auto *right = new QVBoxLayout(this);
    // Everything ends 4 pixels from the panel's right edge, whatever its width.
    right->setContentsMargins(4, 0, 4, 0);
    right->setSpacing(2);
    auto *top = new QHBoxLayout;
    // With an empty argument the label reads "Group : " until a group is shown.
    groupLabel = makeLabel(this, "lblGroup", tr("Group : %1").arg(QString()));
    webLink = new HyperLink(this);
    webLink->setObjectName(QStringLiteral("HyperLink1"));
    webLink->setText(tr("Info on Kalda website"));
    // The desktop's font, a little smaller, and the link's colours as they read on this palette.
    QFont linkFont = webLink->font();
    // Nine tenths of the desktop's size: 10 points become 9.
    linkFont.setPointSizeF(linkFont.pointSizeF() * 0.9);
    linkFont.setUnderline(true);
    webLink->setFont(linkFont);
    // The link is drawn on the panel's window colour, so each of its colours is passed through
    // readableOn against that background.
    const QColor background = palette().color(QPalette::Window);
    webLink->setFontColor(readableOn(QColor(0, 128, 0), background));
    webLink->setLinkColor(readableOn(webLink->linkColor(), background));
    webLink->setFollowedColor(readableOn(webLink->followedColor(), background));
    webLink->setCursor(Qt::PointingHandCursor);
    top->addWidget(groupLabel, 1);
    top->addWidget(webLink, 0, Qt::AlignRight | Qt::AlignTop);
    right->addLayout(top);

    QLabel *englishLabel = makeLabel(this, "lblEnglish", tr("English :"));
    englishEdit = makeMemo(this, "edtEnglish", true);
    QLabel *customLabel = makeLabel(this, "lblCustom", tr("Custom :"));
    customEdit = makeMemo(this, "edtCustom", true);
    newLabel = makeLabel(this, "lblNew", tr("&New :"));
    // The cast holds because readOnly false makes makeMemo create a NewTextEdit.
    newTextEdit = static_cast<NewTextEdit *>(makeMemo(this, "edtNew", false));
    // The & in the label's text makes Alt+N move the keyboard to the New box.
    newLabel->setBuddy(newTextEdit);
    lengthLabel = makeLabel(this, "lblLength", tr("Current length : %1").arg(0));
    lengthLabel->hide();
    // The order of addWidget is the order from top to bottom.
    for (QWidget *widget : std::initializer_list<QWidget *>{englishLabel, englishEdit, customLabel, customEdit,
                                                            newLabel, newTextEdit, lengthLabel})
        right->addWidget(widget);
    right->addStretch(1);
    // Comes last: setCharset needs all three memos made.
    setCharset(DisplayCharset::western());
}

void ItemPanel::setCharset(const DisplayCharset &charset)
{
    // The font is set on all three memos, but only the New box gets the charset itself.
    for (QPlainTextEdit *memo : std::initializer_list<QPlainTextEdit *>{englishEdit, customEdit, newTextEdit})
        setMemoFont(memo, charset);
    newTextEdit->setCharset(charset);
}
