/*
 * Underlines, block by block, each word that wordsToSpellCheck picks and the checker rejects.
 * setChecker redoes the whole document. misspeltWordAt applies the same test at a single position.
 */
#include "spelling_highlighter.h"

SpellingHighlighter::SpellingHighlighter(QTextDocument *document, QColor colour)
    : QSyntaxHighlighter(document)
    , colour_(std::move(colour))
{
}

void SpellingHighlighter::setChecker(const SpellChecker *checker)
{
    checker_ = checker;
    // Blocks were formatted with the old checker, or with none, so all of them are done again.
    rehighlight();
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    if (!checker_)
        return;
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(colour_);
    for (const WordSpan &word : wordsToSpellCheck(text)) {
        if (!checker_->isCorrect(text.sliced(word.start, word.length)))
            setFormat(static_cast<int>(word.start), static_cast<int>(word.length), misspelt);
    }
}

std::optional<WordSpan> misspeltWordAt(QStringView text, qsizetype position, const SpellChecker &checker)
{
    for (const WordSpan &word : wordsToSpellCheck(text)) {
        // With <= a caret just after a word's last character still finds it. The first word
        // holding the position decides, so a correct word there gives nullopt.
        if (position >= word.start && position <= word.start + word.length)
            return checker.isCorrect(text.sliced(word.start, word.length).toString()) ? std::nullopt
                                                                                     : std::optional(word);
    }
    return std::nullopt;
}
