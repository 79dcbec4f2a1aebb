#include "kanji_keyboard.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QSettings>
#include <QWindow>

#include "display_font.h"
#include "new_text_edit.h"

namespace {

constexpr int kKeyWidth = 27;

// Design places of the keys, row by row, as on a typewriter: each row starts further right.
struct Place {
    const char *name;
    int x;
    int y;
    int width;
    int height;
};

std::vector<Place> keyPlaces()
{
    std::vector<Place> places;
    const auto row = [&](std::initializer_list<const char *> names, int x, int y, int width, int height) {
        for (const char *name : names) {
            places.push_back({name, x, y, width, height});
            x += width;
        }
        return x;
    };
    int x = row({"btnACCENT", "btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9",
                 "btn0", "btnMINUS", "btnEQUAL"}, 0, 0, kKeyWidth, 26);
    places.push_back({"btnBACKSPACE", x, 0, 54, 26});
    x = row({"btnBLOCK", "btnQ", "btnW", "btnE", "btnR", "btnT", "btnY", "btnU", "btnI", "btnO", "btnP",
             "btnOPEN", "btnCLOSE"}, 13, 26, kKeyWidth, 27);
    places.push_back({"btnLINE", x, 26, 46, 27});
    places.push_back({"btnCAPS", 0, 53, 53, 26});
    x = row({"btnA", "btnS", "btnD", "btnF", "btnG", "btnH", "btnJ", "btnK", "btnL", "btnDASH", "btnQUOTE"},
            53, 53, 26, 26);
    places.push_back({"btnENTER", x, 53, 66, 26});
    places.push_back({"btnSHIFTL", 0, 79, 67, 26});
    x = row({"btnZ", "btnX", "btnC", "btnV", "btnB", "btnN", "btnM", "btnLESSER", "btnBIGGER", "btnQUESTION"},
            67, 79, 26, 26);
    places.push_back({"btnSHIFTR", x, 79, 78, 26});
    places.push_back({"btnSPACE", 120, 105, 169, 26});
    return places;
}

QFont controlFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

} // namespace

KanjiKeyboard::KanjiKeyboard(QSettings &settings, QWidget *parent)
    : QDockWidget(tr("Kanji Keyboard"), parent)
    , settings_(settings)
    , keysPanel_(new QWidget(this))
{
    setObjectName(QStringLiteral("KanjiDlg"));
    keysPanel_->setObjectName(QStringLiteral("pnlKeys"));
    setWidget(keysPanel_);
    // Clicking a key must not take the focus from the New box it types into: nothing here
    // accepts the focus, and floating, the panel is a window that is never activated.
    setFocusPolicy(Qt::NoFocus);
    keysPanel_->setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(this, &QDockWidget::topLevelChanged, this, &KanjiKeyboard::onFloatingChanged);

    for (std::size_t row = 0; row < table_.size(); ++row) {
        QPushButton *key = makeButton(table_[row].button, {}, 0, 0, 0, 0);
        key->setProperty("row", static_cast<int>(row));
        connect(key, &QPushButton::clicked, this, [this, row] { pressKey(static_cast<int>(row)); });
        keys_[row] = key;
    }
    backspaceKey_ = makeButton("btnBACKSPACE", QStringLiteral("<---"), 0, 0, 0, 0);
    //: a key of the on-screen keyboard, as printed on a keyboard
    enterKey_ = makeButton("btnENTER", tr("Enter"), 0, 0, 0, 0);
    //: a key of the on-screen keyboard: Caps Lock
    capsKey_ = makeButton("btnCAPS", tr("Caps"), 0, 0, 0, 0);
    //: a key of the on-screen keyboard
    leftShiftKey_ = makeButton("btnSHIFTL", tr("Shift"), 0, 0, 0, 0);
    rightShiftKey_ = makeButton("btnSHIFTR", tr("Shift"), 0, 0, 0, 0);
    for (QPushButton *control : {backspaceKey_, enterKey_, capsKey_, leftShiftKey_, rightShiftKey_})
        control->setFont(controlFont());
    keys_[19]->setFont(controlFont());  // the space bar
    kanjiBox_ = new QCheckBox(tr("Kanji"), keysPanel_);
    kanjiBox_->setObjectName(QStringLiteral("cbKanji"));
    kanjiBox_->setFocusPolicy(Qt::NoFocus);
    kanjiBox_->setFont(controlFont());

    connect(backspaceKey_, &QPushButton::clicked, this, &KanjiKeyboard::pressBackspace);
    connect(enterKey_, &QPushButton::clicked, this, &KanjiKeyboard::pressEnter);
    connect(capsKey_, &QPushButton::clicked, this, &KanjiKeyboard::pressCaps);
    connect(leftShiftKey_, &QPushButton::clicked, this, &KanjiKeyboard::pressShift);
    connect(rightShiftKey_, &QPushButton::clicked, this, &KanjiKeyboard::pressShift);
    connect(kanjiBox_, &QCheckBox::clicked, this, &KanjiKeyboard::toggleKanji);

    largeFontAction_ = new QAction(tr("&Large Font"), this);
    largeFontAction_->setObjectName(QStringLiteral("mnuLargeFont"));
    largeFontAction_->setCheckable(true);
    connect(largeFontAction_, &QAction::triggered, this, [this] { applyFontSize(); });
    keysPanel_->setContextMenuPolicy(Qt::ActionsContextMenu);
    keysPanel_->addAction(largeFontAction_);

    applyFontSize();
}

