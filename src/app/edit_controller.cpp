#include "edit_controller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QSettings>

#include "command.h"
#include "components/readable_colour.h"
#include "editing/document_model.h"
#include "editing/kanji_keyboard.h"
#include "editing/new_text_edit.h"
#include "editing/tree_filter.h"
#include "item_panel.h"
#include "session/document_session.h"
#include "status_line.h"
#include "tree_controller.h"

EditController::EditController(DocumentSession &session, TreeController &tree, StatusLine &status,
                               QSettings &settings, QWidget *areaParent, QObject *parent)
    : QObject(parent)
    , session_(session)
    , tree_(tree)
    , status_(status)
    , settings_(settings)
    , area_(new QMainWindow(areaParent))
{
    area_->setWindowFlags(Qt::Widget);  // a main window is a window unless told otherwise
    area_->setObjectName(QStringLiteral("pnlRightArea"));
    area_->setDockOptions(QMainWindow::AnimatedDocks);
    panel_ = new ItemPanel(area_);
    area_->setCentralWidget(panel_);
    createActions();

    NewTextEdit *newText = panel_->newTextEdit;
    connect(newText, &QPlainTextEdit::textChanged, this, &EditController::onNewTextChanged);
    connect(newText, &QPlainTextEdit::selectionChanged, this, &EditController::onNewTextChanged);
    connect(newText, &QPlainTextEdit::undoAvailable, this, [this] { onNewTextChanged(); });
    connect(newText, &NewTextEdit::enterPressed, this, &EditController::nextItem);
    connect(newText, &NewTextEdit::focusEntered, this, &EditController::onNewTextEntered);
    connect(newText, &NewTextEdit::focusLeft, this, &EditController::onNewTextLeft);
    connect(newText, &NewTextEdit::characterRefused, this, &EditController::reportRefusedCharacter);
    connect(newText, &NewTextEdit::noRoom, this, &EditController::reportNoRoom);
    connect(newText, &QPlainTextEdit::textChanged, this, [this] { noRoomSaid_ = false; });
    for (QPlainTextEdit *memo : {panel_->englishEdit, panel_->customEdit})
        connect(memo, &QPlainTextEdit::selectionChanged, this, &EditController::updateCopyCommand);
    connect(qApp, &QApplication::focusChanged, this, &EditController::updateCopyCommand);

    connect(&tree_, &TreeController::currentNodeChanged, this, [this](int node) {
        commit();
        showNode(node);
    });
    session_.setPendingEdit([this] { commit(); }, [this] { return hasPendingEdit(); });
    // The panel belongs to the document that goes; nothing of it is committed any more.
    connect(&session_, &DocumentSession::aboutToReplaceDocument, this, [this] { shownNode_ = -1; });
    connect(&session_, &DocumentSession::documentReplaced, this, [this] {
        if (!session_.document().hasRoot())
            showNode(-1);
    });
    connect(&session_, &DocumentSession::modifiedChanged, undoAllAction_, &QAction::setEnabled);
    connect(&session_, &DocumentSession::textsChanged, this, &EditController::onTextsChanged);
    connect(&session_.history(), &QUndoStack::indexChanged, this, &EditController::updateUndoCommands);
    connect(&session_, &DocumentSession::documentReplaced, this, &EditController::updateUndoCommands);
    connect(&session_, &DocumentSession::busyChanged, this, &EditController::onBusyChanged);
    connect(&session_, &DocumentSession::charsetChanged, this, &EditController::onCharsetChanged);
    panel_->setCharset(session_.charset());
}

void EditController::createActions()
{
    undoAction_ = makeAction(this, "EditUndo", tr("&Undo"), tr("Undo|Undo last action"),
                             QKeySequence(Qt::CTRL | Qt::Key_Z), QStringLiteral("undo"));
    redoAction_ = makeAction(this, "EditRedo", tr("&Redo"), tr("Redo|Redo what was undone"),
                             QKeySequence::Redo, QStringLiteral("redo"));
    undoAllAction_ = makeAction(this, "EditUndoAll", tr("Undo &All"), {});
    cutAction_ = makeAction(this, "EditCut", tr("Cu&t"), tr("Cut"),
                            QKeySequence(Qt::CTRL | Qt::Key_X), QStringLiteral("cut"));
    copyAction_ = makeAction(this, "EditCopy", tr("&Copy"), tr("Copy"),
                             QKeySequence(Qt::CTRL | Qt::Key_C), QStringLiteral("copy"));
    pasteAction_ = makeAction(this, "EditPaste", tr("&Paste"), tr("Paste"),
                              QKeySequence(Qt::CTRL | Qt::Key_V), QStringLiteral("paste"));
    kanjiAction_ = makeAction(this, "ViewKanji", tr("&Kanji Keyboard"), {}, {},
                              QStringLiteral("keyboard"));
    kanjiAction_->setCheckable(true);
    for (QAction *action : {undoAction_, redoAction_, undoAllAction_, cutAction_, pasteAction_})
        action->setEnabled(false);
    connect(undoAction_, &QAction::triggered, this, &EditController::undo);
    connect(redoAction_, &QAction::triggered, this, &EditController::redo);
    connect(undoAllAction_, &QAction::triggered, this, &EditController::undoAll);
    connect(cutAction_, &QAction::triggered, this, &EditController::cut);
    connect(copyAction_, &QAction::triggered, this, &EditController::copy);
    connect(pasteAction_, &QAction::triggered, this, &EditController::paste);
    connect(kanjiAction_, &QAction::triggered, this, &EditController::toggleKanjiKeyboard);
}

