#pragma once

// Answers the window's questions from a script and records what was asked, so GUI tests run
// without a person and without real modal boxes.

#include <deque>

#include <QStringList>

#include "prompter.h"

class FakePrompter final : public Prompter {
public:
    struct Log {
        QStringList errors;    // application error boxes
        QStringList messages;  // "Kind: text" of message dialogs
        QStringList fileDialogs;  // titles
        QList<FileDialog> dialogRequests;
        std::deque<Answer> answers;  // for message dialogs; Ok/Cancel by default
        std::deque<int> choices;     // for questions with answers of their own; Cancel by default
        QList<int> defaultChoices;   // the answer each of those questions gives for Enter
        QStringList comparisons;     // headings and lines of the Compare dialogs shown
        std::deque<QString> paths;   // for file dialogs; empty = cancelled
        std::deque<QString> fieldAnswers;  // for the field of a save dialog
        QStringList fieldsShown;           // each field's label and the value it showed
        QStringList details;   // what the error boxes add
        QStringList messageDetails;  // what message boxes show behind "Show Details..."
        std::optional<ProgramOptions> options;  // what the Options dialog returns
        int optionsShown = 0;
        std::optional<PortChoice> port;  // what the Communication Setup dialog returns
        bool usbOffered = false;         // whether it found a USB cutter
    };

    explicit FakePrompter(Log &log)
        : log_(log)
    {
    }

    void applicationError(QWidget *, const QString &text, const QString &detail = {}) override
    {
        log_.errors << text;
        log_.details << detail;
    }

    Answer message(QWidget *, Kind kind, const QString &text, Buttons buttons) override
    {
        static const char *const kinds[] = {"Error", "Warning", "Information", "Confirm"};
        log_.messages << QStringLiteral("%1: %2").arg(QLatin1String(kinds[static_cast<int>(kind)]), text);
        if (!log_.answers.empty()) {
            const Answer answer = log_.answers.front();
            log_.answers.pop_front();
            return answer;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    int choose(QWidget *, Kind kind, const QString &text, const QStringList &answers, int defaultAnswer) override
    {
        log_.defaultChoices << defaultAnswer;
        static const char *const kinds[] = {"Error", "Warning", "Information", "Confirm"};
        log_.messages << QStringLiteral("%1: %2 [%3]")
                             .arg(QLatin1String(kinds[static_cast<int>(kind)]), text, answers.join(QLatin1Char('|')));
        if (log_.choices.empty())
            return -1;
        const int choice = log_.choices.front();
        log_.choices.pop_front();
        return choice;
    }

    void messageWithDetails(QWidget *parent, Kind kind, const QString &text, const QString &details) override
    {
        message(parent, kind, text, Buttons::Ok);
        log_.messageDetails << details;
    }

    void showComparison(QWidget *, const QString &heading, const QStringList &lines) override
    {
        log_.comparisons << heading << lines;
    }
    QString openFileName(QWidget *, const FileDialog &dialog) override { return nextPath(dialog); }
    QString saveFileName(QWidget *, const FileDialog &dialog) override { return nextPath(dialog); }
    // The field is answered with `fieldAnswers` in turn (its shown value when none is left) and
    // the answer checked as the real dialog does: one that fails is logged and the dialog cancelled.
    QString saveFileNameWithField(QWidget *, const FileDialog &dialog, TextField &field) override
    {
        log_.fieldsShown << field.label + field.value;
        QString answer = field.value;
        if (!log_.fieldAnswers.empty()) {
            answer = log_.fieldAnswers.front();
            log_.fieldAnswers.pop_front();
        }
        if (const QString why = field.check ? field.check(answer) : QString(); !why.isEmpty()) {
            log_.messages << QStringLiteral("Warning: ") + why;
            return {};
        }
        field.value = answer;
        return nextPath(dialog);
    }
    std::optional<PortChoice> configurePort(QWidget *, const PortChoice &, const std::function<bool()> &usbPresent,
                                            bool) override
    {
        log_.usbOffered = usbPresent();
        return log_.port;
    }
    std::optional<ProgramOptions> editOptions(QWidget *, const ProgramOptions &, bool) override
    {
        ++log_.optionsShown;
        return log_.options;
    }

private:
    QString nextPath(const FileDialog &dialog)
    {
        log_.fileDialogs << dialog.title;
        log_.dialogRequests << dialog;
        if (log_.paths.empty())
            return {};
        const QString path = log_.paths.front();
        log_.paths.pop_front();
        return path;
    }

    Log &log_;
};