QPushButton *KanjiKeyboard::makeButton(const char *name, const QString &caption, int x, int y, int width,
                                   int height)
{
    auto *button = new QPushButton(caption, keysPanel_);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setGeometry(x, y, width, height);
    return button;
}

void KanjiKeyboard::setTarget(NewTextEdit *memo, std::function<void()> next)
{
    memo_ = memo;
    next_ = std::move(next);
}

void KanjiKeyboard::setCharset(const DisplayCharset &charset)
{
    charset_ = charset;
    applyFontSize();
    updateKeyCaptions();
}

bool KanjiKeyboard::largeFont() const
{
    return largeFontAction_->isChecked();
}

void KanjiKeyboard::layOutKeys()
{
    // The window sizes itself to its keys: at the large font everything grows alike.
    const double scale = largeFont() ? 1.7 : 1.0;
    const auto scaled = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
    for (const Place &place : keyPlaces()) {
        if (auto *button = findChild<QPushButton *>(QLatin1String(place.name)))
            button->setGeometry(scaled(place.x), scaled(place.y), scaled(place.width), scaled(place.height));
    }
    kanjiBox_->setGeometry(scaled(6), scaled(108), scaled(100), scaled(20));
    keysPanel_->setFixedSize(scaled(411), scaled(131));
}

void KanjiKeyboard::applyFontSize()
{
    QFont font = displayFont(charset_);
    font.setPointSize(largeFont() ? 18 : 9);
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        if (row != 19)
            keys_[row]->setFont(font);
    }
    layOutKeys();
}

void KanjiKeyboard::toggleLargeFont()
{
    largeFontAction_->toggle();
    applyFontSize();
}

void KanjiKeyboard::updateKeyCaptions()
{
    const auto bold = [](QPushButton *button, bool on) {
        QFont font = button->font();
        font.setBold(on);
        button->setFont(font);
    };
    bold(leftShiftKey_, state_.shift);
    bold(rightShiftKey_, state_.shift);
    bold(capsKey_, state_.caps);
    state_.kanji = kanjiBox_->isChecked();
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        const int code = state_.codeFor(table_[row]);
        // A code the display shows nothing for has a blank, disabled key.
        const bool shown = charset_.characterOf(static_cast<unsigned char>(code)).has_value();
        keys_[row]->setText(shown ? charset_.toUnicode(keyCaption(code)) : QString());
        keys_[row]->setEnabled(shown);
    }
}

void KanjiKeyboard::pressKey(int row)
{
    state_.kanji = kanjiBox_->isChecked();
    const bool oneShot = state_.shift && !state_.caps;
    const int code = state_.pressKey(table_[static_cast<std::size_t>(row)]);
    if (oneShot)
        updateKeyCaptions();
    if (!memo_)
        return;
    // Like the memo itself, the keyboard refuses ">", which would end a block of the file, and
    // a code the display shows nothing for (its key is disabled); a key past the item's room
    // is refused with the memo's word for it.
    if (code == '>' || !charset_.characterOf(static_cast<unsigned char>(code)))
        return;
    if (memo_->room(0) <= 0) {
        memo_->refuseForRoom();
        return;
    }
    // The key always adds at the end, whatever the memo's caret, and through a cursor as a
    // key press does, so that Undo takes back one key at a time.
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.insertText(charset_.toUnicode(std::string(1, static_cast<char>(code))));
    end.endEditBlock();
    memo_->setTextCursor(end);
    returnFocusToTarget();
}

