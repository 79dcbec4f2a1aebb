// Times a read and a write of the simulator's default languages at 9600 baud over a real
// pseudo-terminal: the wall time against the wire time of the bytes exchanged, and the
// processor time this process used while it waited. The simulated cutter reads, too, no
// faster than the line, so the write's figure is that of a real line.

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "document/document.h"
#include "link/cutter_link.h"

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Figures {
    double wall = 0;
    double cpu = 0;
    qint64 bytes = 0;
};

template <typename Exchange>
Figures Measure(CutterLink &link, Exchange &&exchange)
{
    Figures figures;
    const auto count = QObject::connect(&link, &CutterLink::traffic,
                                        [&](bool, const QByteArray &bytes) { figures.bytes += bytes.size(); });
    QElapsedTimer clock;
    clock.start();
    const double cpu = CpuSeconds();
    const Outcome outcome = exchange();
    if (!outcome.done())
        std::fprintf(stderr, "the exchange failed: %s\n", qPrintable(outcome.reason));
    figures.wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    figures.cpu = CpuSeconds() - cpu;
    QObject::disconnect(count);
    return figures;
}

void Report(const char *what, const Figures &figures, int baud)
{
    const double wire = static_cast<double>(figures.bytes) * 10.0 / baud;
    std::printf("%s at %d baud: %lld bytes, wire time %.2f s, took %.2f s (%.3f x), processor %.3f s (%.1f %% of one core)\n",
                what, baud, static_cast<long long>(figures.bytes), wire, figures.wall, figures.wall / wire,
                figures.cpu, 100.0 * figures.cpu / figures.wall);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int baud = 9600;
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("tty"));
    QProcess simulator;
    simulator.start(QStringLiteral(TESSARO_BIN_DIR "/cutter-sim"),
                    {QStringLiteral("--baud"), QString::number(baud), QStringLiteral("--paced-reading"),
                     QStringLiteral("--link"), device});
    if (!simulator.waitForReadyRead(10000))
        return 1;

    CutterLink link;
    SerialSettings serial;
    serial.port = device;
    serial.baudRate = baud;
    serial.flow = FlowPreset::None;
    link.setSerialSettings(serial);

    QByteArray text;
    const Figures read = Measure(link, [&] { return link.read(text); });
    Report("read", read, baud);
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document)
        return 1;
    // The cutter takes the block when the link closes, so the read-back needs no settle time
    // here: the figure is the wire time of the write and the read-back.
    link.setVerifyDelay(0);
    const Figures write = Measure(link, [&] { return link.write(*built.document); });
    Report("write and verify", write, baud);
    simulator.terminate();
    simulator.waitForFinished();
    return 0;
}
