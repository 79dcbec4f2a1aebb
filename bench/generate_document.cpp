// Writes a generated custom menu file for timing whole programs on it (scripts/bench-cli):
// generate_document ITEMS DISPLAY-WIDTH OUT.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QString>

#include "document/file_io.h"
#include "generated_document.h"

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate_document ITEMS DISPLAY-WIDTH OUT\n");
        return 64;
    }
    const std::string bytes = GenerateCustomMenuFile(std::atoi(argv[1]), std::atoi(argv[2]));
    const FileResult written = writeFileAtomically(QString::fromLocal8Bit(argv[3]), bytes);
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", written.error.toLocal8Bit().constData());
        return 2;
    }
    return 0;
}
