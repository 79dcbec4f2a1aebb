#pragma once

// Answers the window's questions without a person, for the benchmarks that time the window:
// errors go to standard error, every question is declined.

#include <cstdio>

#include "prompter.h"

class SilentPrompter final : public Prompter {
public:
    void applicationError(QWidget *, const QString &text, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    std::optional<ProgramOptions> editOptions(QWidget *, const ProgramOptions &, bool) override { return std::nullopt; }
    std::optional<PortChoice> configurePort(QWidget *, const PortChoice &, const std::function<bool()> &, bool) override { return std::nullopt; }
    Answer message(QWidget *, Kind, const QString &, Buttons) override { return Answer::No; }
    int choose(QWidget *, Kind, const QString &, const QStringList &, int) override { return -1; }
    void showComparison(QWidget *, const QString &, const QStringList &) override {}
    QString openFileName(QWidget *, const FileDialog &) override { return {}; }
    QString saveFileName(QWidget *, const FileDialog &) override { return {}; }
};
