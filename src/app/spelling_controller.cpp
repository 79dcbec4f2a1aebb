/*
 * Adds spell checking to the new-text box. A highlighter underlines misspelt words using a checker
 * that the controller opens through the DictionaryOpener, and an event filter replaces the box's
 * context menu with one that leads with suggestions, Add and Ignore. The language comes from the
 * options, then the export language setting, then the desktop locale. It is worked out again when
 * the document is replaced, the options change or the box gains focus, but a dictionary is opened
 * again only when the language differs. dictionaryChanged is emitted whenever the checker or its
 * word lists change.
 */
#include "spelling_controller.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QSettings>

#include "components/readable_colour.h"
#include "document/exchange_units.h"
#include "editing/new_text_edit.h"
#include "editing/spelling_highlighter.h"
#include "session/document_session.h"
#include "spelling/spelling_dictionary.h"
#include "status_line.h"

namespace {

// At most this many suggestions are shown; twice as many are requested because some are filtered
// out.
constexpr int kSuggestions = 5;

} // namespace

SpellingController::SpellingController(DocumentSession &session, NewTextEdit &newText, StatusLine &status,
                                       const QSettings &settings, DictionaryOpener open, QObject *parent)
    : QObject(parent)
    , session_(session)
    , newText_(newText)
    , status_(status)
    , settings_(settings)
    , open_(std::move(open))
{
    // The box has a fixed background whatever the desktop's palette: the line reads on it.
    const QColor red = readableOn(QColor(220, 0, 0), newText_.palette().color(QPalette::Base), 3.0);
    // Deleted by the destructor.
    highlighter_ = new SpellingHighlighter(newText_.document(), red);
    newText_.installEventFilter(this);
    // Filtered on both the box and its viewport, since the context menu event can reach either
    // one.
    newText_.viewport()->installEventFilter(this);
    connect(&session_, &DocumentSession::documentReplaced, this, &SpellingController::updateDictionary);
    connect(&session_, &DocumentSession::optionsChanged, this, &SpellingController::updateDictionary);
    // The export may have named the language since.
    connect(&newText_, &NewTextEdit::focusEntered, this, &SpellingController::updateDictionary);
}

SpellingController::~SpellingController()
{
    // The dictionary goes with this controller; the box stays.
    delete highlighter_;
}

const SpellChecker *SpellingController::dictionary() const
{
    // Null until a dictionary has been opened, and when none exists for the language.
    return dictionary_.get();
}

QString SpellingController::wantedLanguage() const
{
    // The chosen spelling language takes precedence; the export language is used only when it is
    // set and is not kUnknownLanguage.
    const QString chosen = session_.options().spellingLanguage;
    if (!chosen.isEmpty())
        return chosen;
    const QString exported = settings_.value(QStringLiteral("Export/Language")).toString().trimmed();
    if (!exported.isEmpty() && exported != kUnknownLanguage)
        return exported;
    // For example, a system locale of de_DE gives "de_DE".
    const QLocale desktop = QLocale::system();
    // The C locale speaks English.
    return desktop.language() == QLocale::C ? QStringLiteral("en_US") : desktop.name();
}

void SpellingController::updateDictionary()
{
    // A dictionary is opened when there is something to check.
    if (!session_.document().hasContent())
        return;
    const QString language = wantedLanguage();
    // opened_ tells "never tried" apart from "tried and got null", so a missing dictionary is not
    // looked for again while the language stays the same.
    if (!opened_ || language != openedFor_) {
        opened_ = true;
        openedFor_ = language;
        // Without an opener there is no dictionary, and the highlighter is left with no checker.
        dictionary_ = open_ ? open_(language) : nullptr;
        highlighter_->setChecker(dictionary_.get());
        Q_EMIT dictionaryChanged();
    }
    // toldMissing_ limits the status message to once per language for the life of this controller.
    if (!dictionary_ && !toldMissing_.contains(language)) {
        toldMissing_.insert(language);
        status_.showMessage(QLatin1Char(' ') +
                            tr("No spelling dictionary for %1: spelling is not checked.").arg(language));
    }
}

