/*
 * Runs the print command by replacing this process with tessaro-cli-print, with the same arguments
 * after the program's path. If that program cannot be located or started, the reason is printed
 * and FileError is returned.
 */
#include "print_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "cli_common.h"

namespace {

constexpr char kPrintProgram[] = "tessaro-cli-print";

// tessaro-cli-print is found from this program's own folder, never from PATH: installed, in
// the package's libexec folder; in a build, beside tessaro-cli.
std::filesystem::path findPrintProgram(std::error_code &error)
{
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // The bare name is returned with the error still set, so printCommand skips execv and reports
    // this error instead.
    if (error)
        return kPrintProgram;
    const std::filesystem::path installed = folder / TESSARO_LIBEXEC_FROM_BIN / kPrintProgram;
    const std::filesystem::path besides = folder / kPrintProgram;
    // The installed path wins unless it is not executable and the one beside this program is.
    if (::access(installed.c_str(), X_OK) != 0 && ::access(besides.c_str(), X_OK) == 0)
        return besides;
    return installed.lexically_normal();
}

} // namespace

int printCommand(const QStringList &args)
{
    std::error_code error;
    const std::filesystem::path program = findPrintProgram(error);
    std::vector<QByteArray> arguments{QByteArray(program.c_str())};
    for (const QString &arg : args)
        arguments.push_back(QFile::encodeName(arg));
    // These pointers point into the buffers held by `arguments`, so `arguments` must outlive the
    // execv call.
    std::vector<char *> argv;
    for (QByteArray &arg : arguments)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Output still sitting in stdio buffers would be lost once execv replaces the process image.
    std::fflush(stdout);
    std::fflush(stderr);
    if (!error)
        ::execv(program.c_str(), argv.data());
    // execv returns only when it fails, and then leaves the reason in errno.
    const int reason = error ? error.value() : errno;
    printError(QCoreApplication::translate("CliCommands", "Cannot run \"%1\". %2")
                   .arg(QDir::toNativeSeparators(QFile::decodeName(program.c_str())),
                        QString::fromLocal8Bit(std::strerror(reason))));
    return FileError;
}
