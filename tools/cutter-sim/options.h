#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

// Ways the cutter can be made to misbehave. Commands are counted from 1 over both links.
struct Faults {
    std::optional<int> silenceFrom;    // no reply from this command on
    std::optional<int> garbageFrom;    // random bytes instead of replies from this command on
    std::optional<int> noPromptFrom;   // replies without ">" from this command on
    std::optional<int> longReplyFrom;  // READ_LANGUAGE. replies over 8192 bytes from here on
    std::optional<int> usbNoCrFrom;    // USB replies without CR from this command on
    // The command halfway through whose reply the link hangs up; 0 for the first READ_LANGUAGE.
    std::optional<int> hangUpAt;
    // The USB command pipe takes nothing more once this command is due.
    std::optional<int> shortUsbWriteFrom;
    // The emulated USB device goes away once this command is due.
    std::optional<int> usbUnplugFrom;
    // The emulated USB device's command endpoint stalls once this command is due.
    std::optional<int> usbHaltFrom;
    // The emulated USB device's interface cannot be claimed: another program has it.
    bool usbClaimBusy = false;
    // When the cutter takes a write, this item (counted from 1 over all groups) keeps its
    // custom text.
    std::optional<int> keepOldItem;
};

struct SimOptions {
    int baud = 9600;
    QString linkPath;
    QString usbSocketPath;
    bool umockdev = false;
    int umockdevCutters = 1;
    bool umockdevAdapter = false;    // a USB-serial adapter beside the cutters
    quint16 umockdevVendor = 0x1209;  // the first cutter's id
    quint16 umockdevProduct = 0xc0de;
    QString languagesPath;  // empty: the built-in languages
    QString savePath;
    std::string revision = "2.04";
    std::string model = "KC-60 Kalda";
    int quietMs = 300;
    int usbSplit = 1;  // parts of each USB reply
    int usbSplitPauseMs = 50;
    bool usbSplitAfterCr = false;
    bool pacedReading = false;
    bool lenient = false;
    bool exitAfterWrite = false;
    bool verbose = false;
    Faults faults;
};

struct ParsedArguments {
    std::optional<SimOptions> options;  // none when help was asked for or on an error
    bool help = false;
    bool version = false;
    QString error;
};

// Reads the command line, without the program's name.
ParsedArguments parseArguments(const QStringList &arguments);

extern const std::string_view kUsage;