void EditController::onBusyChanged(bool busy)
{
    if (busy) {
        for (QAction *action : {undoAction_, redoAction_, cutAction_, copyAction_, pasteAction_})
            action->setEnabled(false);
    } else {
        updateUndoCommands();
    }
    // The keyboard types into the document: not while the cutter has it.
    if (kanjiKeyboard_)
        kanjiKeyboard_->setEnabled(!busy);
}

int EditController::selectedNode() const
{
    return tree_.selectedNode();
}

void EditController::selectNode(int node)
{
    tree_.selectNode(node);
}

void EditController::editSelected()
{
    panel_->newTextEdit->setFocus(Qt::ShortcutFocusReason);
    panel_->newTextEdit->selectAll();
}

void EditController::showChangedTexts()
{
    // The memo shows the selected item's text as it is now, so it cannot write the old one back.
    showNode(shownNode_);
    tree_.repaint();
}

void EditController::showNode(int node)
{
    shownNode_ = node;
    noRoomSaid_ = false;
    const DocumentModel &model = session_.model();
    const Document &doc = model.document();
    const int level = model.levelOf(node);
    const MenuItem *item = level == 2 ? doc.itemAt(node) : nullptr;
    const int group = level >= 1 ? doc.groupOf(node) : -1;
    ItemPanel &panel = *panel_;

    showFixedTexts();
    if (item)
        panel.newTextEdit->setMaxLength(item->maxLength());
    panel.newTextEdit->setBytes(item ? item->newText() : std::string_view{});
    panel.newTextEdit->moveCursor(QTextCursor::Start);
    panel.englishEdit->setEnabled(item != nullptr);
    panel.customEdit->setEnabled(item != nullptr);
    // An item without room takes no text; one that holds a text all the same (from a file) can
    // still be emptied, or it could never be written.
    panel.newTextEdit->setEnabled(item != nullptr && (item->maxLength() > 0 || !item->textToSend().empty()));
    panel.newLabel->setText(item ? ItemPanel::tr("&New : (max length : %1)").arg(item->maxLength())
                                 : ItemPanel::tr("&New :"));
    panel.lengthLabel->setVisible(item != nullptr);

    QString facts;
    if (level == 0) {
        facts = QLatin1Char(' ') + tr("%n Groups", nullptr, doc.groupCount());
    } else if (level == 1) {
        facts = QLatin1Char(' ') + tr("Group %1 of %2, %n Items", nullptr, doc.groupAt(node)->itemCount())
                                       .arg(group + 1)
                                       .arg(doc.groupCount());
    } else if (level == 2) {
        facts = QLatin1Char(' ') + tr("Group %1 of %2, Item %3 of %4")
                                       .arg(group + 1)
                                       .arg(doc.groupCount())
                                       .arg(node - doc.groupNode(group))
                                       .arg(doc.itemsInGroup(group));
    }
    if (level >= 0 || node < 0)
        status_.showMessage(facts);
}

void EditController::showFixedTexts()
{
    const DocumentModel &model = session_.model();
    const Document &doc = model.document();
    const int level = model.levelOf(shownNode_);
    const MenuItem *item = level == 2 ? doc.itemAt(shownNode_) : nullptr;
    const int group = level >= 1 ? doc.groupOf(shownNode_) : -1;
    const DisplayCharset &charset = session_.charset();
    panel_->groupLabel->setText(ItemPanel::tr("Group : %1")
                                    .arg(group >= 0 ? charset.toUnicode(doc.groupAt(doc.groupNode(group))->name())
                                                    : QString()));
    panel_->englishEdit->setPlainText(item ? charset.toUnicode(item->englishText()) : QString());
    panel_->customEdit->setPlainText(item ? charset.toUnicode(item->customText()) : QString());
}

void EditController::onCharsetChanged()
{
    // The same texts in the other table: what is typed and not committed stays typed.
    panel_->setCharset(session_.charset());
    showFixedTexts();
    if (kanjiKeyboard_)
        kanjiKeyboard_->setCharset(session_.charset());
}

