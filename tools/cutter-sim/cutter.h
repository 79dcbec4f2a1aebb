#pragma once

#include <optional>
#include <random>
#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include "command_scanner.h"
#include "languages.h"
#include "options.h"

enum class LinkKind { Serial, Usb };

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
    bool verbose = false;
};

// The cutter behind both links: its languages, the selected language, and the faults it is
// told to show. Commands are counted over both links.
class Cutter final : public QObject {
    Q_OBJECT

public:
    Cutter(CutterLanguages languages, CutterSettings settings, QObject *parent = nullptr);

    // Carries out a command that came over `link` and gives the reply, if the cutter sends
    // one.
    std::optional<Reply> answer(Command command, LinkKind link);
    // Takes the block lines that followed WRITE_LANGUAGE. on one link.
    void takeWrite(QByteArrayView lines);

    int commandsTaken() const { return commandsTaken_; }

Q_SIGNALS:
    void writeTaken(bool accepted);

private:
    Reply misbehave(Reply reply, Command command, LinkKind link, int number);
    void logAnswer(Command command, LinkKind link, int number,
                   const std::optional<Reply> &reply) const;
    QByteArray plainReply(Command command) const;
    QByteArray languageReply(int number) const;
    bool faultFrom(const std::optional<int> &from, int number) const;
    QByteArray garbage(qsizetype size);

    CutterLanguages languages_;
    const CutterSettings settings_;
    Language selected_ = Language::English;
    int commandsTaken_ = 0;
    bool hungUp_ = false;
    std::mt19937 random_{20240611};
};
