#include "text_import.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <QCoreApplication>
#include <QStringList>

#include "compare.h"
#include "counted_text.h"
#include "po.h"
#include "xliff.h"

namespace {

bool looksLikeXml(const QByteArray &data)
{
    // UTF-16 and UTF-32 are told by their byte-order mark; PO files are never written in them.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF") || data.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return true;
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return i < data.size() && data[i] == '<';
}

QString codePoint(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return QLatin1String(buffer);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The bytes of a translator's text: as the display's table reads it, or else in Unicode's
// composed form, since macOS and some input methods write "a" and a combining diaeresis for
// "ä". Composed only when needed: a table may hold a combining mark or a character that the
// composed form writes otherwise (U+212B, the angstrom sign, is "Å" composed), and such a text
// must come back as the bytes it was exported from. std::nullopt when neither form maps, with
// the composed form's first missing character in `missing`.
std::optional<std::string> menuBytes(const DisplayCharset &charset, const QString &text, char32_t *missing = nullptr)
{
    if (auto bytes = charset.fromUnicode(text))
        return bytes;
    return charset.fromUnicode(text.normalized(QString::NormalizationForm_C), missing);
}

// Why `target` cannot be the item's bytes; std::nullopt when `bytes` now holds them.
std::optional<std::pair<Refusal, QString>> checkText(const QString &target, const MenuItem &item,
                                                     const DisplayCharset &charset, std::string &bytes)
{
    for (const char32_t c : target.toUcs4()) {
        if (c == '\t')
            return std::pair{Refusal::ControlCharacter, QCoreApplication::translate("TextImport", "a tab")};
        if (c == '\n' || c == '\r')
            return std::pair{Refusal::ControlCharacter, QCoreApplication::translate("TextImport", "a line break")};
        if (c < 0x20) {
            return std::pair{Refusal::ControlCharacter,
                             QCoreApplication::translate("TextImport", "the control character %1").arg(codePoint(c))};
        }
    }
    char32_t missing = 0;
    auto converted = menuBytes(charset, target, &missing);
    if (!converted) {
        return std::pair{Refusal::NotLatin,
                         QCoreApplication::translate("TextImport", "%1 is not a character of the display (%2)")
                             .arg(describeCharacter(missing), charset.name())};
    }
    bytes = std::move(*converted);
    if (bytes.find('>') != std::string::npos)
        return std::pair{Refusal::Separator, quoted(target)};
    const auto limit = static_cast<std::size_t>(std::max(item.maxLength(), 0));
    if (bytes.size() > limit) {
        const int size = static_cast<int>(bytes.size());
        return std::pair{Refusal::TooLong,
                         withCount(QCoreApplication::translate("TextImport", "%n bytes, at most %1", nullptr, size), size)
                             .arg(limit)};
    }
    return std::nullopt;
}

// What is wrong with one refused text.
QString refusalPhrase(Refusal reason)
{
    switch (reason) {
    case Refusal::UnknownId: return QCoreApplication::translate("TextImport", "with an id no item has");
    case Refusal::UnknownText: return QCoreApplication::translate("TextImport", "with an English text no item has");
    //: a text of a translator's file that was refused: its English text stands in several items
    case Refusal::Ambiguous: return QCoreApplication::translate("TextImport", "ambiguous");
    case Refusal::GivenTwice: return QCoreApplication::translate("TextImport", "given twice");
    case Refusal::OtherRevision: return QCoreApplication::translate("TextImport", "of another English text");
    case Refusal::Fuzzy: return QCoreApplication::translate("TextImport", "marked fuzzy");
    case Refusal::NotTranslated: return QCoreApplication::translate("TextImport", "not marked as translated");
    case Refusal::UnresolvedEntity:
        return QCoreApplication::translate("TextImport", "with an entity reference the file does not define");
    case Refusal::ControlCharacter:
        return QCoreApplication::translate("TextImport", "with a tab, line break or control character");
    case Refusal::NotLatin: return QCoreApplication::translate("TextImport", "with a character the display lacks");
    case Refusal::Separator: return QCoreApplication::translate("TextImport", "with '>'");
    //: a text of a translator's file that was refused: longer than its item takes
    case Refusal::TooLong: return QCoreApplication::translate("TextImport", "too long");
    }
    return {};
}

// How many texts were refused for `reason`, for the summary: "2 too long"; %n as
// QCoreApplication::translate leaves it.
QString countedRefusal(Refusal reason, int n)
{
    switch (reason) {
    case Refusal::UnknownId: return QCoreApplication::translate("TextImport", "%n with an id no item has", nullptr, n);
    case Refusal::UnknownText:
        return QCoreApplication::translate("TextImport", "%n with an English text no item has", nullptr, n);
    //: how many texts of a translator's file were refused because their English text stands in several items
    case Refusal::Ambiguous: return QCoreApplication::translate("TextImport", "%n ambiguous", nullptr, n);
    case Refusal::GivenTwice: return QCoreApplication::translate("TextImport", "%n given twice", nullptr, n);
    case Refusal::OtherRevision:
        return QCoreApplication::translate("TextImport", "%n of another English text", nullptr, n);
    case Refusal::Fuzzy: return QCoreApplication::translate("TextImport", "%n marked fuzzy", nullptr, n);
    case Refusal::NotTranslated:
        return QCoreApplication::translate("TextImport", "%n not marked as translated", nullptr, n);
    case Refusal::UnresolvedEntity:
        return QCoreApplication::translate("TextImport", "%n with an entity reference the file does not define",
                                           nullptr, n);
    case Refusal::ControlCharacter:
        return QCoreApplication::translate("TextImport", "%n with a tab, line break or control character", nullptr, n);
    case Refusal::NotLatin:
        return QCoreApplication::translate("TextImport", "%n with a character the display lacks", nullptr, n);
    case Refusal::Separator: return QCoreApplication::translate("TextImport", "%n with '>'", nullptr, n);
    //: how many texts of a translator's file were refused because they are longer than their items take
    case Refusal::TooLong: return QCoreApplication::translate("TextImport", "%n too long", nullptr, n);
    }
    return {};
}

// Where each unit of a file goes in the document, found as planImport says. Texts are compared
// as the document's bytes, so that its 20,000 English texts are looked up without a copy.
class UnitMatcher final {
public:
    UnitMatcher(const Document &document, const std::vector<ExchangeUnit> &units, const DisplayCharset &charset)
        : document_(document),
          units_(units),
          nodes_(units.size())
    {
        for (int group = 0; group < document.groupCount(); ++group) {
            const int groupNode = document.groupNode(group);
            groupNames_.push_back(
                charset.toUnicode(document.groupAt(groupNode)->name()).normalized(QString::NormalizationForm_C));
            std::vector<int> texts;
            for (int item = 1; item <= document.itemsInGroup(group); ++item) {
                const auto [found, added] = texts_.try_emplace(document.itemAt(groupNode + item)->englishText(),
                                                               Text{static_cast<int>(texts_.size()), groupNode + item});
                if (!added)
                    ++found->second.count;
                texts.push_back(found->second.number);
            }
            groupTexts_.push_back(std::move(texts));
        }
        // A text with a character the display lacks is no item's.
        sources_.reserve(units.size());
        for (const ExchangeUnit &unit : units)
            sources_.push_back(menuBytes(charset, unit.source));
    }

    // The unit's English text as the bytes of a menu text; none when the display lacks one of
    // its characters.
    const std::optional<std::string> &source(std::size_t unit) const { return sources_[unit]; }

    struct Match {
        std::optional<int> node;
        bool byEnglish = false;
        std::optional<Refusal> refusal;  // UnknownId, UnknownText, Ambiguous or OtherRevision
        int count = 0;                   // how many items hold the text, for Ambiguous
    };

    std::vector<Match> run()
    {
        std::vector<std::vector<std::size_t>> byGroup(groupNames_.size());
        for (std::size_t u = 0; u < units_.size(); ++u) {
            if (const auto group = groupOf(units_[u]))
                byGroup[static_cast<std::size_t>(*group)].push_back(u);
        }
        for (std::size_t group = 0; group < byGroup.size(); ++group)
            alignGroup(static_cast<int>(group), byGroup[group]);
        for (std::size_t u = 0; u < units_.size(); ++u) {
            if (!nodes_[u].node)
                matchAlone(u);
        }
        return std::move(nodes_);
    }

private:
    struct Text {
        int number = 0;     // the same for equal texts, in order of first appearance
        int firstNode = 0;  // the first item that has it
        int count = 1;      // how many items have it
    };

    const Text *textOf(std::size_t unit) const
    {
        if (!sources_[unit])
            return nullptr;
        const auto found = texts_.find(*sources_[unit]);
        return found == texts_.end() ? nullptr : &found->second;
    }

    // The document's group the unit belongs to: the one of its group name (the one its id names
    // when several have that name), else the one its id names.
    std::optional<int> groupOf(const ExchangeUnit &unit) const
    {
        const auto numbers = parseUnitId(unit.id);
        const int byId = numbers && numbers->group <= document_.groupCount() ? numbers->group - 1 : -1;
        if (unit.group.isEmpty())
            return byId >= 0 ? std::optional<int>(byId) : std::nullopt;
        if (byId >= 0 && groupNames_[static_cast<std::size_t>(byId)] == unit.group)
            return byId;
        const auto named = std::find(groupNames_.begin(), groupNames_.end(), unit.group);
        if (named == groupNames_.end())
            return std::nullopt;
        return static_cast<int>(named - groupNames_.begin());
    }

    // The group's units in the file's order against its items, paired by English text.
    void alignGroup(int group, const std::vector<std::size_t> &units)
    {
        if (units.empty())
            return;
        std::vector<int> texts;
        texts.reserve(units.size());
        for (const std::size_t u : units) {
            const Text *text = textOf(u);
            texts.push_back(text ? text->number : -1);
        }
        const int groupNode = document_.groupNode(group);
        for (const auto &[k, item] : alignSequences(texts, groupTexts_[static_cast<std::size_t>(group)])) {
            nodes_[units[k]].node = groupNode + static_cast<int>(item) + 1;
            aligned_.insert(groupNode + static_cast<int>(item) + 1);
        }
    }

    void matchAlone(std::size_t u)
    {
        const ExchangeUnit &unit = units_[u];
        Match &match = nodes_[u];
        if (const auto node = nodeOfUnitId(document_, unit.id)) {
            match.node = node;
            // The item that has this id now took the text of its own English text: this unit's
            // item is gone or renamed.
            if (aligned_.contains(*node) && sources_[u] != document_.itemAt(*node)->englishText())
                match.refusal = Refusal::OtherRevision;
            return;
        }
        const Text *text = textOf(u);
        if (text && text->count == 1) {
            match.node = text->firstNode;
            match.byEnglish = true;
        } else if (text) {
            match.refusal = Refusal::Ambiguous;
            match.count = text->count;
        } else {
            match.refusal = parseUnitId(unit.id) ? Refusal::UnknownId : Refusal::UnknownText;
        }
    }

    const Document &document_;
    const std::vector<ExchangeUnit> &units_;
    std::vector<Match> nodes_;
    std::vector<QString> groupNames_;
    std::vector<std::vector<int>> groupTexts_;  // each item's English text as its number
    std::unordered_map<std::string_view, Text> texts_;  // views of the document's English texts
    std::vector<std::optional<std::string>> sources_;   // each unit's English text as bytes
    std::unordered_set<int> aligned_;  // nodes that a unit of the same English text went to
};

} // namespace

ImportPlan planImport(const Document &document, const QByteArray &data, const DisplayCharset &charset)
{
    ImportPlan plan;
    if (data.size() > kMaxExchangeFileSize) {
        plan.problem = TextProblem{
            0, QCoreApplication::translate("TextImport", "the file is larger than 64 MiB, far more than any menu needs")
                   .toStdString()};
        return plan;
    }
    plan.isXliff = looksLikeXml(data);
    ParsedExchangeFile file = plan.isXliff ? parseXliff(data) : parsePo(data);
    plan.warnings = std::move(file.warnings);
    if (file.displayCharacters &&
        *file.displayCharacters != QString::fromStdString(displayCharactersName(charset)).trimmed()) {
        plan.warnings.push_back(
            {file.displayCharactersLine,
             QCoreApplication::translate("TextImport",
                                         "the file was made for the display characters %1; its texts are read as %2")
                 .arg(quoted(*file.displayCharacters), quoted(charset.name()))
                 .toStdString()});
    }
    if (file.problem) {
        plan.problem = std::move(file.problem);
        return plan;
    }
    if (file.units.empty()) {
        plan.problem =
            TextProblem{0, QCoreApplication::translate("TextImport", "the file holds no text to import").toStdString()};
        return plan;
    }
    // Group names are compared in the composed form; texts are read as menuBytes says.
    for (ExchangeUnit &unit : file.units)
        unit.group = unit.group.normalized(QString::NormalizationForm_C);
plan.units = static_cast<int>(file.units.size());
        UnitMatcher matcher(document, file.units, charset);
    const auto matches = matcher.run();
    const auto groupNameOf = [&](int node) {
        return charset.toUnicode(document.groupAt(document.groupNode(document.groupOf(node)))->name());
    };
    std::unordered_set<int> seen;
    for (std::size_t u = 0; u < file.units.size(); ++u) {
        const ExchangeUnit &unit = file.units[u];
        const auto &match = matches[u];
        if (!unit.exportedText)
            ++plan.withoutExportedText;
        const MenuItem *item = match.node ? document.itemAt(*match.node) : nullptr;
        const auto refuse = [&](Refusal reason, QString detail = {}) {
            RefusedUnit refused{unit.id, unit.line, reason, std::move(detail), unit.group, unit.source};
            if (item) {
                refused.group = groupNameOf(*match.node);
                refused.english = charset.toUnicode(item->englishText());
            }
            plan.refused.push_back(std::move(refused));
        };
        if (match.refusal == Refusal::OtherRevision) {
            refuse(Refusal::OtherRevision,
                   QCoreApplication::translate("TextImport", "the file has %1").arg(quoted(unit.source)));
            continue;
        }
        if (!item) {
            refuse(*match.refusal,
                   match.refusal == Refusal::Ambiguous
                       ? withCount(QCoreApplication::translate("TextImport", "the English text %1 stands in %n items",
                                                               nullptr, match.count),
                                   match.count)
                             .arg(quoted(unit.source))
                       : QString());
            continue;
        }
        if (!seen.insert(*match.node).second) {
            refuse(Refusal::GivenTwice);
            continue;
        }
        if (match.byEnglish)
            ++plan.matchedByEnglish;
        if (matcher.source(u) != item->englishText()) {
            refuse(Refusal::OtherRevision,
                   QCoreApplication::translate("TextImport", "the file has %1").arg(quoted(unit.source)));
            continue;
        }
        if (!unit.unresolvedEntity.isEmpty()) {
            refuse(Refusal::UnresolvedEntity, unit.unresolvedEntity);
            continue;
        }
        const std::optional<std::string> fileText = menuBytes(charset, unit.target);
        if (unit.target.isEmpty() || fileText == item->textToSend()) {
            ++plan.unchanged;
            continue;
        }
        if (unit.mark == UnitMark::Fuzzy) {
            refuse(Refusal::Fuzzy);
            continue;
        }
        if (unit.mark == UnitMark::NeedsWork) {
            //: the state attribute of an XLIFF <target>, as in: state "needs-translation"
            refuse(Refusal::NotTranslated,
                   QCoreApplication::translate("TextImport", "state %1").arg(quoted(unit.state)));
            continue;
        }
        // A text at export that the display's table cannot read comes from a file made for another
        // table (a warning says so): such a unit is taken as from a file without that text.
        const std::optional<std::string> exported =
            unit.exportedText ? menuBytes(charset, *unit.exportedText) : std::nullopt;
        // An item that is not translated (still in English, or a new firmware's item) holds no
        // work that the file could undo.
        if (exported && item->isTranslated()) {
            if (exported != item->textToSend()) {
                if (fileText == exported) {
                    ++plan.unchanged;
                } else {
                    plan.conflicts.push_back({unit.id, unit.line, groupNameOf(*match.node),
                                              charset.toUnicode(item->englishText()),
                                              charset.toUnicode(item->textToSend()), unit.target});
                }
                continue;
            }
        }
        std::string bytes;
        if (auto refused = checkText(unit.target, *item, charset, bytes)) {
            refuse(refused->first, refused->second);
            continue;
        }
        plan.accepted.push_back({*match.node, std::move(bytes)});
    }
    return plan;
}

namespace {

// A sentence with a count: the program's own English has no plural rules, so the sentence for
// one is a text of its own; translations take their forms from %n.
QString counted(const char *one, const char *many, int n)
{
    return n == 1 ? QCoreApplication::translate("TextImport", one)
                  : withCount(QCoreApplication::translate("TextImport", many, nullptr, n), n);
}

// "g1.i2 (Tool: "Offset")": the unit and the item it names.
QString describeUnit(const std::string &id, const QString &group, const QString &english)
{
    const QString name =
        id.empty() ? QCoreApplication::translate("TextImport", "(no id)") : QString::fromStdString(id);
    return group.isEmpty() ? QStringLiteral("%1 (%2)").arg(name, quoted(english))
                           : QStringLiteral("%1 (%2: %3)").arg(name, group, quoted(english));
}

} // namespace

QString importSummary(const ImportPlan &plan)
{
    QStringList sentences;
    if (const int imported = static_cast<int>(plan.accepted.size()); imported > 0)
        sentences << counted(QT_TRANSLATE_NOOP("TextImport", "1 text imported."),
                             QT_TRANSLATE_N_NOOP("TextImport", "%n texts imported."), imported);
    if (plan.unchanged > 0)
        sentences << counted(QT_TRANSLATE_NOOP("TextImport", "1 text unchanged."),
                             QT_TRANSLATE_N_NOOP("TextImport", "%n texts unchanged."), plan.unchanged);
    if (const int conflicts = static_cast<int>(plan.conflicts.size()); conflicts > 0)
        sentences << counted(
            QT_TRANSLATE_NOOP("TextImport", "1 text not imported: changed in the document since the export."),
            QT_TRANSLATE_N_NOOP("TextImport", "%n texts not imported: changed in the document since the export."),
            conflicts);
    if (!plan.refused.empty()) {
        std::map<Refusal, std::size_t> reasons;
        for (const RefusedUnit &each : plan.refused)
            ++reasons[each.reason];
        QStringList parts;
        for (const auto &[reason, n] : reasons)
            parts << withCount(countedRefusal(reason, static_cast<int>(n)), static_cast<int>(n));
        //: %1 lists the reasons: "1 too long, 1 given twice"
        sentences << counted(QT_TRANSLATE_NOOP("TextImport", "1 text refused: %1."),
                             QT_TRANSLATE_N_NOOP("TextImport", "%n texts refused: %1."),
                             static_cast<int>(plan.refused.size()))
                         .arg(parts.join(QStringLiteral(", ")));
    }
    if (plan.matchedByEnglish > 0)
        sentences << counted(
            QT_TRANSLATE_NOOP("TextImport", "1 unit without a usable id was matched by its English text."),
            QT_TRANSLATE_N_NOOP("TextImport", "%n units without a usable id were matched by their English text."),
            plan.matchedByEnglish);
    if (plan.withoutExportedText > 0 && plan.withoutExportedText == plan.units)
        sentences << QCoreApplication::translate("TextImport",
                                                 "The file does not say which texts it was exported with, so changes "
                                                 "made in the document since then could not be checked.");
    else if (plan.withoutExportedText > 0)
        sentences << counted(QT_TRANSLATE_NOOP("TextImport",
                                               "1 unit does not say which text it was exported with, so changes made "
                                               "in the document since then could not be checked for it."),
                             QT_TRANSLATE_N_NOOP("TextImport",
                                               "%n units do not say which text they were exported with, so changes "
                                               "made in the document since then could not be checked for them."),
                             plan.withoutExportedText);
    return sentences.join(QLatin1Char(' '));
}

QString describeConflict(const ConflictingUnit &conflict)
{
    return describeUnit(conflict.id, conflict.group, conflict.english) + QStringLiteral(": ") +
           //: %1 is the item's text in the document, %2 the text of the translator's file
           QCoreApplication::translate("TextImport", "changed in the document since the export (document: %1, file: %2)")
               .arg(quoted(conflict.documentText), quoted(conflict.fileText));
}

QString describeRefusal(const RefusedUnit &refused)
{
    QString line = describeUnit(refused.id, refused.group, refused.english) + QStringLiteral(": ");
    switch (refused.reason) {
    case Refusal::Ambiguous:
        return line + QCoreApplication::translate("TextImport", "ambiguous: %1").arg(refused.detail);
    case Refusal::ControlCharacter:
        return line +
               QCoreApplication::translate("TextImport", "with %1 (the cutter's texts hold none)").arg(refused.detail);
    case Refusal::NotLatin:
        return line + refused.detail;
    default:
        line += refusalPhrase(refused.reason);
        if (!refused.detail.isEmpty())
            line += QStringLiteral(" (%1)").arg(refused.detail);
        return line;
    }
}
