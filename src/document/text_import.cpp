#include "text_import.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_set>

#include <QList>
#include <QStringList>

#include "po.h"
#include "xliff.h"

namespace {

bool looksLikeXml(const QByteArray &data)
{
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return i < data.size() && data[i] == '<';
}

QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

std::string codePoint(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// The unit's translation as the item's bytes, or why it cannot be one.
std::optional<RefusedUnit> checkText(const ExchangeUnit &unit, const MenuItem &item, std::string &bytes)
{
    const auto refuse = [&](Refusal reason, std::string detail) {
        return RefusedUnit{unit.id, unit.line, reason, std::move(detail)};
    };
    for (const char32_t c : unit.target.toUcs4()) {
        if (c < 0x20 || c > 0xFF)
            return refuse(Refusal::NotLatin, codePoint(c));
    }
    bytes = unit.target.toLatin1().toStdString();
    if (bytes.find('>') != std::string::npos)
        return refuse(Refusal::Separator, quotedText(utf8(unit.target)));
    if (bytes.size() > static_cast<std::size_t>(std::max(item.maxLength(), 0)))
        return refuse(Refusal::TooLong, std::to_string(bytes.size()) + " bytes, at most " +
                                            std::to_string(std::max(item.maxLength(), 0)));
    return std::nullopt;
}

const char *refusalPhrase(Refusal reason)
{
    switch (reason) {
    case Refusal::UnknownId: return "with an id no item has";
    case Refusal::GivenTwice: return "given twice";
    case Refusal::OtherRevision: return "of another English text";
    case Refusal::NotTranslated: return "not marked as translated";
    case Refusal::NotLatin: return "with a character outside Latin-1";
    case Refusal::Separator: return "with '>'";
    case Refusal::TooLong: return "too long";
    }
    return "";
}

} // namespace

ImportPlan planImport(const Document &document, const QByteArray &data)
{
    ImportPlan plan;
    if (data.size() > kMaxExchangeFileSize) {
        plan.problem = TextProblem{0, "the file is larger than 64 MiB, far more than any menu needs"};
        return plan;
    }
    plan.isXliff = looksLikeXml(data);
    ParsedExchangeFile file = plan.isXliff ? parseXliff(data) : parsePo(data);
    if (file.problem) {
        plan.problem = std::move(file.problem);
        return plan;
    }
    std::unordered_set<int> seen;
    for (const ExchangeUnit &unit : file.units) {
        const auto refuse = [&](Refusal reason, std::string detail = {}) {
            plan.refused.push_back({unit.id, unit.line, reason, std::move(detail)});
        };
        const auto node = nodeOfUnitId(document, unit.id);
        if (!node) {
            refuse(Refusal::UnknownId);
            continue;
        }
        if (!seen.insert(*node).second) {
            refuse(Refusal::GivenTwice);
            continue;
        }
        const MenuItem &item = *document.itemAt(*node);
        const std::string_view english = item.englishText();
        if (unit.source != latin1(english)) {
            refuse(Refusal::OtherRevision, "the file has " + quotedText(utf8(unit.source)));
            continue;
        }
        if (unit.target.isEmpty())
            continue;
        if (unit.target == latin1(item.textToSend())) {
            ++plan.unchanged;
            continue;
        }
        if (unit.markedUntranslated) {
            refuse(Refusal::NotTranslated);
            continue;
        }
        std::string bytes;
        if (auto refused = checkText(unit, item, bytes)) {
            plan.refused.push_back(std::move(*refused));
            continue;
        }
        plan.accepted.push_back({*node, std::move(bytes)});
    }
    return plan;
}

QString importSummary(const ImportPlan &plan)
{
    const auto count = [](std::size_t n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    QString summary = count(plan.accepted.size(), "text imported", "texts imported");
    if (plan.refused.empty())
        return summary + QLatin1Char('.');
    std::map<Refusal, std::size_t> reasons;
    for (const RefusedUnit &each : plan.refused)
        ++reasons[each.reason];
    QStringList parts;
    for (const auto &[reason, n] : reasons)
        parts << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(refusalPhrase(reason)));
    return summary + QStringLiteral(", %1 refused: ").arg(plan.refused.size()) + parts.join(QStringLiteral(", "));
}

QString describeRefusal(const RefusedUnit &refused)
{
    QString line = QString::fromStdString(refused.id.empty() ? std::string("(no id)") : refused.id) +
                   QStringLiteral(": ") + QLatin1String(refusalPhrase(refused.reason));
    if (!refused.detail.empty())
        line += QStringLiteral(" (%1)").arg(QString::fromStdString(refused.detail));
    return line;
}
