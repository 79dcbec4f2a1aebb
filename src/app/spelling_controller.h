#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>

class DocumentSession;
class NewTextEdit;
class QMenu;
class QSettings;
class SpellChecker;
class SpellingDictionary;
class SpellingHighlighter;
class StatusLine;

// Spelling as one types: the dictionary of the document's language, the misspelt words of the
// New box underlined, and the box's context menu with suggestions, "Add to Dictionary" and
// "Ignore". The language is the one chosen in Options, else the language of the custom texts
// given at export, else the desktop's.
class SpellingController final : public QObject {
    Q_OBJECT

public:
    using DictionaryOpener = std::function<std::unique_ptr<SpellingDictionary>(const QString &language)>;

    // `open` finds the dictionary of a language (the desktop's spelling layer in the program).
    SpellingController(DocumentSession &session, NewTextEdit &newText, StatusLine &status, const QSettings &settings,
                       DictionaryOpener open, QObject *parent = nullptr);
    ~SpellingController() override;

    // The dictionary in use; null when there is none for the language (nothing is checked).
    const SpellChecker *dictionary() const;
    // The language spelling should use now, as a tag ("de", "de_DE").
    QString wantedLanguage() const;
    // The New box's context menu for a point of its viewport (`atCursor`: for the keyboard's
    // menu key, the word at the text cursor); the caller owns it.
    QMenu *createContextMenu(QPoint viewportPosition, bool atCursor);

Q_SIGNALS:
    // Another dictionary, or words added to it: what was checked may read differently now.
    void dictionaryChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateDictionary();
    void wordsChanged();

    DocumentSession &session_;
    NewTextEdit &newText_;
    StatusLine &status_;
    const QSettings &settings_;
    DictionaryOpener open_;
    std::unique_ptr<SpellingDictionary> dictionary_;
    QString openedFor_;  // the language the dictionary was asked for
    bool opened_ = false;
    QSet<QString> toldMissing_;  // languages the status bar said there is no dictionary for
    QPointer<SpellingHighlighter> highlighter_;  // the box's document owns it
};
