#pragma once

// A word list for spelling tests that does not depend on the dictionaries a machine has: the
// words it is given are misspelt, every other word is right.

#include <QSet>
#include <QStringList>

#include "spelling/spelling_dictionary.h"

class FakeDictionary final : public SpellingDictionary {
public:
    explicit FakeDictionary(QStringList misspelt, QStringList suggested = {})
        : misspelt_(misspelt.begin(), misspelt.end())
        , suggested_(std::move(suggested))
    {
    }
    bool isCorrect(const QString &word) const override { return !misspelt_.contains(word); }
    QString language() const override { return QStringLiteral("xx_XX"); }
    QStringList suggestions(const QString &, int count) const override { return suggested_.mid(0, count); }
    void addToPersonal(const QString &word) override
    {
        misspelt_.remove(word);
        added << word;
    }
    void ignore(const QString &word) override { misspelt_.remove(word); }

    QStringList added;

private:
    QSet<QString> misspelt_;
    QStringList suggested_;
};
