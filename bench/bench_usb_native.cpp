// Times a read and a write with its read-back of the simulator's default languages over the
// native USB transport (libusb) against cutter-sim's umockdev device, and how soon Stop ends a
// write the cutter does not take. Run it with LD_PRELOAD=libumockdev-preload.so.0 (make bench
// does).
//
// Over USB the pace is the link's own: a reply is read 128 bytes every 20 ms poll, and each
// reply ends with a quiet poll (the bus itself takes a few milliseconds for all of it). The
// figure is the time taken against that pace for the replies received. Processor time is not reported: under umockdev libusb polls the emulated device
// while it waits, which a real device does not make it do.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include "document/document.h"
#include "link/cutter_link.h"
#include "link/libusb_connection.h"

namespace {

constexpr double kPollSeconds = 0.020;
constexpr double kBytesPerPoll = 128;

struct Figures {
    double wall = 0;
    qint64 received = 0;
    qint64 polls = 0;  // at the link's pace: each reply's polls with data, and its quiet one
    qint64 replyBytes = 0;

    void endReply()
    {
        if (replyBytes > 0)
            polls += static_cast<qint64>(std::ceil(static_cast<double>(replyBytes) / kBytesPerPoll)) + 1;
        replyBytes = 0;
    }
};

template <typename Exchange>
Figures Measure(CutterLink &link, Exchange &&exchange)
{
    Figures figures;
    const auto count = QObject::connect(&link, &CutterLink::traffic, [&](bool sent, const QByteArray &bytes) {
        if (sent) {
            figures.endReply();
        } else {
            figures.received += bytes.size();
            figures.replyBytes += bytes.size();
        }
    });
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = exchange();
    if (!outcome.done())
        std::fprintf(stderr, "the exchange failed: %s\n", qPrintable(outcome.reason));
    figures.wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    figures.endReply();
    QObject::disconnect(count);
    return figures;
}

void Report(const char *what, const Figures &figures)
{
    const double pace = static_cast<double>(figures.polls) * kPollSeconds;
    std::printf("%s over libusb (umockdev): %lld bytes received, at the link's pace %.2f s, took %.2f s (%.3f x)\n",
                what, static_cast<long long>(figures.received), pace, figures.wall, figures.wall / pace);
}

// Starts cutter-sim with its umockdev bed and points this process at the bed; false when the
// bed does not come.
bool StartSimulator(QProcess &simulator, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    simulator.setProcessEnvironment(environment);
    simulator.start(QStringLiteral(TESSARO_BIN_DIR "/cutter-sim"), QStringList{QStringLiteral("--umockdev")} + arguments);
    QByteArray bed;
    while (bed.isEmpty() && simulator.waitForReadyRead(20000)) {
        while (simulator.canReadLine()) {
            const QByteArray line = simulator.readLine().trimmed();
            if (line.startsWith("umockdev "))
                bed = line.mid(9);
        }
    }
    qputenv("UMOCKDEV_DIR", bed);
    return !bed.isEmpty();
}

// Stop while a write waits for a cutter that takes nothing (its time-out is 10 s): from Stop to
// the end of the exchange, over `rounds` exchanges.
void ReportStop(int rounds)
{
    QProcess simulator;
    if (!StartSimulator(simulator, {QStringLiteral("--fault"), QStringLiteral("short-usb-write=1")}))
        return;
    CutterLink link;
    link.setUseUsb(true);
    link.setUsbConnection(std::make_unique<LibusbConnection>(std::nullopt, link.usbWaitHook()));
    double total = 0;
    double most = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer sinceStop;
        QTimer::singleShot(300, &link, [&] {
            sinceStop.start();
            link.stop();
        });
        QByteArray text;
        link.read(text);
        const double ms = static_cast<double>(sinceStop.nsecsElapsed()) / 1e6;
        total += ms;
        most = std::max(most, ms);
    }
    std::printf("Stop during a write the cutter does not take: the exchange ended %.1f ms after it on average, "
                "%.1f ms at most (%d rounds)\n",
                total / rounds, most, rounds);
    simulator.terminate();
    simulator.waitForFinished();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("libumockdev-preload"))) {
        std::fputs("bench_usb_native: run it with LD_PRELOAD=libumockdev-preload.so.0\n", stderr);
        return 64;
    }
    QProcess simulator;
    if (!StartSimulator(simulator, {}))
        return 1;

    CutterLink link;
    link.setUseUsb(true);
    link.setUsbConnection(std::make_unique<LibusbConnection>(std::nullopt, link.usbWaitHook()));
    QByteArray text;
    Report("read", Measure(link, [&] { return link.read(text); }));
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document)
        return 1;
    link.setVerifyDelay(0);
    Report("write and verify", Measure(link, [&] { return link.write(*built.document); }));
    simulator.terminate();
    simulator.waitForFinished();
    ReportStop(10);
    return 0;
}
