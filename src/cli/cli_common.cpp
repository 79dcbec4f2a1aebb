#include "cli_common.h"

#include <cstdio>

#include "document/custom_menu_file.h"
#include "document/text_problem.h"

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void printInvalidData(const QString &source, const QByteArray &languageText)
{
    printError(QStringLiteral("Invalid data."));
    const auto problem =
        findTextProblem(std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())));
    if (problem)
        printError(describeTextProblemForTools(source, *problem));
}

Opened openDocument(const QString &path, bool initNewField)
{
    LoadResult loaded = loadCustomFile(path, initNewField);
    if (!loaded.error.isEmpty()) {
        printError(loaded.error);
        return {std::nullopt, FileError};
    }
    if (loaded.invalid || !loaded.document) {
        printError(QStringLiteral("Invalid data."));
        if (loaded.problem)
            printError(describeTextProblemForTools(path, *loaded.problem));
        return {std::nullopt, InvalidData};
    }
    return {std::move(loaded.document), Success};
}
