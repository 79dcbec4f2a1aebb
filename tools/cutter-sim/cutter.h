#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include "command_reader.h"
#include "menu.h"
#include "options.h"

enum class LinkKind { Serial, Usb };
// "serial" or "usb", as the log names the link.
const char *linkName(LinkKind link);

// What the cutter sends back for one command.
struct Reply {
    QByteArray bytes;
    // The link hangs up after this many bytes of the reply; -1 when it does not.
    qsizetype hangUpAfter = -1;
};

struct CutterSettings {
    std::string revision;
    std::string model;
    QString savePath;  // empty: writes are not saved
    Faults faults;
    bool strict = true;
    bool verbose = false;
};

// The cutter behind both links: its menus, the selected language, the faults it is told to
// show, and the protocol violations it has refused. Commands are counted over both links.
class Cutter final : public QObject {
    Q_OBJECT

public:
    Cutter(CutterMenu menu, CutterSettings settings, QObject *parent = nullptr);

    // Carries out a command that came over `link` and gives the reply, if the cutter sends
    // one. An init selects the English language, unless the cutter is lenient.
    std::optional<Reply> answer(Command command, LinkKind link);
    Language selected() const { return selected_; }

    // Refuses bytes that break the protocol: no reply, no effect, logged and counted.
    void refuse(LinkKind link, QByteArrayView bytes, std::string_view why);
    int violations() const { return violations_; }

    // Takes the block lines that followed WRITE_LANGUAGE. on one link, or refuses them.
    void takeWrite(QByteArrayView lines);
    // The block lines of a WRITE_LANGUAGE. that was refused: thrown away.
    void dropWrite(QByteArrayView lines);

    int commandsTaken() const { return commandsTaken_; }

Q_SIGNALS:
    // A write has ended: taken, or refused for any reason.
    void writeFinished(bool taken);

private:
    Reply misbehave(Reply reply, Command command, LinkKind link, int number);
    void logAnswer(Command command, LinkKind link, int number,
                   const std::optional<Reply> &reply) const;
    QByteArray plainReply(Command command) const;
    QByteArray languageReply(int number) const;
    std::string serviceGroups(std::size_t size) const;
    bool faultFrom(const std::optional<int> &from, int number) const;
    QByteArray garbage(qsizetype size);
    void applyWrite(const std::vector<std::string> &texts);
    void refuseWrite(const std::string &why);

    CutterMenu menu_;
    const CutterSettings settings_;
    Language selected_ = Language::English;
    int commandsTaken_ = 0;
    int violations_ = 0;
    bool hungUp_ = false;
    std::mt19937 random_{20240611};
};
