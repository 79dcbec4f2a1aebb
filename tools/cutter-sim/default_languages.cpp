// The languages a cutter comes with: its English menus and, as the custom language, German.
// The German texts are written here in UTF-8 and sent in the cutter's 8-bit character set,
// where the umlauts have their Latin-1 codes (ä is 228).

#include <array>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

#include "default_languages.h"

namespace {

// One line of the built-in menu, either a group or an item; the rows make the menu by their order
// alone, each group row followed by its item rows.
struct Row {
    int maxLength;  // -1 for a group line
    // For a group row its name; group rows are kept as they are, without going through
    // characterSet.
    std::string_view english;
    // Empty for group rows, where it is not used.
    std::string_view custom;
};

// A maxLength no item can have, so a group row is told apart by this value alone.
constexpr int kGroup = -1;

// The first row must be a group row, since each item row is added to the last group so far. Rows
// with maxLength 0 and empty texts are items without room for text. maxLength counts bytes in the
// cutter's character set, not UTF-8 bytes: "Überschnitt" takes 12 bytes here but 11 once sent,
// within its 12, and "Messerverschleiß" takes 17 here but 16 once sent, just within its 16. The
// last group has no rows after it, so it is a group with no items.
constexpr std::array kRows = {
    Row{kGroup, "Tool", ""},
    Row{16, "Pressure", "Druck"},
    Row{16, "Offset", "Versatz"},
    Row{16, "Blade type", "Messertyp"},
    Row{12, "Overcut", "Überschnitt"},
    Row{16, "Tool test", "Werkzeugtest"},
    Row{16, "Pen mode", "Stiftmodus"},
    Row{16, "Tangential", "Tangential"},
    Row{16, "Blade wear", "Messerverschleiß"},
    Row{12, "Lift height", "Hubhöhe"},
    Row{0, "", ""},

    Row{kGroup, "Media", ""},
    Row{16, "Width", "Breite"},
    Row{16, "Length", "Länge"},
    Row{16, "Sheet", "Blatt"},
    Row{16, "Roll", "Rolle"},
    Row{20, "Load media", "Material einlegen"},
    Row{12, "Edge sensor", "Kantensensor"},
    Row{16, "Media type", "Materialart"},
    Row{16, "Thickness", "Stärke"},
    Row{16, "Pinch rollers", "Andruckrollen"},
    Row{16, "Unload", "Auswerfen"},

    Row{kGroup, "Speed", ""},
    Row{16, "Cut speed", "Schnittgeschw."},
    Row{16, "Move speed", "Fahrgeschw."},
    Row{16, "Acceleration", "Beschleunigung"},
    Row{8, "Slow", "Langsam"},
    Row{8, "Fast", "Schnell"},
    Row{16, "Up speed", "Hebegeschw."},
    Row{16, "Down speed", "Senkgeschw."},
    Row{16, "Corner speed", "Eckgeschw."},
    Row{16, "Pen speed", "Stiftgeschw."},

    Row{kGroup, "Origin", ""},
    Row{16, "Set origin", "Ursprung setzen"},
    Row{16, "Move to origin", "Zum Ursprung"},
    Row{16, "Rotate", "Drehen"},
    Row{16, "Mirror", "Spiegeln"},
    Row{16, "Lower left", "Unten links"},
    Row{16, "Center", "Mitte"},
    Row{16, "Last origin", "Letzter Urspr."},
    Row{0, "", ""},
    Row{16, "Home", "Grundstellung"},

    Row{kGroup, "Interface", ""},
    Row{16, "Baud rate", "Baudrate"},
    Row{16, "Parity", "Parität"},
    Row{16, "Data bits", "Datenbits"},
    Row{16, "Stop bits", "Stoppbits"},
    Row{16, "Handshake", "Handshake"},
    Row{16, "USB", "USB"},
    Row{16, "Command set", "Befehlssatz"},
    Row{16, "Buffer size", "Puffergröße"},
    Row{16, "Timeout", "Zeitlimit"},
    Row{16, "Echo", "Echo"},

    Row{kGroup, "Display", ""},
    Row{16, "Language", "Sprache"},
    Row{16, "Contrast", "Kontrast"},
    Row{16, "Backlight", "Beleuchtung"},
    Row{16, "Units", "Einheiten"},
    Row{8, "Metric", "Metrisch"},
    Row{8, "Inch", "Zoll"},
    Row{16, "Beeper", "Signalton"},
    Row{16, "Show counters", "Zähler zeigen"},
    Row{16, "Menu timeout", "Menüzeit"},
    Row{16, "Start screen", "Startbild"},

    Row{kGroup, "Cut", ""},
    Row{16, "Multi pass", "Mehrfachschnitt"},
    Row{16, "Passes", "Durchgänge"},
    Row{16, "Perforate", "Perforieren"},
    Row{16, "Perf. length", "Perf.-Länge"},
    Row{16, "Perf. gap", "Perf.-Abstand"},
    Row{16, "Kiss cut", "Anschnitt"},
    Row{16, "Through cut", "Durchschnitt"},
    Row{16, "Weed lines", "Entgitterlinien"},
    Row{16, "Weed border", "Entgitterrahmen"},
    Row{16, "Sort vectors", "Vektoren sort."},

    Row{kGroup, "Calibrate", ""},
    Row{16, "Distance X", "Strecke X"},
    Row{16, "Distance Y", "Strecke Y"},
    Row{16, "Skew", "Schräglauf"},
    Row{16, "Blade offset", "Messerversatz"},
    Row{16, "Force table", "Drucktabelle"},
    Row{16, "Sensor level", "Sensorpegel"},
    Row{16, "Camera align", "Kamera ausr."},
    Row{16, "Run test", "Test starten"},
    Row{16, "Save", "Speichern"},
    Row{16, "Restore", "Wiederherst."},

    Row{kGroup, "Registration", ""},
    Row{16, "Marks", "Passermarken"},
    Row{16, "Mark size", "Markengröße"},
    Row{16, "Mark count", "Markenanzahl"},
    Row{16, "Search area", "Suchbereich"},
    Row{16, "Sensor gain", "Sensorverst."},
    Row{16, "Auto detect", "Autom. suchen"},
    Row{16, "Manual", "Manuell"},
    Row{16, "Offset X", "Versatz X"},
    Row{16, "Offset Y", "Versatz Y"},
    Row{16, "Retry", "Wiederholen"},

    Row{kGroup, "Copy", ""},
    Row{16, "Copies", "Kopien"},
    Row{16, "Spacing", "Abstand"},
    Row{16, "Rows", "Reihen"},
    Row{16, "Columns", "Spalten"},
    Row{16, "Repeat last", "Letzte wiederh."},
    Row{16, "Clear buffer", "Puffer löschen"},
    Row{16, "Nesting", "Verschachteln"},
    Row{16, "Start copy", "Kopie starten"},
    Row{16, "Stop copy", "Kopie stoppen"},

    Row{kGroup, "Pen", ""},
    Row{16, "Pen select", "Stiftwahl"},
    Row{16, "Pen force", "Stiftdruck"},
    Row{16, "Pen up", "Stift hoch"},
    Row{16, "Pen down", "Stift runter"},
    Row{16, "Pen delay", "Stiftverzög."},
    Row{16, "Pen offset", "Stiftversatz"},
    Row{16, "Pen lift", "Stifthub"},
    Row{16, "Dot mode", "Punktmodus"},
    Row{16, "Line width", "Linienbreite"},
    Row{16, "Pen test", "Stifttest"},

    Row{kGroup, "Memory", ""},
    Row{16, "Store job", "Auftrag speich."},
    Row{16, "Recall job", "Auftrag laden"},
    Row{16, "Delete job", "Auftrag löschen"},
    Row{16, "Job list", "Auftragsliste"},
    Row{16, "Free memory", "Freier Speicher"},
    Row{16, "Format", "Formatieren"},
    Row{16, "Job name", "Auftragsname"},
    Row{16, "Auto store", "Autom. speich."},
    Row{16, "Protect", "Schützen"},
    Row{16, "Copy job", "Auftrag kop."},

    Row{kGroup, "Network", ""},
    Row{16, "IP address", "IP-Adresse"},
    Row{16, "Subnet mask", "Subnetzmaske"},
    Row{16, "Gateway", "Gateway"},
    Row{16, "DHCP", "DHCP"},
    Row{16, "Host name", "Hostname"},
    Row{16, "Port", "Port"},
    Row{16, "MAC address", "MAC-Adresse"},
    Row{16, "Link status", "Verbindung"},
    Row{16, "Reset network", "Netz zurücks."},
    Row{16, "Apply", "Übernehmen"},

    Row{kGroup, "Sensor", ""},
    Row{16, "Media sensor", "Materialsensor"},
    Row{16, "Front sensor", "Sensor vorne"},
    Row{16, "Rear sensor", "Sensor hinten"},
    Row{16, "Lid sensor", "Deckelsensor"},
    Row{16, "Threshold", "Schwellwert"},
    Row{16, "Sensitivity", "Empfindlichk."},
    Row{16, "Test sensors", "Sensortest"},
    Row{16, "Sensor off", "Sensor aus"},
    Row{16, "Sensor on", "Sensor ein"},
    Row{0, "", ""},

    Row{kGroup, "Power", ""},
    Row{16, "Sleep", "Ruhezustand"},
    Row{16, "Sleep after", "Ruhe nach"},
    Row{16, "Wake on data", "Wecken bei Daten"},
    Row{16, "Fan", "Lüfter"},
    Row{16, "Fan speed", "Lüfterdrehzahl"},
    Row{16, "Eco mode", "Sparmodus"},
    Row{16, "Motor hold", "Motor halten"},
    Row{16, "Power off", "Ausschalten"},
    Row{16, "Auto off", "Autom. aus"},

    Row{kGroup, "Test", ""},
    Row{16, "Cut test", "Schnitttest"},
    Row{16, "Self test", "Selbsttest"},
    Row{20, "Sensor test", "Sensortest"},
    Row{16, "Firmware", "Firmware"},
    Row{16, "Key test", "Tastentest"},
    Row{16, "Display test", "Anzeigetest"},
    Row{16, "Motor test", "Motortest"},
    Row{16, "Square test", "Quadrattest"},
    Row{16, "Circle test", "Kreistest"},
    Row{16, "Demo", "Demo"},

    Row{kGroup, "Service", ""},
    Row{16, "Counters", "Zähler"},
    Row{16, "Reset", "Rücksetzen"},
    Row{16, "Calibrate", "Kalibrieren"},
    Row{16, "Factory set", "Werkseinst."},
    Row{16, "Cut length", "Schnittlänge"},
    Row{16, "Pen distance", "Stiftstrecke"},
    Row{16, "Operating hrs", "Betriebsstd."},
    Row{16, "Error log", "Fehlerprotokoll"},
    Row{16, "Clear log", "Protokoll lösch."},
    Row{16, "Service code", "Servicecode"},

    Row{kGroup, "Security", ""},
    Row{16, "PIN", "PIN"},
    Row{16, "Change PIN", "PIN ändern"},
    Row{16, "Lock panel", "Bedienfeld sper."},
    Row{16, "Unlock panel", "Bedienfeld frei"},
    Row{16, "Lock menus", "Menüs sperren"},
    Row{16, "Admin mode", "Adminmodus"},
    Row{16, "Guest mode", "Gastmodus"},
    Row{16, "Timeout lock", "Zeitsperre"},
    Row{0, "", ""},

    Row{kGroup, "Axis", ""},
    Row{16, "X axis", "X-Achse"},
    Row{16, "Y axis", "Y-Achse"},
    Row{16, "Z axis", "Z-Achse"},
    Row{16, "Step size", "Schrittweite"},
    Row{16, "Jog", "Tippbetrieb"},
    Row{16, "Jog speed", "Tippgeschw."},
    Row{16, "Limits", "Grenzen"},
    Row{16, "Backlash", "Umkehrspiel"},
    Row{16, "Home X", "Referenz X"},
    Row{16, "Home Y", "Referenz Y"},

    Row{kGroup, "Clock", ""},
    Row{16, "Time", "Uhrzeit"},
    Row{16, "Date", "Datum"},
    Row{16, "Time zone", "Zeitzone"},
    Row{16, "Summer time", "Sommerzeit"},
    Row{16, "Date format", "Datumsformat"},
    Row{16, "24 hours", "24 Stunden"},
    Row{16, "12 hours", "12 Stunden"},
    Row{16, "Sync time", "Zeit abgleichen"},
    Row{16, "Alarm", "Wecker"},

    Row{kGroup, "Info", ""},
    Row{16, "Model", "Modell"},
    Row{16, "Serial no.", "Seriennummer"},
    Row{16, "ROM version", "ROM-Version"},
    Row{16, "Boot version", "Boot-Version"},
    Row{16, "Options", "Optionen"},
    Row{16, "Cut area 24\"", "Schnittber. 24\""},
    Row{16, "Build date", "Erstelldatum"},
    Row{16, "Maker", "Hersteller"},
    Row{16, "Support", "Kundendienst"},

    Row{kGroup, "Setup", ""},
    Row{16, "Factory reset", "Werksreset"},
    Row{16, "Save setup", "Einst. speich."},
    Row{16, "Load setup", "Einst. laden"},
    Row{16, "User 1", "Benutzer 1"},
    Row{16, "User 2", "Benutzer 2"},
    Row{16, "User 3", "Benutzer 3"},
    Row{16, "Startup user", "Startbenutzer"},
    Row{16, "Quick menu", "Schnellmenü"},
    Row{16, "Defaults", "Vorgaben"},
    Row{16, "Exit", "Beenden"},

    Row{kGroup, "Empty group", ""},
};

// Decodes the UTF-8 text and encodes it as Latin-1, one byte for each character: "Länge" is 6
// bytes here and 5 after, with ä as 228. Qt puts '?' for a character Latin-1 has no code for. An
// empty view gives an empty string.
std::string characterSet(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .toLatin1()
        .toStdString();
}

} // namespace

// Walks kRows once: a group row opens a new group with no items, and every item row after it, up
// to the next group row, goes into that group with both texts converted to the cutter's character
// set. The result keeps the rows' order, which is the order of the language blocks.
CutterMenu builtInMenu()
{
    CutterMenu menu;
    for (const Row &row : kRows) {
        if (row.maxLength == kGroup) {
            menu.push_back(CutterGroup{std::string(row.english), {}});
            continue;
        }
        menu.back().items.push_back(
            CutterItem{row.maxLength, characterSet(row.english), characterSet(row.custom)});
    }
    return menu;
}