void EditController::reportRefusedCharacter(char32_t character)
{
    status_.showMessage(QLatin1Char(' ') + tr("%1 is not a character of the display (%2)")
                                               .arg(describeCharacter(character), session_.charset().name()));
    noRoomSaid_ = false;  // the status line says something else now
}

void EditController::reportNoRoom()
{
    if (noRoomSaid_)
        return;
    noRoomSaid_ = true;
    status_.showMessage(QLatin1Char(' ') + tr("No room: this item takes at most %n bytes", nullptr,
                                              std::max(panel_->newTextEdit->maxLength(), 0)));
}

void EditController::showLength()
{
    const NewTextEdit *newText = panel_->newTextEdit;
    QLabel *label = panel_->lengthLabel;
    label->setText(ItemPanel::tr("Current length : %1").arg(newText->length()));
    if (!newText->isTooLong()) {
        label->setPalette(QPalette());  // the panel's colours, whatever the desktop's
        return;
    }
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::WindowText, errorColourOn(palette.color(QPalette::Window)));
    label->setPalette(palette);
}

void EditController::commit()
{
    if (session_.model().levelOf(shownNode_) != 2)
        return;
    const std::string typed = panel_->newTextEdit->bytes();
    const MenuItem &item = *session_.document().itemAt(shownNode_);
    if (typed == item.newText())
        return;
    // A typed text that sends what the item sends already (its custom text typed again, or
    // nothing typed where nothing was) is no change of the document and no step of its history.
    if ((typed.empty() ? item.customText() : std::string_view(typed)) == item.textToSend()) {
        session_.model().updateItem(shownNode_, [&](MenuItem &changed) { changed.setNewText(typed); });
        return;
    }
    const QString english = session_.charset().toUnicode(item.englishText());
    //: the name of a step in Edit > Undo; %1 is the item's English text
    session_.changeTexts(tr("Edit \"%1\"").arg(english), {{shownNode_, typed}});
}

// The New box holds a text for the shown item that is not committed yet and would change it.
bool EditController::hasPendingEdit() const
{
    if (session_.model().levelOf(shownNode_) != 2)
        return false;
    return panel_->newTextEdit->bytes() != session_.document().itemAt(shownNode_)->newText();
}

void EditController::onNewTextChanged()
{
    // A save takes what is typed along, so Save is there as soon as something is typed.
    session_.notePendingEditChanged();
    const NewTextEdit *newText = panel_->newTextEdit;
    updateUndoCommands();
    const bool selection = newText->textCursor().hasSelection();
    cutAction_->setEnabled(selection);
    copyAction_->setEnabled(selection);
    showLength();
}

void EditController::onNewTextEntered()
{
    noRoomSaid_ = false;
    const NewTextEdit *newText = panel_->newTextEdit;
    updateUndoCommands();
    cutAction_->setEnabled(newText->textCursor().hasSelection());
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    pasteAction_->setEnabled(clipboard && clipboard->hasText());
}

void EditController::onNewTextLeft()
{
    commit();
    for (QAction *action : {cutAction_, pasteAction_})
        action->setEnabled(false);
    updateUndoCommands();
}

void EditController::updateCopyCommand()
{
    // Like a standard edit command: with the focus in one of the memos, Copy and Cut follow
    // its selection.
    if (session_.isBusy())
        return;
    QWidget *focus = QApplication::focusWidget();
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(panel_->newTextEdit), panel_->customEdit,
                                 panel_->englishEdit}) {
        if (focus == memo) {
            const bool selection = memo->textCursor().hasSelection();
            copyAction_->setEnabled(selection);
            if (memo == panel_->newTextEdit)
                cutAction_->setEnabled(selection);
            return;
        }
    }
}

void EditController::nextItem()
{
    if (tree_.filter().isActive()) {
        nextShownItem();
        return;
    }
    const Document &doc = session_.document();
    const int node = selectedNode();
    const int level = session_.model().levelOf(node);
    if (level <= 0)
        return;
    if (level == 1 && doc.itemsInGroup(doc.groupOf(node)) == 0)
        return;
    int candidate = node + 1;
    if (candidate < doc.nodeCount() && session_.model().levelOf(candidate) == 1)
        ++candidate;  // the next group's first item, or the group after an empty one
    if (candidate >= doc.nodeCount())
        return;
    selectNode(candidate);
}

void EditController::nextShownItem()
{
    // Enter under a filter: the next item the tree shows, across groups.
    const Document &doc = session_.document();
    const int node = selectedNode();
    if (session_.model().levelOf(node) <= 0)
        return;
    for (int candidate = node + 1; candidate < doc.nodeCount(); ++candidate) {
        if (session_.model().levelOf(candidate) == 2 && tree_.filter().isShown(candidate)) {
            selectNode(candidate);
            return;
        }
    }
}

