#pragma once

#include <optional>

#include <QColor>
#include <QSyntaxHighlighter>

#include "translation_checks.h"

// Underlines the misspelt words of a text box with a wavy line as they are typed. Only the
// words spelling looks at are asked (wordsToSpellCheck): abbreviations and short words never
// carry the line.
class SpellingHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // `colour` is the line's, chosen against the box's background.
    SpellingHighlighter(QTextDocument *document, QColor colour);

    // Null checks nothing. The checker must outlive its use here.
    void setChecker(const SpellChecker *checker);
    const SpellChecker *checker() const { return checker_; }

protected:
    void highlightBlock(const QString &text) override;

private:
    const SpellChecker *checker_ = nullptr;
    QColor colour_;
};

// The misspelt word that holds `position` (or ends at it) in `text`.
std::optional<WordSpan> misspeltWordAt(QStringView text, qsizetype position, const SpellChecker &checker);