void SpellingController::wordsChanged()
{
    // Rehighlighted after Add or Ignore so the underlines reflect the changed word lists.
    highlighter_->rehighlight();
    Q_EMIT dictionaryChanged();
}

bool SpellingController::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event, or a context menu on some other object, goes on unchanged.
    if (event->type() != QEvent::ContextMenu || (watched != &newText_ && watched != newText_.viewport()))
        return QObject::eventFilter(watched, event);
    auto *request = static_cast<QContextMenuEvent *>(event);
    // A keyboard-opened menu works on the word at the text cursor instead of the word under the
    // mouse.
    const bool atCursor = request->reason() != QContextMenuEvent::Mouse;
    // An event on the box itself carries box coordinates; they are mapped into the viewport, so
    // createContextMenu always receives viewport coordinates.
    const QPoint position = watched == &newText_ ? newText_.viewport()->mapFrom(&newText_, request->pos())
                                                 : request->pos();
    QMenu *menu = createContextMenu(position, atCursor);
    // popup returns at once, and the menu frees itself when it closes; returning true keeps the
    // box from opening its own menu as well.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request->globalPos());
    return true;
}

QMenu *SpellingController::createContextMenu(QPoint viewportPosition, bool atCursor)
{
    QMenu *menu = newText_.createStandardContextMenu(viewportPosition);
    menu->setObjectName(QStringLiteral("pumNewText"));
    // When there is no dictionary, or the box cannot be edited, the plain standard menu is shown.
    if (!dictionary_ || newText_.isReadOnly() || !newText_.isEnabled())
        return menu;
    const QString text = newText_.text();
    const int position =
        atCursor ? newText_.textCursor().position() : newText_.cursorForPosition(viewportPosition).position();
    const auto word = misspeltWordAt(text, position, *dictionary_);
    if (!word)
        return menu;
    const QString misspelt = text.sliced(word->start, word->length);
    // The spelling entries go in front of this action; when the menu is empty it is null and they
    // are appended.
    QAction *first = menu->actions().value(0);
    QList<QAction *> entries;
    for (const QString &suggestion : dictionary_->suggestions(misspelt, 2 * kSuggestions)) {
        if (entries.size() == kSuggestions)
            break;
        // Only what the box takes: characters the display has, within the item's length.
        if (!newText_.canReplace(word->start, word->length, suggestion))
            continue;
        // A literal '&' is doubled so that it shows in the item instead of marking a shortcut
        // letter.
        auto *choice = new QAction(QString(suggestion).replace(QLatin1Char('&'), QLatin1String("&&")), menu);
        QFont bold = choice->font();
        bold.setBold(true);
        choice->setFont(bold);
        connect(choice, &QAction::triggered, this, [this, start = word->start, misspelt, suggestion] {
            // The text may have changed since the menu opened; the replacement is made only if the
            // misspelt word is still at the same place.
            if (newText_.text().mid(start, misspelt.size()) == misspelt)
                newText_.replaceRange(start, misspelt.size(), suggestion);
        });
        entries << choice;
    }
    if (entries.isEmpty()) {
        auto *none = new QAction(tr("No Suggestions"), menu);
        none->setEnabled(false);
        entries << none;
    }
    auto *add = new QAction(tr("A&dd to Dictionary"), menu);
    add->setObjectName(QStringLiteral("SpellingAdd"));
    connect(add, &QAction::triggered, this, [this, misspelt] {
        // The word joins the personal list, then the highlighting and listeners are refreshed.
        dictionary_->addToPersonal(misspelt);
        wordsChanged();
    });
    auto *ignore = new QAction(tr("&Ignore"), menu);
    ignore->setObjectName(QStringLiteral("SpellingIgnore"));
    connect(ignore, &QAction::triggered, this, [this, misspelt] {
        dictionary_->ignore(misspelt);
        wordsChanged();
    });
    const auto separator = [menu] {
        auto *line = new QAction(menu);
        line->setSeparator(true);
        return line;
    };
    // The final order is: suggestions (or a disabled "No Suggestions"), a separator, Add, Ignore,
    // a separator, and then the standard entries.
    entries << separator() << add << ignore << separator();
    menu->insertActions(first, entries);
    return menu;
}