void EditController::undo()
{
    if (hasPendingEdit() && panel_->newTextEdit->document()->isUndoAvailable()) {
        panel_->newTextEdit->undo();
        return;
    }
    if (refusedWhileBusy(session_, status_))
        return;
    commit();
    showStepOf([this] { session_.history().undo(); });
}

void EditController::redo()
{
    if (refusedWhileBusy(session_, status_))
        return;
    commit();
    showStepOf([this] { session_.history().redo(); });
}

void EditController::showStepOf(const std::function<void()> &walk)
{
    lastChanged_.clear();
    walk();
    showChangedTexts();
    // The item a step of one text changed is shown, so that the user sees what came back.
    if (lastChanged_.size() == 1 && lastChanged_.constFirst() != shownNode_)
        selectNode(lastChanged_.constFirst());
}

void EditController::updateUndoCommands()
{
    if (session_.isBusy())
        return;
    QUndoStack &history = session_.history();
    const bool typing = hasPendingEdit() && panel_->newTextEdit->document()->isUndoAvailable();
    undoAction_->setEnabled(typing || history.canUndo());
    //: Edit > Undo with the name of the step it undoes ("Undo Import de.po")
    undoAction_->setText(typing || !history.canUndo() ? tr("&Undo") : tr("&Undo %1").arg(history.undoText()));
    redoAction_->setEnabled(!typing && history.canRedo());
    //: Edit > Redo with the name of the step it redoes
    redoAction_->setText(history.canRedo() ? tr("&Redo %1").arg(history.redoText()) : tr("&Redo"));
}

void EditController::onTextsChanged(const QList<int> &nodes)
{
    lastChanged_ = nodes;
    // The New box would otherwise write its old text back when the selection moves on.
    if (nodes.contains(shownNode_) && panel_->newTextEdit->bytes() != session_.document().itemAt(shownNode_)->newText())
        showNode(shownNode_);
    tree_.repaint();
}

void EditController::undoAll()
{
    if (refusedWhileBusy(session_, status_) || session_.document().nodeCount() < 3)
        return;
    commit();
    const bool toCustom = session_.loadedInitNew();
    std::vector<TextChange> changes;
    const Document &document = session_.document();
    for (int node = 1; node < document.nodeCount(); ++node) {
        if (const MenuItem *item = document.itemAt(node))
            changes.push_back({node, toCustom ? std::string(item->customText()) : std::string()});
    }
    //: the name of a step in Edit > Undo
    session_.changeAllTexts(tr("Undo All"), std::move(changes));
    // Every item sends its custom text again, the text of its file: nothing is unsaved. The step
    // itself can be undone.
    session_.markSaved();
    showChangedTexts();
}

void EditController::cut()
{
    panel_->newTextEdit->cut();
}

void EditController::copy()
{
    QWidget *active = QApplication::focusWidget();
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(panel_->newTextEdit), panel_->customEdit,
                                 panel_->englishEdit}) {
        if (active == memo) {
            memo->copy();
            return;
        }
    }
}

void EditController::paste()
{
    panel_->newTextEdit->paste();
}

void EditController::toggleKanjiKeyboard()
{
    if (!kanjiKeyboard_) {
        kanjiKeyboard_ = new KanjiKeyboard(settings_, area_);
        kanjiKeyboard_->setCharset(session_.charset());
        area_->addDockWidget(Qt::BottomDockWidgetArea, kanjiKeyboard_);
        kanjiKeyboard_->restorePlace();
        kanjiKeyboard_->setEnabled(!session_.isBusy());
        kanjiKeyboard_->setTarget(panel_->newTextEdit, [this] { nextItem(); });
        connect(kanjiKeyboard_, &KanjiKeyboard::closedByUser, this, [this] { kanjiAction_->setChecked(false); });
    }
    kanjiKeyboard_->setVisible(kanjiAction_->isChecked());
}

void EditController::restoreKanjiKeyboard()
{
    if (kanjiAction_->isChecked() || kanjiKeyboard_)
        toggleKanjiKeyboard();
}

void EditController::restoreSettings(const QSettings &settings)
{
    kanjiAction_->setChecked(settings.value(QStringLiteral("Main/ViewKanji.Checked"), false).toBool());
}

void EditController::storeSettings(QSettings &settings) const
{
    settings.setValue(QStringLiteral("Main/ViewKanji.Checked"), kanjiAction_->isChecked());
}

void EditController::finish()
{
    if (kanjiKeyboard_)
        kanjiKeyboard_->hide();  // the keyboard keeps its state in section Kanji when hidden
}