void KanjiKeyboard::pressShift()
{
    state_.pressShift();
    updateKeyCaptions();
}

void KanjiKeyboard::pressCaps()
{
    state_.pressCaps();
    updateKeyCaptions();
}

void KanjiKeyboard::toggleKanji()
{
    updateKeyCaptions();
}

void KanjiKeyboard::pressBackspace()
{
    if (!memo_)
        return;
    if (memo_->text().isEmpty())
        return;
    // The last character goes, whatever the memo's caret, as one step of Undo.
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.deletePreviousChar();
    end.endEditBlock();
    memo_->setTextCursor(end);
    returnFocusToTarget();
}

void KanjiKeyboard::pressEnter()
{
    if (next_)
        next_();
}

void KanjiKeyboard::showEvent(QShowEvent *event)
{
    if (!restored_) {
        restoreState();
        restored_ = true;
    }
    QDockWidget::showEvent(event);
    applyFontSize();
    updateKeyCaptions();
}

void KanjiKeyboard::hideEvent(QHideEvent *event)
{
    saveState();
    QDockWidget::hideEvent(event);
}

void KanjiKeyboard::closeEvent(QCloseEvent *event)
{
    // Closed, the keyboard is only hidden; the window's View check mark goes off.
    QDockWidget::closeEvent(event);
    Q_EMIT closedByUser();
}

void KanjiKeyboard::changeEvent(QEvent *event)
{
    QDockWidget::changeEvent(event);
    // Where the window system activates a floating panel all the same (Wayland has no way to
    // refuse it), the typing goes back to the New box as soon as it happens.
    if (event->type() == QEvent::ActivationChange && isFloating() && isActiveWindow())
        returnFocusToTarget();
}

void KanjiKeyboard::onFloatingChanged(bool floating)
{
    // The panel's own window exists only while it floats; tell the window system that it is
    // one to click on, never one to type into.
    if (floating && windowHandle())
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

void KanjiKeyboard::returnFocusToTarget()
{
    if (!memo_ || memo_->hasFocus() || !memo_->isVisible())
        return;
    QWidget *window = memo_->window();
    if (!window->isActiveWindow())
        window->activateWindow();
    memo_->setFocus(Qt::OtherFocusReason);
}

void KanjiKeyboard::restoreState()
{
    settings_.beginGroup(QStringLiteral("Kanji"));
    largeFontAction_->setChecked(settings_.value(QStringLiteral("mnuLargeFont.Checked"), false).toBool());
    kanjiBox_->setChecked(settings_.value(QStringLiteral("cbKanji.Checked"), false).toBool());
    state_.caps = settings_.value(QStringLiteral("btnCAPS.Tag"), 0).toInt() != 0;
    state_.shift = state_.caps || settings_.value(QStringLiteral("btnSHIFTL.Tag"), 0).toInt() != 0;
    settings_.endGroup();
}

void KanjiKeyboard::restorePlace()
{
    // Docked or floating, and where: the state of the window area the panel lives in. Shown or
    // not is the View check mark's business.
    if (auto *area = qobject_cast<QMainWindow *>(parentWidget()))
        area->restoreState(settings_.value(QStringLiteral("Kanji/Dock")).toByteArray());
}

void KanjiKeyboard::saveState()
{
    settings_.beginGroup(QStringLiteral("Kanji"));
    if (auto *area = qobject_cast<QMainWindow *>(parentWidget()))
        settings_.setValue(QStringLiteral("Dock"), area->saveState());
    settings_.setValue(QStringLiteral("mnuLargeFont.Checked"), largeFontAction_->isChecked());
    settings_.setValue(QStringLiteral("cbKanji.Checked"), kanjiBox_->isChecked());
    settings_.setValue(QStringLiteral("btnCAPS.Tag"), state_.caps ? 1 : 0);
    settings_.setValue(QStringLiteral("btnSHIFTL.Tag"), state_.shift ? 1 : 0);
    settings_.endGroup();
}
