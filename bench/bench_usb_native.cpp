// Times a read and a write with its read-back of the simulator's default languages over the
// native USB transport (libusb) against cutter-sim's umockdev device. Run it with
// LD_PRELOAD=libumockdev-preload.so.0 (make bench does).
//
// Over USB the pace is the link's own: a reply is read 128 bytes every 20 ms poll, and each
// reply ends with a quiet poll (the bus itself takes a few milliseconds for all of it). The
// figure is the time taken against that pace for the replies received. Processor time is not reported: under umockdev libusb polls the emulated device
// while it waits, which a real device does not make it do.

#include <cmath>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("libumockdev-preload"))) {
        std::fputs("bench_usb_native: run it with LD_PRELOAD=libumockdev-preload.so.0\n", stderr);
        return 64;
    }
    QProcess simulator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    simulator.setProcessEnvironment(environment);
    simulator.start(QStringLiteral(TESSARO_BIN_DIR "/cutter-sim"), {QStringLiteral("--umockdev")});
    QByteArray bed;
    while (bed.isEmpty() && simulator.waitForReadyRead(20000)) {
        while (simulator.canReadLine()) {
            const QByteArray line = simulator.readLine().trimmed();
            if (line.startsWith("umockdev "))
                bed = line.mid(9);
        }
    }
    if (bed.isEmpty())
        return 1;
    qputenv("UMOCKDEV_DIR", bed);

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
    return 0;
}
