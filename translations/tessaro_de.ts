<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 The Tessaro developers. All rights reserved.</source>
        <translation>Copyright © 2026 Die Tessaro-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CheckController</name>
    <message>
        <source>Inconsistent</source>
        <translation>Uneinheitlich</translation>
    </message>
    <message>
        <source>Same as English</source>
        <extracomment>a check: the text is still its English text</extracomment>
        <translation>Wie im Englischen</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Capitals</source>
        <extracomment>a check: all capitals in the English and not in the text, or the other way round</extracomment>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Ignored: %1</source>
        <translation>Ignoriert: %1</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the list of findings: the group and the item</extracomment>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>C&amp;heck Translations</source>
        <translation>Übersetzungen &amp;prüfen</translation>
    </message>
    <message>
        <source>Check Translations|List what the translation checks find in the texts</source>
        <translation>Übersetzungen prüfen|Auflisten, was die Übersetzungsprüfung in den Texten findet</translation>
    </message>
    <message>
        <source>&amp;Go to Item</source>
        <translation>&amp;Zum Eintrag wechseln</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Ignore</source>
        <translation>&amp;Nicht ignorieren</translation>
    </message>
    <message>
        <source>&amp;Show Ignored</source>
        <translation>Ignorierte &amp;anzeigen</translation>
    </message>
    <message>
        <source>Translation Checks</source>
        <translation>Übersetzungsprüfung</translation>
    </message>
    <message>
        <source>Close the list of findings</source>
        <translation>Liste der Befunde schließen</translation>
    </message>
    <message>
        <source>Show i&amp;gnored</source>
        <translation>Ignorierte an&amp;zeigen</translation>
    </message>
    <message>
        <source>Findings: %1, ignored: %2</source>
        <translation>Befunde: %1, ignoriert: %2</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Befunde: %1</translation>
    </message>
    <message>
        <source>Too long</source>
        <extracomment>a check: the text is longer than its item allows</extracomment>
        <translation>Zu lang</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file</source>
        <translation>der Name ist kein UTF-8, die einzige Kodierung von Dateinamen, die Tessaro annimmt; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>Try &apos;tessaro-cli --help&apos;.</source>
        <translation>Versuchen Sie &apos;tessaro-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli %1 %2</source>
        <translation>Aufruf: tessaro-cli %1 %2</translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation>nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>a value must follow it</source>
        <translation>ein Wert muss folgen</translation>
    </message>
    <message>
        <source>%1 has no such option</source>
        <translation>%1 hat keine solche Option</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nimmt keine Argumente an</translation>
    </message>
    <message>
        <source>one argument too many for %1 %2</source>
        <translation>ein Argument zu viel für %1 %2</translation>
    </message>
    <message>
        <source>Give %1 to write over it in place all the same; stopped during the save, tessaro-cli would leave it damaged.</source>
        <translation>Geben Sie %1 an, um die Datei trotzdem direkt zu überschreiben; wird das Speichern unterbrochen, hinterlässt tessaro-cli sie beschädigt.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Ungültige Daten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR</source>
        <translation>„%1“ ist keine Sprachkennung wie de, fr-CA oder pt-BR</translation>
    </message>
    <message>
        <source>the name must end in .xlf, .xliff, .po or .tmx to say the format</source>
        <translation>der Name muss auf .xlf, .xliff, .po oder .tmx enden, um das Format anzugeben</translation>
    </message>
    <message>
        <source>warning: no --language given: %1 names the custom texts&apos; language &quot;%2&quot; (not known)</source>
        <translation>Warnung: kein --language angegeben: %1 nennt als Sprache der benutzerdefinierten Texte „%2“ (nicht bekannt)</translation>
    </message>
    <message>
        <source>Nothing imported; %1 is not written.</source>
        <translation>Nichts importiert; %1 wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb alone: the USB device chosen in the window, else the driver library when it is
       installed, else the only known cutter connected; --usb-device never uses the library)
</source>
        <translation>Aufruf: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
        tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:   --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 sind /dev/ttyS0..3)
        --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
        (--usb allein: das im Fenster gewählte USB-Gerät, sonst die Treiberbibliothek, wenn sie
        installiert ist, sonst der einzige angeschlossene bekannte Schneideplotter; --usb-device
        verwendet nie die Bibliothek)
</translation>
    </message>
    <message>
        <source>one argument too many for %1 LINK %2</source>
        <translation>ein Argument zu viel für %1 LINK %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number</source>
        <translation>„%1“ ist keine positive Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not none, hardware or xonxoff</source>
        <translation>„%1“ ist weder none noch hardware noch xonxoff</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of milliseconds, 0 or more</source>
        <translation>„%1“ ist keine Anzahl Millisekunden (0 oder mehr)</translation>
    </message>
    <message>
        <source>LINK is missing (--port DEVICE or --usb)</source>
        <translation>LINK fehlt (--port DEVICE oder --usb)</translation>
    </message>
    <message>
        <source>only one link may be given, and --usb is given too</source>
        <translation>nur eine Verbindung darf angegeben werden, und --usb ist ebenfalls angegeben</translation>
    </message>
    <message>
        <source>--usb-driver and --usb-device exclude each other: the driver library cannot be told which device to use.</source>
        <translation>--usb-driver und --usb-device schließen einander aus: Der Treiberbibliothek lässt sich nicht sagen, welches Gerät sie verwenden soll.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The exchange was stopped.</source>
        <translation>Der Datenaustausch wurde angehalten.</translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>Das Lesen aus dem Schneideplotter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>the cutter&apos;s answer</source>
        <extracomment>where a language text that is not valid came from, in place of a file&apos;s name</extracomment>
        <translation>die Antwort des Schneideplotters</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>Das Schreiben in den Schneideplotter ist fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Benutzerdefinierte Sprache geschrieben und überprüft: %n Eintrag.</numerusform>
            <numerusform>Benutzerdefinierte Sprache geschrieben und überprüft: %n Einträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Benutzerdefinierte Sprache geschrieben: %n Eintrag.</numerusform>
            <numerusform>Benutzerdefinierte Sprache geschrieben: %n Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; for FILE; with several files a line
each, led by &quot;FILE: &quot;, and the status the worst of them.
</source>
        <translation>Gibt &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; für FILE aus; bei mehreren Dateien je eine
Zeile, mit &quot;FILE: &quot; davor, und der Status ist der schlechteste von ihnen.
</translation>
    </message>
    <message>
        <source>Open FILE and save it to OUT as the editor would, without a backup copy. The new
text of every item starts as its custom text; with --no-init-new it starts empty.
With --in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Öffnet FILE und speichert es wie der Editor als OUT, ohne Sicherungskopie. Der neue
Text jedes Eintrags beginnt als sein benutzerdefinierter Text; mit --no-init-new beginnt er leer.
Mit --in-place wird ein OUT, dessen Ordner keine neuen Dateien aufnimmt, direkt überschrieben.
</translation>
    </message>
    <message>
        <source>Write the cut file of FILE to OUT: the file that sets the custom language when it is
sent to the cutter. With --in-place, an OUT whose folder takes no new files is
written over in place.
</source>
        <translation>Schreibt die Schneidedatei von FILE als OUT: die Datei, die die benutzerdefinierte Sprache setzt,
wenn sie an den Schneideplotter gesendet wird. Mit --in-place wird ein OUT, dessen Ordner keine
neuen Dateien aufnimmt, direkt überschrieben.
</translation>
    </message>
    <message>
        <source>Take the translations of SOURCE over into FILE and save the result to OUT. With
--in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Übernimmt die Übersetzungen aus SOURCE in FILE und speichert das Ergebnis als OUT. Mit
--in-place wird ein OUT, dessen Ordner keine neuen Dateien aufnimmt, direkt überschrieben.
</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Beim Übersetzen der Daten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Übersetzung abgeschlossen.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>Es wurde kein zu übersetzender Text gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n Text gefunden und übersetzt.</numerusform>
            <numerusform>%n Texte gefunden und übersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>a command must be given</source>
        <translation>ein Befehl muss angegeben werden</translation>
    </message>
    <message>
        <source>no such option</source>
        <translation>keine solche Option</translation>
    </message>
    <message>
        <source>no such command</source>
        <translation>kein solcher Befehl</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht ausgeführt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. The printout could not be made.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden. Der Ausdruck konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>--pdf OUT.pdf is missing</source>
        <translation>--pdf OUT.pdf fehlt</translation>
    </message>
    <message>
        <source>one argument too many for print FILE --pdf OUT.pdf</source>
        <translation>ein Argument zu viel für print FILE --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>List the USB cutters, whether they can be opened and why not.
</source>
        <translation>Listet die USB-Schneideplotter auf, ob sie sich öffnen lassen und warum nicht.
</translation>
    </message>
    <message>
        <source>Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the
group plugdev.
</source>
        <translation>Gibt eine udev-Regel aus, die das Gerät (4 + 4 Hexziffern, wie in 1209:c0de) der
Gruppe plugdev gibt.
</translation>
    </message>
    <message>
        <source>No USB cutter was found.</source>
        <translation>Es wurde kein USB-Schneideplotter gefunden.</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>kann geöffnet werden</translation>
    </message>
    <message>
        <source>cannot be opened. %1</source>
        <translation>kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Other USB devices (used only when named with --usb-device, or added to the setting &quot;USB cutter IDs&quot;):</source>
        <translation>Andere USB-Geräte (nur verwendet, wenn mit --usb-device angegeben oder zur Einstellung „USB cutter IDs“ hinzugefügt):</translation>
    </message>
    <message>
        <source>not VID:PID (4 + 4 hex digits, as in 1209:c0de)</source>
        <translation>kein VID:PID (4 + 4 Hexziffern, wie in 1209:c0de)</translation>
    </message>
    <message>
        <source>%1 takes western, hd44780-a00 or the name of a table file.</source>
        <translation>%1 nimmt western, hd44780-a00 oder den Namen einer Tabellendatei an.</translation>
    </message>
    <message>
        <source>Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or
.xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in
.tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).
--charset names the display&apos;s characters the texts are written as: western (the
default), hd44780-a00 or a table file.
</source>
        <translation>Schreibt die Einträge von FILE für ein Übersetzungswerkzeug: XLIFF 1.2, wenn OUT auf .xlf
oder .xliff endet, gettext-PO, wenn es auf .po endet, einen TMX-1.4b-Übersetzungsspeicher,
wenn es auf .tmx endet. --language nennt die Sprache der benutzerdefinierten Texte (de, fr-CA,
pt-BR). --charset nennt den Display-Zeichensatz, in dem die Texte geschrieben werden: western
(die Vorgabe), hd44780-a00 oder eine Tabellendatei.
</translation>
    </message>
    <message>
        <source>Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,
2 trouble. --charset names the display&apos;s characters the texts are shown as.
</source>
        <translation>Gibt eine Zeile je Unterschied von OLD zu NEW aus; Status 0 gleich, 1 unterschiedlich,
2 Problem. --charset nennt den Display-Zeichensatz, in dem die Texte angezeigt werden.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no check; the checks are %2</source>
        <translation>„%1“ ist keine Prüfung; die Prüfungen sind %2</translation>
    </message>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>Gruppe %1, Eintrag %2 (%3)</translation>
    </message>
    <message>
        <source>spelling needs --language to say the dictionary</source>
        <translation>spelling braucht --language, um das Wörterbuch anzugeben</translation>
    </message>
    <message>
        <source>no spelling dictionary for &quot;%1&quot; is installed</source>
        <translation>für „%1“ ist kein Rechtschreibwörterbuch installiert</translation>
    </message>
    <message>
        <source>Write the printout of the item list of FILE to OUT as a PDF.
--charset names the display&apos;s characters the texts are printed as.
</source>
        <translation>Schreibt den Ausdruck der Eintragsliste von FILE als PDF-Datei OUT.
--charset nennt den Display-Zeichensatz, in dem die Texte gedruckt werden.
</translation>
    </message>
    <message>
        <source>Take the translations of IN (XLIFF or PO) into the items of FILE and save the result
to OUT. An item changed in FILE since IN was exported keeps its text; where IN has
another one, that text is not taken and is listed as a conflict. Status 0: all
taken; 1: the refused and conflicting texts are listed and OUT holds the rest;
2: IN cannot be read or holds no unit, and OUT is not written. With --in-place, an OUT
whose folder takes no new files is written over in place. --charset names the
display&apos;s characters the texts are read as: western (the default), hd44780-a00 or a
table file.
</source>
        <translation>Übernimmt die Übersetzungen aus IN (XLIFF oder PO) in die Einträge von FILE und speichert
das Ergebnis als OUT. Ein Eintrag, der in FILE seit dem Export von IN geändert wurde, behält
seinen Text; hat IN dort einen anderen, wird dieser Text nicht übernommen und als Konflikt
aufgelistet. Status 0: alle übernommen; 1: die abgelehnten und die in Konflikt stehenden
Texte werden aufgelistet, und OUT enthält den Rest; 2: IN kann nicht gelesen werden oder
enthält keine Einheit, und OUT wird nicht geschrieben. Mit --in-place wird ein OUT, dessen
Ordner keine neuen Dateien aufnimmt, direkt überschrieben. --charset nennt den
Display-Zeichensatz, in dem die Texte gelesen werden: western (die Vorgabe), hd44780-a00
oder eine Tabellendatei.
</translation>
    </message>
    <message>
        <source>Check the translations of each FILE and print one line per finding:
FILE:LINE: check: group &quot;Tool&quot;, item 2 (&quot;Offset&quot;): message
LINE is the item&apos;s line in the custom block. The checks: inconsistent (the same English
translated differently), untranslated-same, punctuation, spaces, case, numbers, too-long
(a text longer than its item allows), and spelling, which runs only with --language CODE
(the dictionary of CODE must be installed),
so that a script gets the same findings on every machine. --checks NAME,... runs only the
checks named. --charset names the display&apos;s characters the texts are read as.
Status 0: no finding; 1: findings; 2: a file cannot be read or is no language text, or
there is no dictionary for CODE or no such table.
</source>
        <translation>Prüft die Übersetzungen jeder Datei FILE und gibt eine Zeile je Befund aus:
FILE:LINE: Prüfung: Gruppe &quot;Tool&quot;, Eintrag 2 (&quot;Offset&quot;): Meldung
LINE ist die Zeile des Eintrags im benutzerdefinierten Block. Die Prüfungen: inconsistent
(derselbe englische Text unterschiedlich übersetzt), untranslated-same, punctuation, spaces,
case, numbers, too-long (ein Text, der länger ist, als sein Eintrag zulässt) und spelling,
das nur mit --language CODE läuft (das Wörterbuch für CODE muss installiert sein),
damit ein Skript auf jedem Rechner dieselben Befunde erhält. --checks NAME,... führt nur die
genannten Prüfungen aus. --charset nennt den Display-Zeichensatz, in dem die Texte gelesen
werden.
Status 0: kein Befund; 1: Befunde; 2: eine Datei kann nicht gelesen werden oder ist kein
Sprachtext, oder es gibt kein Wörterbuch für CODE oder keine solche Tabelle.
</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli COMMAND ARGUMENTS

Commands:
  check FILE...                  print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot;; with several
                                 files a line each, led by &quot;FILE: &quot;, the status the worst;
                                 texts too long for their items are listed, status 1
  save FILE OUT [--no-init-new]  open FILE and save it to OUT (no backup)
  cutfile FILE OUT               write the cut file of FILE to OUT
  print FILE --pdf OUT           write the printout of FILE to OUT as a PDF
  translate FILE SOURCE OUT      take the translations of SOURCE over into FILE, save to OUT;
                                 texts too long for their items are listed, not taken: status 1
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 the items of FILE for a translation tool (XLIFF 1.2, PO, or
                                 TMX 1.4b of the translated items),
                                 CODE the custom texts&apos; language (de, pt-BR; default und)
  import FILE IN OUT             take the translations of IN (XLIFF or PO) into FILE, save to
                                 OUT; refused texts are listed; status 0 all taken, 1 some
                                 refused (OUT holds the rest), 2 nothing could be read
  diff OLD NEW                   one line per difference from OLD to NEW; status 0 the same,
                                 1 they differ, 2 trouble
  lint FILE... [--language CODE] [--checks NAME,...]
                                 one line per finding of the translation checks; spelling
                                 only with --language; status 0 none, 1 findings, 2 trouble
  read LINK OUT                  read both languages from the cutter and save them to OUT
  write LINK FILE                write the custom language of FILE to the cutter, then read it
                                 back and compare (--no-verify: do not; --verify-delay MS: wait
                                 MS milliseconds before reading back, default 2000)
      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]
            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
      also: --quiet (no progress on standard error), --transcript FILE (every byte, timed)
  usb-list                       list the USB cutters, whether they can be opened and why not
  usb-rule VID:PID               print a udev rule that gives the device to the group plugdev
  --help                         show this text; COMMAND --help shows the usage of COMMAND
  --version                      show the version

FILE is a custom menu file (.cmf) or any file holding a language text.
export, import, diff, lint and print take --charset TABLE: the display&apos;s characters the
texts are written, read and shown as: western (default), hd44780-a00 or a table file.
An OUT that exists is replaced in one step, never left half written. Where its folder
takes no new files, it could only be written over in place, which a stop during the save
leaves damaged: save, cutfile, translate and import then refuse unless --in-place is given.
Exit status: 0 success, 1 invalid data (or a cutter of another revision, or a cutter that
holds something else than was written), 2 a file that
cannot be read or written, 3 the link could not be opened, timed out, was stopped (Ctrl+C)
or failed, 64 wrong usage (one line says which argument is wrong and why). OUT is written
only when the whole operation succeeds (import: see above). Options may stand anywhere after
the command; after &quot;--&quot; every argument is a file name.
</source>
        <extracomment>the tool&apos;s --help: command names, options and the words in capitals (FILE, OUT, LINK...) stay as they are</extracomment>
        <translation>Aufruf: tessaro-cli COMMAND ARGUMENTS

Befehle:
  check FILE...                  gibt &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; aus; bei mehreren
                                 Dateien je eine Zeile, mit &quot;FILE: &quot; davor, der Status ist der
                                 schlechteste; Texte, die für ihre Einträge zu lang sind, werden
                                 aufgelistet, Status 1
  save FILE OUT [--no-init-new]  öffnet FILE und speichert es als OUT (ohne Sicherungskopie)
  cutfile FILE OUT               schreibt die Schneidedatei von FILE als OUT
  print FILE --pdf OUT           schreibt den Ausdruck von FILE als PDF-Datei OUT
  translate FILE SOURCE OUT      übernimmt die Übersetzungen aus SOURCE in FILE, speichert als
                                 OUT; Texte, die für ihre Einträge zu lang sind, werden
                                 aufgelistet, nicht übernommen: Status 1
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 die Einträge von FILE für ein Übersetzungswerkzeug (XLIFF 1.2,
                                 PO oder TMX 1.4b der übersetzten Einträge),
                                 CODE die Sprache der benutzerdefinierten Texte (de, pt-BR;
                                 Vorgabe &quot;und&quot;)
  import FILE IN OUT             übernimmt die Übersetzungen aus IN (XLIFF oder PO) in FILE,
                                 speichert als OUT; abgelehnte Texte werden aufgelistet;
                                 Status 0 alle übernommen, 1 einige abgelehnt (OUT enthält den
                                 Rest), 2 nichts konnte gelesen werden
  diff OLD NEW                   eine Zeile je Unterschied von OLD zu NEW; Status 0 gleich,
                                 1 unterschiedlich, 2 Problem
  lint FILE... [--language CODE] [--checks NAME,...]
                                 eine Zeile je Befund der Übersetzungsprüfung; Rechtschreibung
                                 nur mit --language; Status 0 keine, 1 Befunde, 2 Problem
  read LINK OUT                  liest beide Sprachen aus dem Schneideplotter und speichert sie
                                 als OUT
  write LINK FILE                schreibt die benutzerdefinierte Sprache von FILE in den
                                 Schneideplotter, liest sie dann zurück und vergleicht
                                 (--no-verify: nicht; --verify-delay MS: vor dem Zurücklesen
                                 MS Millisekunden warten, Vorgabe 2000)
      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]
            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
      außerdem: --quiet (kein Fortschritt auf der Standardfehlerausgabe), --transcript FILE
            (jedes Byte, mit Zeitangabe)
  usb-list                       listet die USB-Schneideplotter auf, ob sie sich öffnen lassen
                                 und warum nicht
  usb-rule VID:PID               gibt eine udev-Regel aus, die das Gerät der Gruppe plugdev gibt
  --help                         zeigt diesen Text; COMMAND --help zeigt den Aufruf von COMMAND
  --version                      zeigt die Version

FILE ist eine Benutzermenüdatei (.cmf) oder eine beliebige Datei mit einem Sprachtext.
export, import, diff, lint und print nehmen --charset TABLE an: den Display-Zeichensatz, in
dem die Texte geschrieben, gelesen und angezeigt werden: western (Vorgabe), hd44780-a00 oder
eine Tabellendatei.
Ein vorhandenes OUT wird in einem Schritt ersetzt, nie halb geschrieben zurückgelassen. Nimmt
sein Ordner keine neuen Dateien auf, ließe es sich nur direkt überschreiben, und ein Abbruch
während des Speicherns würde es beschädigen: save, cutfile, translate und import verweigern
dann das Schreiben, sofern nicht --in-place angegeben ist.
Exit-Status: 0 Erfolg, 1 ungültige Daten (oder ein Schneideplotter einer anderen Revision oder
ein Schneideplotter, der etwas anderes enthält, als geschrieben wurde), 2 eine Datei, die
nicht gelesen oder geschrieben werden kann, 3 die Verbindung konnte nicht geöffnet werden, hat
das Zeitlimit überschritten, wurde angehalten (Strg+C) oder ist fehlgeschlagen, 64 falscher
Aufruf (eine Zeile sagt, welches Argument falsch ist und warum). OUT wird nur geschrieben,
wenn der ganze Vorgang gelingt (import: siehe oben). Optionen dürfen nach dem Befehl an
beliebiger Stelle stehen; nach &quot;--&quot; ist jedes Argument ein Dateiname.
</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over</source>
        <translation>
            <numerusform>%n Text übernommen</numerusform>
            <numerusform>%n Texte übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone: not translated in the source</source>
        <translation>
            <numerusform>%n belassen: in der Quelldatei nicht übersetzt</numerusform>
            <numerusform>%n belassen: in der Quelldatei nicht übersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not taken: too long</source>
        <translation>
            <numerusform>%n nicht übernommen: zu lang</numerusform>
            <numerusform>%n nicht übernommen: zu lang</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the outcome of a translation, one count: &quot;3 not taken: too long.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>the outcome of a translation, two counts: &quot;5 texts taken over; 3 not taken: too long.&quot;</extracomment>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%1; %2; %3.</source>
        <extracomment>the outcome of a translation, three counts: taken over, left alone, too long</extracomment>
        <translation>%1; %2; %3.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>CutterExchange</name>
    <message>
        <source>Initializing cutter</source>
        <translation>Schneideplotter wird initialisiert</translation>
    </message>
    <message>
        <source>Reading english language</source>
        <translation>Englische Sprache wird gelesen</translation>
    </message>
    <message>
        <source>Reading custom language</source>
        <translation>Benutzerdefinierte Sprache wird gelesen</translation>
    </message>
    <message>
        <source>Reading cutter model</source>
        <translation>Modell des Schneideplotters wird gelesen</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;</source>
        <translation>Gruppe „%1“</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;, item %2 (&quot;%3&quot;)</source>
        <translation>Gruppe „%1“, Eintrag %2 („%3“)</translation>
    </message>
    <message>
        <source>The custom menu data is not valid for this rom revision !</source>
        <translation>Die benutzerdefinierten Menüdaten sind für diese ROM-Revision nicht gültig!</translation>
    </message>
    <message>
        <source>Custom menu data version :</source>
        <translation>Version der benutzerdefinierten Menüdaten:</translation>
    </message>
    <message>
        <source>Cutter firmware version :</source>
        <translation>Firmware-Version des Schneideplotters:</translation>
    </message>
    <message>
        <source>Writing custom language</source>
        <translation>Benutzerdefinierte Sprache wird geschrieben</translation>
    </message>
    <message>
        <source>Verifying custom language</source>
        <translation>Benutzerdefinierte Sprache wird überprüft</translation>
    </message>
    <message>
        <source>The link to the cutter reported &quot;%1&quot; while the exchange was at &quot;%2&quot;: a fault in Tessaro.</source>
        <translation>Die Verbindung zum Schneideplotter meldete „%1“, während der Datenaustausch bei „%2“ stand: ein Fehler in Tessaro.</translation>
    </message>
    <message>
        <source>The cutter answered before &quot;%1&quot; was sent: it is out of step with the program (it may have sent a prompt twice).</source>
        <translation>Der Schneideplotter hat geantwortet, bevor „%1“ gesendet wurde: Er ist nicht mehr im Gleichschritt mit dem Programm (vielleicht hat er eine Eingabeaufforderung doppelt gesendet).</translation>
    </message>
    <message>
        <source>The cutter&apos;s reply to &quot;%1&quot; was longer than any reply it gives.</source>
        <translation>Die Antwort des Schneideplotters auf „%1“ war länger als jede Antwort, die er gibt.</translation>
    </message>
    <message>
        <source>The line to the cutter was lost during the write: the cutter may now hold only part of the custom language. Write it again.</source>
        <translation>Die Verbindung zum Schneideplotter ist während des Schreibens abgebrochen: Der Schneideplotter enthält jetzt womöglich nur einen Teil der benutzerdefinierten Sprache. Schreiben Sie sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter did not answer &quot;%1&quot; within %n seconds.</source>
        <translation>
            <numerusform>Der Schneideplotter hat nicht innerhalb von %n Sekunde auf „%1“ geantwortet.</numerusform>
            <numerusform>Der Schneideplotter hat nicht innerhalb von %n Sekunden auf „%1“ geantwortet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line did not take what was sent within %n seconds.</source>
        <translation>
            <numerusform>Die Leitung hat das Gesendete nicht innerhalb von %n Sekunde angenommen.</numerusform>
            <numerusform>Die Leitung hat das Gesendete nicht innerhalb von %n Sekunden angenommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutter&apos;s answer to &quot;QUERY.&quot; holds no revision.</source>
        <translation>Die Antwort des Schneideplotters auf „QUERY.“ enthält keine Revision.</translation>
    </message>
    <message>
        <source>%1: the cutter holds a group there</source>
        <translation>%1: Der Schneideplotter hat an dieser Stelle eine Gruppe</translation>
    </message>
    <message>
        <source>%1: the cutter holds an item there</source>
        <translation>%1: Der Schneideplotter hat an dieser Stelle einen Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%1: sent with %n items, the cutter holds %2</source>
        <translation>
            <numerusform>%1: mit %n Eintrag gesendet, der Schneideplotter hat %2</numerusform>
            <numerusform>%1: mit %n Einträgen gesendet, der Schneideplotter hat %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: sent with maximum length %2, the cutter holds %3</source>
        <translation>%1: mit Höchstlänge %2 gesendet, der Schneideplotter hat %3</translation>
    </message>
    <message>
        <source>%1: sent &quot;%2&quot;, the cutter holds &quot;%3&quot;</source>
        <translation>%1: „%2“ gesendet, der Schneideplotter hat „%3“</translation>
    </message>
    <message numerus="yes">
        <source>the cutter holds %n records, %1 were sent</source>
        <translation>
            <numerusform>der Schneideplotter hat %n Datensatz, %1 wurden gesendet</numerusform>
            <numerusform>der Schneideplotter hat %n Datensätze, %1 wurden gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the custom language read back breaks off after %1 of %n records</source>
        <translation>
            <numerusform>die zurückgelesene benutzerdefinierte Sprache bricht nach %1 von %n Datensatz ab</numerusform>
            <numerusform>die zurückgelesene benutzerdefinierte Sprache bricht nach %1 von %n Datensätzen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>the custom language read back is not a valid block</source>
        <translation>die zurückgelesene benutzerdefinierte Sprache ist kein gültiger Block</translation>
    </message>
    <message>
        <source>The custom language read back from the cutter differs from what was written (1 difference).</source>
        <translation>Die aus dem Schneideplotter zurückgelesene benutzerdefinierte Sprache weicht vom Geschriebenen ab (1 Unterschied).</translation>
    </message>
    <message numerus="yes">
        <source>The custom language read back from the cutter differs from what was written (%n differences).</source>
        <translation>
            <numerusform>Die aus dem Schneideplotter zurückgelesene benutzerdefinierte Sprache weicht vom Geschriebenen ab (%n Unterschied).</numerusform>
            <numerusform>Die aus dem Schneideplotter zurückgelesene benutzerdefinierte Sprache weicht vom Geschriebenen ab (%n Unterschiede).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CutterLink</name>
    <message>
        <source>There is no serial port %1.</source>
        <translation>Es gibt keinen seriellen Anschluss %1.</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program, or you may not use it: on Linux the user must be in the group that owns the device, usually dialout (log in again after joining it).</source>
        <translation>Der Anschluss %1 wird von einem anderen Programm verwendet, oder Sie dürfen ihn nicht verwenden: Unter Linux muss der Benutzer in der Gruppe sein, der das Gerät gehört, meist dialout (nach dem Beitritt neu anmelden).</translation>
    </message>
    <message>
        <source>The port %1 is already open.</source>
        <translation>Der Anschluss %1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The USB connection to the cutter was lost: the cutter went away or was switched off.</source>
        <translation>Die USB-Verbindung zum Schneideplotter ist abgebrochen: Der Schneideplotter wurde getrennt oder ausgeschaltet.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no serial port is chosen yet</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>No serial port is chosen yet: choose one with Configuration &gt; Configure Port.</source>
        <translation>Es ist noch kein serieller Anschluss gewählt: Wählen Sie einen unter Konfiguration &gt; Anschluss einrichten.</translation>
    </message>
    <message>
        <source>The port %1 does not exist.</source>
        <translation>Der Anschluss %1 existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter kept DSR low (not ready to receive) for %n seconds.</source>
        <translation>
            <numerusform>Der Schneideplotter hat DSR %n Sekunde lang auf low gehalten (nicht empfangsbereit).</numerusform>
            <numerusform>Der Schneideplotter hat DSR %n Sekunden lang auf low gehalten (nicht empfangsbereit).</numerusform>
        </translation>
    </message>
    <message>
        <source>The port did not take what was sent: %1</source>
        <translation>Der Anschluss hat das Gesendete nicht angenommen: %1</translation>
    </message>
    <message numerus="yes">
        <source>The cutter took %1 of the %n bytes sent.</source>
        <translation>
            <numerusform>Der Schneideplotter hat %1 von %n gesendeten Byte angenommen.</numerusform>
            <numerusform>Der Schneideplotter hat %1 von %n gesendeten Bytes angenommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB connection to the cutter failed while sending.</source>
        <translation>Die USB-Verbindung zum Schneideplotter ist beim Senden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>the USB cutter cannot be opened again. %1</source>
        <translation>der USB-Schneideplotter kann nicht erneut geöffnet werden. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened again: %2.</source>
        <translation>%1 kann nicht erneut geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The written language could not be read back: %1</source>
        <translation>Die geschriebene Sprache konnte nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>The line to the cutter was hung up or the port went away.</source>
        <translation>Die Leitung zum Schneideplotter wurde getrennt, oder der Anschluss ist verschwunden.</translation>
    </message>
    <message>
        <source>The port reported an error: %1</source>
        <translation>Der Anschluss meldete einen Fehler: %1</translation>
    </message>
    <message>
        <source>Access to communicationsport denied</source>
        <translation>Zugriff auf den Kommunikationsanschluss verweigert</translation>
    </message>
    <message>
        <source>USB Communication Error</source>
        <translation>USB-Kommunikationsfehler</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>You may not open %1: it belongs to the group %2. Join that group (sudo adduser &quot;$USER&quot; %2) and log in again.</source>
        <translation>Sie dürfen %1 nicht öffnen: Es gehört der Gruppe %2. Treten Sie dieser Gruppe bei (sudo adduser &quot;$USER&quot; %2), und melden Sie sich neu an.</translation>
    </message>
</context>
<context>
    <name>DisplayCharset</name>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>Westlich (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>Japanisches LCD (HD44780 A00)</translation>
    </message>
    <message>
        <source>%1 is a control character</source>
        <translation>%1 ist ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 is not a character</source>
        <translation>%1 ist kein Zeichen</translation>
    </message>
    <message>
        <source>%1 is kept for the bytes a display shows no character for</source>
        <translation>%1 ist den Bytes vorbehalten, für die ein Display kein Zeichen zeigt</translation>
    </message>
    <message>
        <source>expected a byte and its character, as in &quot;0xB6 U+30AB&quot;</source>
        <translation>erwartet wurden ein Byte und sein Zeichen, wie in „0xB6 U+30AB“</translation>
    </message>
    <message>
        <source>byte %1 is below 0x80: bytes 0x00 to 0x7F are the same on every display</source>
        <translation>Byte %1 liegt unter 0x80: Die Bytes 0x00 bis 0x7F sind auf jedem Display gleich</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, too large for a table of characters</source>
        <translation>%1: größer als 1 MiB, zu groß für eine Zeichentabelle</translation>
    </message>
    <message>
        <source>byte %1 is mapped already, on line %2</source>
        <translation>Byte %1 ist bereits zugeordnet, in Zeile %2</translation>
    </message>
    <message>
        <source>%1 is mapped already, from byte %2 on line %3</source>
        <translation>%1 ist bereits zugeordnet, von Byte %2 in Zeile %3</translation>
    </message>
    <message>
        <source>%1 is the character of byte %2, which keeps its Western character</source>
        <translation>%1 ist das Zeichen von Byte %2, das sein westliches Zeichen behält</translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>Gruppe %1, Eintrag %2 (%3)</translation>
    </message>
    <message>
        <source>revision changed: %1 -&gt; %2</source>
        <translation>Revision geändert: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>group added: %1 (%n items)</source>
        <translation>
            <numerusform>Gruppe hinzugefügt: %1 (%n Eintrag)</numerusform>
            <numerusform>Gruppe hinzugefügt: %1 (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group removed: %1 (%n items)</source>
        <translation>
            <numerusform>Gruppe entfernt: %1 (%n Eintrag)</numerusform>
            <numerusform>Gruppe entfernt: %1 (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item added: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>Eintrag hinzugefügt: %1, höchstens %n Byte, Text %2</numerusform>
            <numerusform>Eintrag hinzugefügt: %1, höchstens %n Bytes, Text %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item removed: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>Eintrag entfernt: %1, höchstens %n Byte, Text %2</numerusform>
            <numerusform>Eintrag entfernt: %1, höchstens %n Bytes, Text %2</numerusform>
        </translation>
    </message>
    <message>
        <source>renamed: %1 -&gt; %2</source>
        <translation>Umbenannt: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>length changed: %1 %2 -&gt; %3</source>
        <translation>Länge geändert: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>text changed: %1 %2 -&gt; %3</source>
        <translation>Text geändert: %1 %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message numerus="yes">
        <source>%1: %n of %2 translated</source>
        <translation>
            <numerusform>%1: %n von %2 übersetzt</numerusform>
            <numerusform>%1: %n von %2 übersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Too long: %1 bytes, at most %2</source>
        <translation>Zu lang: %1 Bytes, höchstens %2</translation>
    </message>
</context>
<context>
    <name>DocumentReports</name>
    <message>
        <source>Invalid data.</source>
        <translation>Ungültige Daten.</translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Save changes ?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes (&quot;Undo Import de.po&quot;)</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo|Undo last action</source>
        <translation>Rückgängig|Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>&amp;Alles rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Kanji Keyboard</source>
        <translation>&amp;Kanji-Tastatur</translation>
    </message>
    <message numerus="yes">
        <source>%n Groups</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Group %1 of %2, %n Items</source>
        <translation>
            <numerusform>Gruppe %1 von %2, %n Eintrag</numerusform>
            <numerusform>Gruppe %1 von %2, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 of %2, Item %3 of %4</source>
        <translation>Gruppe %1 von %2, Eintrag %3 von %4</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 ist kein Zeichen des Displays (%2)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo|Redo what was undone</source>
        <translation>Wiederherstellen|Rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>No room: this item takes at most %n bytes</source>
        <translation>
            <numerusform>Kein Platz: Dieser Eintrag nimmt höchstens %n Byte auf</numerusform>
            <numerusform>Kein Platz: Dieser Eintrag nimmt höchstens %n Bytes auf</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the item&apos;s English text</extracomment>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo All</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Alles rückgängig</translation>
    </message>
</context>
<context>
    <name>ExchangeController</name>
    <message>
        <source>&amp;XLIFF...</source>
        <translation>&amp;XLIFF...</translation>
    </message>
    <message>
        <source>Export XLIFF|Export the items for a translation tool as XLIFF</source>
        <translation>XLIFF exportieren|Die Einträge für ein Übersetzungswerkzeug als XLIFF exportieren</translation>
    </message>
    <message>
        <source>&amp;PO...</source>
        <translation>&amp;PO...</translation>
    </message>
    <message>
        <source>Export PO|Export the items for a translation tool as a gettext PO file</source>
        <translation>PO exportieren|Die Einträge für ein Übersetzungswerkzeug als gettext-PO-Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import|Take the translations of an XLIFF or PO file into New text</source>
        <translation>Importieren|Die Übersetzungen einer XLIFF- oder PO-Datei in das Feld „Neu“ übernehmen</translation>
    </message>
    <message>
        <source>&amp;Compare With File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Compare|Show what differs between this document and a file</source>
        <translation>Vergleichen|Zeigen, was sich zwischen diesem Dokument und einer Datei unterscheidet</translation>
    </message>
    <message>
        <source>Language of the custom texts:</source>
        <translation>Sprache der benutzerdefinierten Texte:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR.</source>
        <translation>„%1“ ist keine Sprachkennung wie de, fr-CA oder pt-BR.</translation>
    </message>
    <message>
        <source>Export XLIFF</source>
        <translation>XLIFF exportieren</translation>
    </message>
    <message>
        <source>Export PO</source>
        <translation>PO exportieren</translation>
    </message>
    <message>
        <source>XLIFF Files (*.xlf *.xliff)</source>
        <translation>XLIFF-Dateien (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>PO Files (*.po)</source>
        <translation>PO-Dateien (*.po)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Import Translations</source>
        <translation>Übersetzungen importieren</translation>
    </message>
    <message>
        <source>Translation Files (*.xlf *.xliff *.po)</source>
        <translation>Übersetzungsdateien (*.xlf *.xliff *.po)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>before what is odd about a line of a translator&apos;s file, as a compiler writes it</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Benutzermenüdateien (*.cmf)</translation>
    </message>
    <message>
        <source>%1 and this document are the same.</source>
        <translation>%1 und dieses Dokument sind gleich.</translation>
    </message>
    <message>
        <source>What changed from %1 to this document:</source>
        <translation>Was sich von %1 zu diesem Dokument geändert hat:</translation>
    </message>
    <message>
        <source>Import %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file imported</extracomment>
        <translation>Importieren aus %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>header: the revision line holds the control byte %1, which the file cannot carry</source>
        <translation>Kopf: Die Revisionszeile enthält das Steuerbyte %1, das die Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: the group&apos;s name holds the control byte %2, which the file cannot carry</source>
        <translation>%1: Der Name der Gruppe enthält das Steuerbyte %2, das die Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: the English text holds the control byte %2, which the file cannot carry</source>
        <translation>%1: Der englische Text enthält das Steuerbyte %2, das die Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: the translation holds the control byte %2, which the file cannot carry</source>
        <translation>%1: Die Übersetzung enthält das Steuerbyte %2, das die Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>not UTF-8 at byte %1</source>
        <translation>kein UTF-8 bei Byte %1</translation>
    </message>
    <message>
        <source>a string continues nothing</source>
        <translation>eine Zeichenkette setzt nichts fort</translation>
    </message>
    <message>
        <source>%1 is not a PO keyword</source>
        <translation>%1 ist kein PO-Schlüsselwort</translation>
    </message>
    <message>
        <source>%1 is given twice in one entry</source>
        <translation>%1 steht zweimal in einem PO-Eintrag</translation>
    </message>
    <message>
        <source>a string must be in double quotes</source>
        <translation>eine Zeichenkette muss in doppelten Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>a double quote inside a string must be written \&quot;</source>
        <translation>ein doppeltes Anführungszeichen in einer Zeichenkette muss als \&quot; geschrieben werden</translation>
    </message>
    <message>
        <source>a string ends in a lone backslash</source>
        <translation>eine Zeichenkette endet mit einem einzelnen Backslash</translation>
    </message>
    <message>
        <source>\%1 is not an escape of PO strings</source>
        <translation>\%1 ist keine Escape-Sequenz von PO-Zeichenketten</translation>
    </message>
    <message>
        <source>plural forms have no place in menu texts</source>
        <translation>Pluralformen haben in Menütexten keinen Platz</translation>
    </message>
    <message>
        <source>the entry has no msgstr</source>
        <translation>der PO-Eintrag hat kein msgstr</translation>
    </message>
    <message>
        <source>the entry has no msgid</source>
        <translation>der PO-Eintrag hat kein msgid</translation>
    </message>
    <message>
        <source>the header&apos;s charset is the placeholder &quot;CHARSET&quot;: the file is read as UTF-8</source>
        <translation>der Zeichensatz im Kopf ist der Platzhalter „CHARSET“: Die Datei wird als UTF-8 gelesen</translation>
    </message>
    <message>
        <source>the charset %1 is not known</source>
        <translation>der Zeichensatz %1 ist nicht bekannt</translation>
    </message>
    <message>
        <source>the entry&apos;s text is not %1</source>
        <translation>der Text des PO-Eintrags ist kein %1</translation>
    </message>
    <message>
        <source>the DOCTYPE declares entities, which an XLIFF file does not need</source>
        <translation>die DOCTYPE-Deklaration definiert Entitäten, die eine XLIFF-Datei nicht braucht</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>zu tief verschachtelt</translation>
    </message>
    <message>
        <source>this is not an XLIFF 1.2 file (its root is not &lt;xliff&gt; of %1)</source>
        <translation>dies ist keine XLIFF-1.2-Datei (ihr Wurzelelement ist nicht &lt;xliff&gt; von %1)</translation>
    </message>
    <message>
        <source>the file begins as %1 but does not go on as it</source>
        <translation>die Datei beginnt als %1, geht aber nicht so weiter</translation>
    </message>
    <message>
        <source>a NUL byte, which a PO file cannot hold</source>
        <translation>ein NUL-Byte, das eine PO-Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes, more than any translation tool writes</source>
        <translation>ein Element mit mehr als %1 Attributen, mehr, als irgendein Übersetzungswerkzeug schreibt</translation>
    </message>
</context>
<context>
    <name>FileController</name>
    <message>
        <source>Open Custom Menu File</source>
        <translation>Benutzermenüdatei öffnen</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Benutzermenüdateien (*.cmf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New|Start an empty document</source>
        <translation>Neu|Ein leeres Dokument beginnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open|Open a custom menu file</source>
        <translation>Öffnen|Eine Benutzermenüdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save|Save the custom menu file</source>
        <translation>Speichern|Die Benutzermenüdatei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As|Save the custom menu file under another name</source>
        <translation>Speichern unter|Die Benutzermenüdatei unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Exit Tessaro</source>
        <translation>Beenden|Tessaro beenden</translation>
    </message>
    <message>
        <source>Write To &amp;Disk...</source>
        <translation>Auf &amp;Datenträger schreiben...</translation>
    </message>
    <message>
        <source>Write Disk|Write custom language to disk</source>
        <translation>Auf Datenträger schreiben|Benutzerdefinierte Sprache auf einen Datenträger schreiben</translation>
    </message>
    <message>
        <source>Save Custom Menu File As</source>
        <translation>Benutzermenüdatei speichern unter</translation>
    </message>
    <message>
        <source>Custom Menu File (*.cmf)</source>
        <translation>Benutzermenüdatei (*.cmf)</translation>
    </message>
    <message>
        <source>The folder %1 takes no new files, so the file is overwritten in place; if the program is stopped during the save the file is damaged. Save anyway?</source>
        <translation>Der Ordner %1 nimmt keine neuen Dateien auf, daher wird die Datei direkt überschrieben; wird das Programm während des Speicherns beendet, ist die Datei beschädigt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Write file to disk</source>
        <translation>Datei auf Datenträger schreiben</translation>
    </message>
    <message>
        <source>DMPL cutfiles (*.dmp)</source>
        <translation>DMPL-Schneidedateien (*.dmp)</translation>
    </message>
    <message>
        <source>HPGL cutfiles (*.hgl)</source>
        <translation>HPGL-Schneidedateien (*.hgl)</translation>
    </message>
    <message>
        <source>General cutfiles (*.plt)</source>
        <translation>Allgemeine Schneidedateien (*.plt)</translation>
    </message>
    <message>
        <source>All cutfiles (*.dmp *.hgl *.plt)</source>
        <translation>Alle Schneidedateien (*.dmp *.hgl *.plt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>There was an error writing data to the disk.</source>
        <translation>Beim Schreiben der Daten auf den Datenträger ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>Der Name %1 ist kein UTF-8, die einzige Kodierung von Dateinamen, die Tessaro annimmt; benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>Only one file at a time can be edited.</source>
        <translation>Es kann immer nur eine Datei bearbeitet werden.</translation>
    </message>
    <message>
        <source>%1 was removed by another program.

Keep Mine saves this document there again.</source>
        <translation>%1 wurde von einem anderen Programm entfernt.

„Meine behalten“ speichert dieses Dokument erneut dort.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.

Reload it (the changes made here are lost), keep this document (Keep Mine saves it there, and the other program&apos;s version is kept as the backup copy), or compare the two first.</source>
        <translation>%1 wurde von einem anderen Programm geändert.

Laden Sie die Datei neu (die hier gemachten Änderungen gehen verloren), behalten Sie dieses Dokument („Meine behalten“ speichert es dort, und die Fassung des anderen Programms wird als Sicherungskopie aufbewahrt), oder vergleichen Sie zuerst beide.</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>%1, item %2 (%3): &quot;%4&quot; on the disk, &quot;%5&quot; here</source>
        <translation>%1, Eintrag %2 (%3): „%4“ auf dem Datenträger, „%5“ hier</translation>
    </message>
    <message>
        <source>%1 on the disk and this document are the same.</source>
        <translation>%1 auf dem Datenträger und dieses Dokument sind gleich.</translation>
    </message>
    <message>
        <source>What changed from %1 on the disk to this document:</source>
        <translation>Was sich von %1 auf dem Datenträger zu diesem Dokument geändert hat:</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 cannot be found; it is taken off the recent files.</source>
        <translation>%1 wurde nicht gefunden; die Datei wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The file was saved. %1</source>
        <translation>Die Datei wurde gespeichert. %1</translation>
    </message>
    <message>
        <source>The cut file is not written.</source>
        <translation>Die Schneidedatei wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Reload (discard your changes)</source>
        <translation>&amp;Neu laden (Ihre Änderungen verwerfen)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>It is a pipe that nothing reads from.</source>
        <translation>Es ist eine Pipe, aus der nichts liest.</translation>
    </message>
    <message>
        <source>It was replaced by something else while it was being saved.</source>
        <translation>Sie wurde während des Speicherns durch etwas anderes ersetzt.</translation>
    </message>
    <message>
        <source>Only part of it could be written.</source>
        <translation>Nur ein Teil davon konnte geschrieben werden.</translation>
    </message>
    <message>
        <source>The old content could not be put back either; the file is damaged.</source>
        <translation>Auch der alte Inhalt konnte nicht wiederhergestellt werden; die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Its folder %1 takes no new files, so the file could only be written over in place, and a save stopped halfway would damage it.</source>
        <translation>Ihr Ordner %1 nimmt keine neuen Dateien auf, daher könnte die Datei nur direkt überschrieben werden, und ein auf halbem Weg abgebrochenes Speichern würde sie beschädigen.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file.</source>
        <translation>Es ist ein Socket, der keine Datei aufnimmt.</translation>
    </message>
    <message>
        <source>It is a block device, which a save never writes into.</source>
        <translation>Es ist ein Blockgerät, in das beim Speichern nie geschrieben wird.</translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file %1. It is a folder.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden. Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than 256 MiB, more than any language text can be.</source>
        <translation>%1 ist größer als 256 MiB, mehr als irgendein Sprachtext sein kann.</translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The settings could not be written down.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The owner and permissions of %1 could not be kept. %2</source>
        <translation>Eigentümer und Zugriffsrechte von %1 konnten nicht beibehalten werden. %2</translation>
    </message>
    <message>
        <source>%1 now belongs to you: its owner could not be kept. %2</source>
        <translation>%1 gehört jetzt Ihnen: Der Eigentümer konnte nicht beibehalten werden. %2</translation>
    </message>
    <message>
        <source>The permissions of %1 could not be kept. %2</source>
        <translation>Die Zugriffsrechte von %1 konnten nicht beibehalten werden. %2</translation>
    </message>
    <message>
        <source>Another program changed it while it was being saved; its version is left as it is.</source>
        <translation>Ein anderes Programm hat sie während des Speicherns geändert; seine Fassung bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Translate From...</source>
        <translation>&amp;Übersetzen aus...</translation>
    </message>
    <message>
        <source>Translate|Translate from another custom language file</source>
        <translation>Übersetzen|Aus einer anderen Datei mit benutzerdefinierter Sprache übersetzen</translation>
    </message>
    <message>
        <source>No item contains &quot;%1&quot;.</source>
        <translation>Kein Eintrag enthält „%1“.</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the beginning ?</source>
        <translation>Tessaro hat das Ende des Dokuments erreicht. Möchten Sie die Suche am Anfang fortsetzen?</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the end ?</source>
        <translation>Tessaro hat den Anfang des Dokuments erreicht. Möchten Sie die Suche am Ende fortsetzen?</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Beim Übersetzen der Daten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>Es wurde kein zu übersetzender Text gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n Text gefunden und übersetzt.</numerusform>
            <numerusform>%n Texte gefunden und übersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 strings found and translated.</source>
        <extracomment>more than two thousand million texts taken over</extracomment>
        <translation>%1 Texte gefunden und übersetzt.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Übersetzung abgeschlossen.</translation>
    </message>
    <message>
        <source>Translate From %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file translated from</extracomment>
        <translation>Übersetzen aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over.</source>
        <translation>
            <numerusform>%n Text übernommen.</numerusform>
            <numerusform>%n Texte übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts left alone: not translated in the source.</source>
        <translation>
            <numerusform>%n Text belassen: in der Quelldatei nicht übersetzt.</numerusform>
            <numerusform>%n Texte belassen: in der Quelldatei nicht übersetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts not taken: too long.</source>
        <translation>
            <numerusform>%n Text nicht übernommen: zu lang.</numerusform>
            <numerusform>%n Texte nicht übernommen: zu lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken, too long: %1</source>
        <translation>Nicht übernommen, zu lang: %1</translation>
    </message>
    <message>
        <source>Left alone, not translated in the source: %1</source>
        <translation>Belassen, in der Quelldatei nicht übersetzt: %1</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Kalda Home &amp;Page</source>
        <translation>Kalda-&amp;Homepage</translation>
    </message>
    <message>
        <source>Surf to Kalda&apos;s home page</source>
        <translation>Die Homepage von Kalda aufrufen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Options|Configure program options</source>
        <translation>Optionen|Programmoptionen einstellen</translation>
    </message>
    <message>
        <source>The manual of Tessaro cannot be found.</source>
        <translation>Das Handbuch von Tessaro wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be opened: this desktop has no program set up to open it. Copy the address into a web browser.</source>
        <translation>%1 konnte nicht geöffnet werden: Auf diesem Desktop ist kein Programm zum Öffnen eingerichtet. Kopieren Sie die Adresse in einen Webbrowser.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessaro Help</source>
        <translation>Tessaro-Hilfe</translation>
    </message>
    <message>
        <source>This manual is written in English.</source>
        <translation>Dieses Handbuch ist auf Englisch geschrieben.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigationsleiste</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>ItemPanel</name>
    <message>
        <source>Group : %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>&amp;New : (max length : %1)</source>
        <translation>&amp;Neu: (max. Länge: %1)</translation>
    </message>
    <message>
        <source>&amp;New :</source>
        <translation>&amp;Neu:</translation>
    </message>
    <message>
        <source>Current length : %1</source>
        <translation>Aktuelle Länge: %1</translation>
    </message>
    <message>
        <source>Info on Kalda website</source>
        <translation>Infos auf der Kalda-Website</translation>
    </message>
    <message>
        <source>English :</source>
        <translation>Englisch:</translation>
    </message>
    <message>
        <source>Custom :</source>
        <translation>Benutzerdefiniert:</translation>
    </message>
</context>
<context>
    <name>KanjiKeyboard</name>
    <message>
        <source>Kanji Keyboard</source>
        <translation>Kanji-Tastatur</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a key of the on-screen keyboard, as printed on a keyboard</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Caps</source>
        <extracomment>a key of the on-screen keyboard: Caps Lock</extracomment>
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a key of the on-screen keyboard</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji-Modus</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Große Schrift</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source>Configure &amp;Port...</source>
        <translation>&amp;Anschluss einrichten...</translation>
    </message>
    <message>
        <source>Port|Configure communications port</source>
        <translation>Anschluss|Kommunikationsanschluss einrichten</translation>
    </message>
    <message>
        <source>&amp;Autodetect Baudrate</source>
        <translation>Baudrate &amp;automatisch erkennen</translation>
    </message>
    <message>
        <source>Autobaud|Autodetect baudrate of cutter</source>
        <translation>Baudrate erkennen|Baudrate des Schneideplotters automatisch erkennen</translation>
    </message>
    <message>
        <source>&amp;Read From Cutter</source>
        <translation>Vom Schneideplotter &amp;lesen</translation>
    </message>
    <message>
        <source>Read|Read languages from cutter</source>
        <translation>Lesen|Sprachen aus dem Schneideplotter lesen</translation>
    </message>
    <message>
        <source>&amp;Write To Cutter</source>
        <translation>In den Schneideplotter &amp;schreiben</translation>
    </message>
    <message>
        <source>Write|Write custom language to cutter</source>
        <translation>Schreiben|Benutzerdefinierte Sprache in den Schneideplotter schreiben</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>the command that stops an exchange with the cutter</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop|Stop communications</source>
        <translation>Stopp|Kommunikation anhalten</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>Das Lesen aus dem Schneideplotter ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The cutter&apos;s answer</source>
        <translation>Die Antwort des Schneideplotters</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>Das Schreiben in den Schneideplotter ist fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Benutzerdefinierte Sprache geschrieben und überprüft: %n Eintrag.</numerusform>
            <numerusform>Benutzerdefinierte Sprache geschrieben und überprüft: %n Einträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Benutzerdefinierte Sprache geschrieben: %n Eintrag.</numerusform>
            <numerusform>Benutzerdefinierte Sprache geschrieben: %n Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is written to the cutter.</source>
        <translation>Es wird nichts in den Schneideplotter geschrieben.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Standard</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Standardleiste</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Kommunikationsleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Einträge</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>the status bar&apos;s short name of the display&apos;s characters</extracomment>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Japanese LCD</source>
        <translation>Japanisches LCD</translation>
    </message>
    <message>
        <source>Display characters: %1</source>
        <translation>Display-Zeichensatz: %1</translation>
    </message>
    <message>
        <source>%1 (table not read)</source>
        <extracomment>the status bar&apos;s word that the chosen table of the display&apos;s characters could not be read</extracomment>
        <translation>%1 (Tabelle nicht gelesen)</translation>
    </message>
    <message>
        <source>The display characters could not be read (%1): Western is used.</source>
        <translation>Der Display-Zeichensatz konnte nicht gelesen werden (%1): „Westlich“ wird verwendet.</translation>
    </message>
    <message>
        <source>The settings could not be read, so the defaults are used: %1</source>
        <translation>Die Einstellungen konnten nicht gelesen werden, daher werden die Vorgaben verwendet: %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Automatically connect to USB when available</source>
        <translation>Automatisch per &amp;USB verbinden, wenn verfügbar</translation>
    </message>
    <message>
        <source>Detect USB connection and use it when available.</source>
        <translation>USB-Verbindung erkennen und verwenden, wenn verfügbar.</translation>
    </message>
    <message>
        <source>&amp;Highlite modified items</source>
        <translation>Geänderte Einträge &amp;hervorheben</translation>
    </message>
    <message>
        <source>Highlite customized items on the Items-list in the left panel.</source>
        <translation>Angepasste Einträge in der Eintragsliste im linken Bereich hervorheben.</translation>
    </message>
    <message>
        <source>Recent changes only</source>
        <translation>Nur letzte Änderungen</translation>
    </message>
    <message>
        <source>Only highlite changes made in the most recent session.</source>
        <translation>Nur die in der letzten Sitzung gemachten Änderungen hervorheben.</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Nach dem Schreiben über&amp;prüfen</translation>
    </message>
    <message>
        <source>After writing to the cutter, read the custom language back<byte value="xd"/>
and compare it with what was written.</source>
        <translation>Nach dem Schreiben in den Schneideplotter die benutzerdefinierte Sprache zurücklesen<byte value="xd"/>
und mit dem Geschriebenen vergleichen.</translation>
    </message>
    <message>
        <source>Open the &amp;manual in a web browser</source>
        <translation>Handbuch im &amp;Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Help shows the manual in the desktop&apos;s web browser.<byte value="xd"/>
Off, or where no browser can be started, Tessaro<byte value="xd"/>
shows it in a help window of its own.</source>
        <translation>Die Hilfe zeigt das Handbuch im Webbrowser des Desktops.<byte value="xd"/>
Ist dies ausgeschaltet oder lässt sich kein Browser starten,<byte value="xd"/>
zeigt Tessaro es in einem eigenen Hilfefenster.</translation>
    </message>
    <message>
        <source>Always create &amp;backup copy (.bak)</source>
        <translation>&amp;Immer eine Sicherungskopie anlegen (.bak)</translation>
    </message>
    <message>
        <source>Copies the previous version as a backup copy<byte value="xd"/>
every time you save the data. Each new backup<byte value="xd"/>
copy replaces the previous backup copy.</source>
        <translation>Kopiert bei jedem Speichern die vorherige Version<byte value="xd"/>
als Sicherungskopie. Jede neue Sicherungskopie<byte value="xd"/>
ersetzt die vorherige Sicherungskopie.</translation>
    </message>
    <message>
        <source>Initialize &amp;New-field</source>
        <translation>Feld „&amp;Neu“ vorbelegen</translation>
    </message>
    <message>
        <source>When loading/reading custom menu language info,<byte value="xd"/>
fill in both Custom and New field</source>
        <translation>Beim Laden/Lesen der benutzerdefinierten Menüsprache<byte value="xd"/>
sowohl das Feld „Benutzerdefiniert“ als auch „Neu“ füllen</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>Load options</source>
        <translation>Ladeoptionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Program &amp;language:</source>
        <translation>P&amp;rogrammsprache:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>The language of Tessaro&apos;s menus, dialogs and messages.</source>
        <translation>Die Sprache der Menüs, Dialoge und Meldungen von Tessaro.</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tessaro.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Tessaro.</translation>
    </message>
    <message>
        <source>Display Characters</source>
        <translation>Display-Zeichensatz</translation>
    </message>
    <message>
        <source>Character Tables (*.txt)</source>
        <translation>Zeichentabellen (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Chec&amp;ks</source>
        <translation>Prü&amp;fungen</translation>
    </message>
    <message>
        <source>Tools &gt; Check Translations looks for</source>
        <translation>Extras &gt; Übersetzungen prüfen sucht nach</translation>
    </message>
    <message>
        <source>&amp;Inconsistent translations</source>
        <translation>A&amp;bweichende Übersetzungen</translation>
    </message>
    <message>
        <source>The same English text translated differently.</source>
        <translation>Derselbe englische Text unterschiedlich übersetzt.</translation>
    </message>
    <message>
        <source>Texts &amp;equal to their English</source>
        <translation>Te&amp;xte gleich dem Englischen</translation>
    </message>
    <message>
        <source>A text left as its English where the item needs a translation.</source>
        <translation>Ein Text, der englisch belassen ist, wo der Eintrag eine Übersetzung braucht.</translation>
    </message>
    <message>
        <source>Final p&amp;unctuation</source>
        <translation>Satzzeichen am &amp;Ende</translation>
    </message>
    <message>
        <source>A final &quot;:&quot;, &quot;...&quot;, &quot;?&quot; or &quot;!&quot; of the English missing from the text, or added.</source>
        <translation>Ein „:“, „...“, „?“ oder „!“ am Ende des Englischen fehlt im Text, oder es ist hinzugefügt.</translation>
    </message>
    <message>
        <source>E&amp;xtra spaces</source>
        <translation>Überzählige &amp;Leerzeichen</translation>
    </message>
    <message>
        <source>Leading, trailing or doubled spaces that the English does not have.</source>
        <translation>Führende, nachgestellte oder doppelte Leerzeichen, die das Englische nicht hat.</translation>
    </message>
    <message>
        <source>All capi&amp;tals</source>
        <translation>&amp;Großbuchstaben</translation>
    </message>
    <message>
        <source>The English in capitals and the text not, or the other way round.</source>
        <translation>Das Englische in Großbuchstaben und der Text nicht, oder umgekehrt.</translation>
    </message>
    <message>
        <source>Numbe&amp;rs and units</source>
        <translation>&amp;Zahlen und Einheiten</translation>
    </message>
    <message>
        <source>A number of the English, with its unit, missing from the text.</source>
        <translation>Eine Zahl des Englischen fehlt mit ihrer Einheit im Text.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>Re&amp;chtschreibung</translation>
    </message>
    <message>
        <source>Words that are not in the dictionary of the spelling language.</source>
        <translation>Wörter, die nicht im Wörterbuch der gewählten Sprache stehen.</translation>
    </message>
    <message>
        <source>S&amp;pelling language:</source>
        <translation>Wör&amp;terbuch:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic: the language of the custom texts given at export,<byte value="xd"/>
else the desktop&apos;s language.</source>
        <translation>Automatisch: die beim Export angegebene Sprache der benutzerdefinierten Texte,<byte value="xd"/>
sonst die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>&amp;Display characters:</source>
        <translation>&amp;Display-Zeichensatz:</translation>
    </message>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>Westlich (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>Japanisches LCD (HD44780 A00)</translation>
    </message>
    <message>
        <source>Table file...</source>
        <extracomment>the entry of a list that asks for a file</extracomment>
        <translation>Tabellendatei...</translation>
    </message>
    <message>
        <source>The characters the cutter&apos;s display shows for the codes 128 to 255,<byte value="xd"/>
in which Tessaro shows and types the menu texts.<byte value="xd"/>
The texts themselves do not change.</source>
        <translation>Die Zeichen, die das Display des Schneideplotters für die Codes 128 bis 255 zeigt<byte value="xd"/>
und in denen Tessaro die Menütexte anzeigt und eingibt.<byte value="xd"/>
Die Texte selbst ändern sich dadurch nicht.</translation>
    </message>
    <message>
        <source>Texts t&amp;oo long</source>
        <translation>Texte &amp;mit Überlänge</translation>
    </message>
    <message>
        <source>A text longer than its item allows: the cutter refuses a language holding one.</source>
        <translation>Ein Text, der länger ist, als sein Eintrag zulässt: Der Schneideplotter lehnt eine Sprache ab, die einen solchen enthält.</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Communication Setup</source>
        <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed</source>
        <translation>COM1 bis COM4 sind /dev/ttyS0 bis /dev/ttyS3; ein Gerätepfad kann eingegeben werden</translation>
    </message>
    <message>
        <source>None</source>
        <comment>parity</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>flow control</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Xon / Xoff</source>
        <translation>Software (Xon / Xoff)</translation>
    </message>
    <message>
        <source>Communication Port :</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Flusssteuerung:</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>&amp;USB verwenden</translation>
    </message>
    <message>
        <source>The USB cutter to use</source>
        <translation>Der zu verwendende USB-Schneideplotter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The only USB cutter connected</source>
        <translation>Der einzige angeschlossene USB-Schneideplotter</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>Other USB devices:</source>
        <translation>Andere USB-Geräte:</translation>
    </message>
    <message>
        <source>USB: %1 (not connected)</source>
        <translation>USB: %1 (nicht angeschlossen)</translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Print Preview|Show the printout before printing</source>
        <translation>Druckvorschau|Den Ausdruck vor dem Drucken anzeigen</translation>
    </message>
    <message>
        <source>P&amp;rint Setup ...</source>
        <translation>Druc&amp;ker einrichten ...</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>the tooltip of Print Setup, the printer&apos;s settings</extracomment>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
</context>
<context>
    <name>PrintList</name>
    <message numerus="yes">
        <source>%1 (%n items)</source>
        <translation>
            <numerusform>%1 (%n Eintrag)</numerusform>
            <numerusform>%1 (%n Einträge)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preparing the list ...</source>
        <translation>Liste wird vorbereitet ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Seite %1 von %2 wird gedruckt ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>Der Drucker konnte den Druck nicht beginnen.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated on the next page</extracomment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 is not a speed the serial port runs at; it takes %2.</source>
        <translation>%1 ist keine Geschwindigkeit, mit der der serielle Anschluss arbeitet; er unterstützt %2.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation>%1 wird von Prozess %2 verwendet.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation>%1 wird von Prozess %2 (%3) verwendet.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 on the host %3.</source>
        <translation>%1 wird von Prozess %2 auf dem Rechner %3 verwendet.</translation>
    </message>
    <message>
        <source>%1 is locked by another program: its lock file %2 cannot be read (%3).</source>
        <translation>%1 ist von einem anderen Programm gesperrt: Seine Sperrdatei %2 kann nicht gelesen werden (%3).</translation>
    </message>
    <message>
        <source>Check that the cable or the adapter is plugged in, or choose the cutter&apos;s port in Configuration &gt; Configure Port.</source>
        <translation>Prüfen Sie, ob das Kabel oder der Adapter eingesteckt ist, oder wählen Sie den Anschluss des Schneideplotters unter Konfiguration &gt; Anschluss einrichten.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which holds it for itself alone.</source>
        <translation>%1 wird von einem anderen Programm verwendet, das den Anschluss exklusiv belegt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which has locked it.</source>
        <translation>%1 wird von einem anderen Programm verwendet, das den Anschluss gesperrt hat.</translation>
    </message>
</context>
<context>
    <name>SerialPortComponent</name>
    <message>
        <source>Unable to open com port</source>
        <translation>Kommunikationsanschluss kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to set com state</source>
        <translation>Zustand des Kommunikationsanschlusses kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Unable to set com timeouts</source>
        <translation>Zeitlimits des Kommunikationsanschlusses können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Unable to read com stat</source>
        <translation>Status des Kommunikationsanschlusses kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to port</source>
        <translation>In den Anschluss kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to read from port</source>
        <translation>Vom Anschluss kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to purge com</source>
        <translation>Puffer des Kommunikationsanschlusses können nicht geleert werden</translation>
    </message>
</context>
<context>
    <name>SpellingController</name>
    <message>
        <source>No spelling dictionary for %1: spelling is not checked.</source>
        <translation>Kein Rechtschreibwörterbuch für %1: Die Rechtschreibung wird nicht geprüft.</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>Zum &amp;Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Not while the cutter is busy: wait, or press Stop.</source>
        <translation>Nicht, solange der Schneideplotter beschäftigt ist: Warten Sie, oder drücken Sie Stopp.</translation>
    </message>
    <message>
        <source>Busy</source>
        <extracomment>the state of the window: the cutter has it, or it takes commands</extracomment>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>Tessaro</name>
    <message>
        <source>Usage: tessaro [FILE]

Tessaro edits the custom front-panel menu language of Kalda vinyl cutters.
FILE is a custom menu file (.cmf) to open; when Tessaro already runs, its window comes to
the front instead and FILE is not opened.

Options:
  --help     show this text
  --version  show the version
</source>
        <translation>Aufruf: tessaro [FILE]

Tessaro bearbeitet die benutzerdefinierte Menüsprache des Bedienfelds von Kalda-Schneideplottern.
FILE ist eine zu öffnende Benutzermenüdatei (.cmf); läuft Tessaro bereits, kommt sein Fenster
stattdessen in den Vordergrund, und FILE wird nicht geöffnet.

Optionen:
  --help     diesen Text anzeigen
  --version  die Version anzeigen
</translation>
    </message>
    <message>
        <source>Tessaro cannot start.</source>
        <translation>Tessaro kann nicht starten.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>Der Name %1 ist kein UTF-8, die einzige Kodierung von Dateinamen, die Tessaro annimmt; benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>Tessaro is running already, but the running copy cannot be reached (%1). If it does not respond, end it and start Tessaro again.</source>
        <translation>Tessaro läuft bereits, aber die laufende Instanz ist nicht erreichbar (%1). Wenn sie nicht reagiert, beenden Sie sie und starten Sie Tessaro erneut.</translation>
    </message>
</context>
<context>
    <name>TextImport</name>
    <message>
        <source>a tab</source>
        <translation>einem Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einem Zeilenumbruch</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>dem Steuerzeichen %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, at most %1</source>
        <translation>
            <numerusform>%n Byte, höchstens %1</numerusform>
            <numerusform>%n Bytes, höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>with an id no item has</source>
        <translation>mit einer ID, die kein Eintrag hat</translation>
    </message>
    <message>
        <source>with an English text no item has</source>
        <translation>mit einem englischen Text, den kein Eintrag hat</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <extracomment>a text of a translator&apos;s file that was refused: its English text stands in several items</extracomment>
        <translation>mehrdeutig</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>doppelt angegeben</translation>
    </message>
    <message>
        <source>of another English text</source>
        <translation>zu einem anderen englischen Text</translation>
    </message>
    <message>
        <source>marked fuzzy</source>
        <translation>als „fuzzy“ markiert</translation>
    </message>
    <message>
        <source>not marked as translated</source>
        <translation>nicht als übersetzt markiert</translation>
    </message>
    <message>
        <source>with an entity reference the file does not define</source>
        <translation>mit einem Entitätsverweis, den die Datei nicht definiert</translation>
    </message>
    <message>
        <source>with a tab, line break or control character</source>
        <translation>mit Tabulator, Zeilenumbruch oder Steuerzeichen</translation>
    </message>
    <message>
        <source>with &apos;&gt;&apos;</source>
        <translation>mit &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>too long</source>
        <extracomment>a text of a translator&apos;s file that was refused: longer than its item takes</extracomment>
        <translation>zu lang</translation>
    </message>
    <message numerus="yes">
        <source>%n with an id no item has</source>
        <translation>
            <numerusform>%n mit einer ID, die kein Eintrag hat</numerusform>
            <numerusform>%n mit einer ID, die kein Eintrag hat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an English text no item has</source>
        <translation>
            <numerusform>%n mit einem englischen Text, den kein Eintrag hat</numerusform>
            <numerusform>%n mit einem englischen Text, den kein Eintrag hat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ambiguous</source>
        <extracomment>how many texts of a translator&apos;s file were refused because their English text stands in several items</extracomment>
        <translation>
            <numerusform>%n mehrdeutig</numerusform>
            <numerusform>%n mehrdeutig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n given twice</source>
        <translation>
            <numerusform>%n doppelt angegeben</numerusform>
            <numerusform>%n doppelt angegeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of another English text</source>
        <translation>
            <numerusform>%n zu einem anderen englischen Text</numerusform>
            <numerusform>%n zu einem anderen englischen Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marked fuzzy</source>
        <translation>
            <numerusform>%n als „fuzzy“ markiert</numerusform>
            <numerusform>%n als „fuzzy“ markiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not marked as translated</source>
        <translation>
            <numerusform>%n nicht als übersetzt markiert</numerusform>
            <numerusform>%n nicht als übersetzt markiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an entity reference the file does not define</source>
        <translation>
            <numerusform>%n mit einem Entitätsverweis, den die Datei nicht definiert</numerusform>
            <numerusform>%n mit einem Entitätsverweis, den die Datei nicht definiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a tab, line break or control character</source>
        <translation>
            <numerusform>%n mit Tabulator, Zeilenumbruch oder Steuerzeichen</numerusform>
            <numerusform>%n mit Tabulator, Zeilenumbruch oder Steuerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with &apos;&gt;&apos;</source>
        <translation>
            <numerusform>%n mit &apos;&gt;&apos;</numerusform>
            <numerusform>%n mit &apos;&gt;&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <extracomment>how many texts of a translator&apos;s file were refused because they are longer than their items take</extracomment>
        <translation>
            <numerusform>%n zu lang</numerusform>
            <numerusform>%n zu lang</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB, far more than any menu needs</source>
        <translation>die Datei ist größer als 64 MiB, weit mehr, als irgendein Menü braucht</translation>
    </message>
    <message>
        <source>the file holds no text to import</source>
        <translation>die Datei enthält keinen Text zum Importieren</translation>
    </message>
    <message>
        <source>the file has %1</source>
        <translation>die Datei hat %1</translation>
    </message>
    <message numerus="yes">
        <source>the English text %1 stands in %n items</source>
        <translation>
            <numerusform>der englische Text %1 steht in %n Eintrag</numerusform>
            <numerusform>der englische Text %1 steht in %n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>state %1</source>
        <extracomment>the state attribute of an XLIFF &lt;target&gt;, as in: state &quot;needs-translation&quot;</extracomment>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>1 unit without a usable id was matched by its English text.</source>
        <translation>1 Einheit ohne brauchbare ID wurde über ihren englischen Text zugeordnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n units without a usable id were matched by their English text.</source>
        <translation>
            <numerusform>%n Einheit ohne brauchbare ID wurde über ihren englischen Text zugeordnet.</numerusform>
            <numerusform>%n Einheiten ohne brauchbare ID wurden über ihren englischen Text zugeordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no id)</source>
        <translation>(keine ID)</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>mehrdeutig: %1</translation>
    </message>
    <message>
        <source>with %1 (the cutter&apos;s texts hold none)</source>
        <translation>mit %1 (die Texte des Schneideplotters enthalten so etwas nicht)</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 ist kein Zeichen des Displays (%2)</translation>
    </message>
    <message>
        <source>with a character the display lacks</source>
        <translation>mit einem Zeichen, das dem Display fehlt</translation>
    </message>
    <message numerus="yes">
        <source>%n with a character the display lacks</source>
        <translation>
            <numerusform>%n mit einem Zeichen, das dem Display fehlt</numerusform>
            <numerusform>%n mit einem Zeichen, das dem Display fehlt</numerusform>
        </translation>
    </message>
    <message>
        <source>the file was made for the display characters %1; its texts are read as %2</source>
        <translation>die Datei wurde für den Display-Zeichensatz %1 erstellt; ihre Texte werden als %2 gelesen</translation>
    </message>
    <message>
        <source>1 text imported.</source>
        <translation>1 Text importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts imported.</source>
        <translation>
            <numerusform>%n Text importiert.</numerusform>
            <numerusform>%n Texte importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text unchanged.</source>
        <translation>1 Text unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts unchanged.</source>
        <translation>
            <numerusform>%n Text unverändert.</numerusform>
            <numerusform>%n Texte unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text not imported: changed in the document since the export.</source>
        <translation>1 Text nicht importiert: seit dem Export im Dokument geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts not imported: changed in the document since the export.</source>
        <translation>
            <numerusform>%n Text nicht importiert: seit dem Export im Dokument geändert.</numerusform>
            <numerusform>%n Texte nicht importiert: seit dem Export im Dokument geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text refused: %1.</source>
        <extracomment>%1 lists the reasons: &quot;1 too long, 1 given twice&quot;</extracomment>
        <translation>1 Text abgelehnt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts refused: %1.</source>
        <translation>
            <numerusform>%n Text abgelehnt: %1.</numerusform>
            <numerusform>%n Texte abgelehnt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not say which texts it was exported with, so changes made in the document since then could not be checked.</source>
        <translation>Die Datei gibt nicht an, mit welchen Texten sie exportiert wurde, daher konnten seitdem im Dokument gemachte Änderungen nicht geprüft werden.</translation>
    </message>
    <message>
        <source>1 unit does not say which text it was exported with, so changes made in the document since then could not be checked for it.</source>
        <translation>1 Einheit gibt nicht an, mit welchem Text sie exportiert wurde, daher konnten seitdem im Dokument gemachte Änderungen für sie nicht geprüft werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n units do not say which text they were exported with, so changes made in the document since then could not be checked for them.</source>
        <translation>
            <numerusform>%n Einheit gibt nicht an, mit welchem Text sie exportiert wurde, daher konnten seitdem im Dokument gemachte Änderungen für sie nicht geprüft werden.</numerusform>
            <numerusform>%n Einheiten geben nicht an, mit welchem Text sie exportiert wurden, daher konnten seitdem im Dokument gemachte Änderungen für sie nicht geprüft werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>changed in the document since the export (document: %1, file: %2)</source>
        <extracomment>%1 is the item&apos;s text in the document, %2 the text of the translator&apos;s file</extracomment>
        <translation>seit dem Export im Dokument geändert (Dokument: %1, Datei: %2)</translation>
    </message>
</context>
<context>
    <name>TextProblem</name>
    <message>
        <source>the line %1 has no space between its number and its text</source>
        <translation>die Zeile %1 hat kein Leerzeichen zwischen ihrer Nummer und ihrem Text</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the English block ends without an empty line after the group %1</source>
        <translation>der englische Block endet ohne Leerzeile nach der Gruppe %1</translation>
    </message>
    <message>
        <source>the custom block ends without an empty line after the group %1</source>
        <translation>der benutzerdefinierte Block endet ohne Leerzeile nach der Gruppe %1</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 says %n items, %2 follow</source>
        <translation>
            <numerusform>die Gruppe %1 gibt %n Eintrag an, %2 folgen</numerusform>
            <numerusform>die Gruppe %1 gibt %n Einträge an, %2 folgen</numerusform>
        </translation>
    </message>
    <message>
        <source>the English block ends without its closing empty line</source>
        <translation>der englische Block endet ohne seine abschließende Leerzeile</translation>
    </message>
    <message>
        <source>the custom block ends without its closing empty line</source>
        <translation>der benutzerdefinierte Block endet ohne seine abschließende Leerzeile</translation>
    </message>
    <message>
        <source>the English block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>der englische Block ist leer: Er braucht eine Leerzeile vor dem &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>the custom block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>der benutzerdefinierte Block ist leer: Er braucht eine Leerzeile vor dem &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>a group where the English block has an item (line %1)</source>
        <translation>eine Gruppe, wo der englische Block einen Eintrag hat (Zeile %1)</translation>
    </message>
    <message>
        <source>an item where the English block has a group (line %1)</source>
        <translation>ein Eintrag, wo der englische Block eine Gruppe hat (Zeile %1)</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 has %n items, in the English block %2 (line %3)</source>
        <translation>
            <numerusform>die Gruppe %1 hat %n Eintrag, im englischen Block %2 (Zeile %3)</numerusform>
            <numerusform>die Gruppe %1 hat %n Einträge, im englischen Block %2 (Zeile %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>maximum length %1, in the English block %2 (line %3)</source>
        <translation>Höchstlänge %1, im englischen Block %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the English block</source>
        <translation>keine Zeile mit &quot;&gt;&quot; beendet den englischen Block</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the custom block</source>
        <translation>keine Zeile mit &quot;&gt;&quot; beendet den benutzerdefinierten Block</translation>
    </message>
    <message numerus="yes">
        <source>the custom block has %n records, the English block %1</source>
        <translation>
            <numerusform>der benutzerdefinierte Block hat %n Datensatz, der englische Block %1</numerusform>
            <numerusform>der benutzerdefinierte Block hat %n Datensätze, der englische Block %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no revision line after the second block</source>
        <translation>keine Revisionszeile nach dem zweiten Block</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>TooLong</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was written: %n texts are longer than their items allow, and the cutter refuses a language holding one. Shorten them first:</source>
        <translation>
            <numerusform>Es wurde nichts geschrieben: %n Text ist länger, als sein Eintrag zulässt, und der Schneideplotter lehnt eine Sprache ab, die einen solchen enthält. Kürzen Sie ihn zuerst:</numerusform>
            <numerusform>Es wurde nichts geschrieben: %n Texte sind länger, als ihre Einträge zulassen, und der Schneideplotter lehnt eine Sprache ab, die einen solchen enthält. Kürzen Sie sie zuerst:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TooLongTexts</name>
    <message>
        <source>Group &quot;%1&quot;, item &quot;%2&quot;</source>
        <extracomment>an item: the name of its group, its English text</extracomment>
        <translation>Gruppe „%1“, Eintrag „%2“</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3</source>
        <extracomment>a text too long for its item: the item, the text&apos;s length, the item&apos;s room</extracomment>
        <translation>%1: %2 Bytes, höchstens %3</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Zum Eintrag wechseln</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %n weiterer</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take. They are kept whole; shorten them before writing to the cutter or to disk:</source>
        <translation>
            <numerusform>%n Text ist länger, als sein Eintrag zulässt. Er bleibt ganz erhalten; kürzen Sie ihn, bevor Sie in den Schneideplotter oder auf die Festplatte schreiben:</numerusform>
            <numerusform>%n Texte sind länger, als ihre Einträge zulassen. Sie bleiben ganz erhalten; kürzen Sie sie, bevor Sie in den Schneideplotter oder auf die Festplatte schreiben:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take; shorten them first:</source>
        <translation>
            <numerusform>%n Text ist länger, als sein Eintrag zulässt; kürzen Sie ihn zuerst:</numerusform>
            <numerusform>%n Texte sind länger, als ihre Einträge zulassen; kürzen Sie sie zuerst:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranslationChecks</name>
    <message>
        <source>the text is the English text</source>
        <translation>der Text ist der englische Text</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text does not</source>
        <translation>das Englische endet auf „%1“, der Text nicht</translation>
    </message>
    <message>
        <source>the text ends with &quot;%1&quot;, the English does not</source>
        <translation>der Text endet auf „%1“, das Englische nicht</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text with &quot;%2&quot;</source>
        <translation>das Englische endet auf „%1“, der Text auf „%2“</translation>
    </message>
    <message>
        <source>the text starts with a space, the English does not</source>
        <translation>der Text beginnt mit einem Leerzeichen, das Englische nicht</translation>
    </message>
    <message>
        <source>the text ends with a space, the English does not</source>
        <translation>der Text endet mit einem Leerzeichen, das Englische nicht</translation>
    </message>
    <message>
        <source>the text has a double space, the English does not</source>
        <translation>der Text hat ein doppeltes Leerzeichen, das Englische nicht</translation>
    </message>
    <message>
        <source>the English is in capitals, the text is not</source>
        <translation>das Englische ist in Großbuchstaben, der Text nicht</translation>
    </message>
    <message>
        <source>the text is in capitals, the English is not</source>
        <translation>der Text ist in Großbuchstaben, das Englische nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the English is missing from the text</source>
        <translation>„%1“ des Englischen fehlt im Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary</source>
        <translation>„%1“ steht nicht im Wörterbuch</translation>
    </message>
    <message>
        <source>the same English text is mostly translated &quot;%1&quot;</source>
        <translation>derselbe englische Text ist meist mit „%1“ übersetzt</translation>
    </message>
    <message>
        <source>the same English text is also translated &quot;%1&quot;</source>
        <translation>derselbe englische Text ist auch mit „%1“ übersetzt</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not in the dictionary (%n times)</source>
        <translation>
            <numerusform>„%1“ steht nicht im Wörterbuch (%n-mal)</numerusform>
            <numerusform>„%1“ steht nicht im Wörterbuch (%n-mal)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeController</name>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Aufklappen</translation>
    </message>
    <message>
        <source>Expand &amp;All</source>
        <translation>Alle auf&amp;klappen</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>&amp;Zuklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>UsbCutter</name>
    <message>
        <source>The USB cutter or its driver library (libKaldaUSB) was not found.</source>
        <translation>Der USB-Schneideplotter oder seine Treiberbibliothek (libKaldaUSB) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB reply endpoint stalled: it refused to send.</source>
        <translation>Der USB-Antwortendpunkt des Schneideplotters ist blockiert: Er hat das Senden verweigert.</translation>
    </message>
    <message>
        <source>USB cannot be used: %1.</source>
        <translation>USB kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (its interface cannot be claimed): close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet (seine Schnittstelle kann nicht belegt werden): Schließen Sie dieses Programm, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1: its interface cannot be claimed: %2.</source>
        <translation>%1: Seine Schnittstelle kann nicht belegt werden: %2.</translation>
    </message>
    <message>
        <source>%1 does not take requests for replies.</source>
        <translation>%1 nimmt keine Anfragen nach Antworten an.</translation>
    </message>
    <message>
        <source>The USB cutter went away.</source>
        <translation>Der USB-Schneideplotter ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB command endpoint stalled: it refused what was sent.</source>
        <translation>Der USB-Befehlsendpunkt des Schneideplotters ist blockiert: Er hat das Gesendete verweigert.</translation>
    </message>
    <message>
        <source>There is no USB device %1: is the cutter connected and switched on?</source>
        <translation>Es gibt kein USB-Gerät %1: Ist der Schneideplotter angeschlossen und eingeschaltet?</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The setting &quot;USB cutter IDs&quot; holds %1, which is no VID:PID (4 + 4 hex digits, as in 1209:c0de); it is left out.</source>
        <translation>Die Einstellung „USB cutter IDs“ enthält %1, was kein VID:PID ist (4 + 4 Hexziffern, wie in 1209:c0de); der Wert wird ausgelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no USB device: give VID:PID as 4 + 4 hex digits, as in 1209:c0de, optionally followed by :SERIAL</source>
        <translation>„%1“ ist kein USB-Gerät: Geben Sie VID:PID als 4 + 4 Hexziffern an, wie in 1209:c0de, optional gefolgt von :SERIAL</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a serial number is printable ASCII without spaces</source>
        <translation>„%1“: Eine Seriennummer besteht aus druckbaren ASCII-Zeichen ohne Leerzeichen</translation>
    </message>
    <message>
        <source>There is no device file %1.</source>
        <translation>Es gibt keine Gerätedatei %1.</translation>
    </message>
    <message>
        <source>%1 is no USB printer-class device: such a file is a character device under /dev/usb/ (as /dev/usb/lp0).</source>
        <translation>%1 ist kein USB-Gerät der Druckerklasse: Eine solche Datei ist ein zeichenorientiertes Gerät unter /dev/usb/ (wie /dev/usb/lp0).</translation>
    </message>
    <message>
        <source>USB cutter</source>
        <translation>USB-Schneideplotter</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>%1 (%2, bus %3 device %4)</source>
        <extracomment>a USB device: its name, VID:PID, and where it is connected</extracomment>
        <translation>%1 (%2, Bus %3, Gerät %4)</translation>
    </message>
    <message>
        <source>The USB cutter %1 is not connected (or not switched on).</source>
        <translation>Der USB-Schneideplotter %1 ist nicht angeschlossen (oder nicht eingeschaltet).</translation>
    </message>
    <message>
        <source>No USB cutter was found: none is connected and switched on, and the maker&apos;s driver library (libKaldaUSB) is not installed.</source>
        <translation>Es wurde kein USB-Schneideplotter gefunden: Keiner ist angeschlossen und eingeschaltet, und die Treiberbibliothek des Herstellers (libKaldaUSB) ist nicht installiert.</translation>
    </message>
    <message>
        <source>Other USB devices are connected (%1); one of them is taken for the cutter only when it is chosen in Configuration &gt; Configure Port (or with --usb-device).</source>
        <translation>Andere USB-Geräte sind angeschlossen (%1); eines davon wird nur dann als Schneideplotter verwendet, wenn es unter Konfiguration &gt; Anschluss einrichten (oder mit --usb-device) gewählt ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n USB cutters are connected (%1): choose one in Configuration &gt; Configure Port.</source>
        <translation>
            <numerusform>%n USB-Schneideplotter ist angeschlossen (%1): Wählen Sie einen unter Konfiguration &gt; Anschluss einrichten.</numerusform>
            <numerusform>%n USB-Schneideplotter sind angeschlossen (%1): Wählen Sie einen unter Konfiguration &gt; Anschluss einrichten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device at bus %1 device %2 is no longer connected.</source>
        <translation>Das Gerät an Bus %1, Gerät %2 ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>%1 is used by a kernel driver: Tessaro leaves it to that driver.</source>
        <translation>%1 wird von einem Kerneltreiber verwendet: Tessaro überlässt es diesem Treiber.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie dieses Programm, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver cdc_acm: it is a serial device; choose its /dev/ttyACM port instead.</source>
        <translation>%1 wird vom Kerneltreiber cdc_acm verwendet: Es ist ein serielles Gerät; wählen Sie stattdessen seinen Anschluss /dev/ttyACM.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: it is a serial adapter; choose its /dev/ttyUSB port instead.</source>
        <translation>%1 wird vom Kerneltreiber %2 verwendet: Es ist ein serieller Adapter; wählen Sie stattdessen seinen Anschluss /dev/ttyUSB.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver usblp: choose its printer-class device file /dev/usb/lp* instead.</source>
        <translation>%1 wird vom Kerneltreiber usblp verwendet: Wählen Sie stattdessen seine Gerätedatei der Druckerklasse /dev/usb/lp*.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: Tessaro leaves it to that driver.</source>
        <translation>%1 wird vom Kerneltreiber %2 verwendet: Tessaro überlässt es diesem Treiber.</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1 (it belongs to the group %2, mode %3).</source>
        <translation>Sie dürfen das Gerät %1 des USB-Schneideplotters nicht öffnen (es gehört der Gruppe %2, Modus %3).</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1.</source>
        <translation>Sie dürfen das Gerät %1 des USB-Schneideplotters nicht öffnen.</translation>
    </message>
    <message>
        <source>Add a udev rule that gives the device to the group plugdev, as root in /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
then run &quot;udevadm control --reload-rules&quot;, plug the cutter in again, and make sure you are in the group plugdev (sudo adduser &quot;$USER&quot; plugdev; log in again). &quot;tessaro-cli usb-rule %2&quot; prints the rule.</source>
        <translation>Fügen Sie als root in /etc/udev/rules.d/60-tessaro-cutter.rules eine udev-Regel hinzu, die das Gerät der Gruppe plugdev gibt:
%1
Führen Sie dann &quot;udevadm control --reload-rules&quot; aus, stecken Sie den Schneideplotter neu ein, und stellen Sie sicher, dass Sie in der Gruppe plugdev sind (sudo adduser &quot;$USER&quot; plugdev; neu anmelden). &quot;tessaro-cli usb-rule %2&quot; gibt die Regel aus.</translation>
    </message>
    <message>
        <source>The setting &quot;USB device&quot; is not used: %1</source>
        <translation>Die Einstellung „USB device“ wird nicht verwendet: %1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standardleiste</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Kommunikationsleiste</translation>
    </message>
    <message>
        <source>&amp;Rearrange</source>
        <translation>&amp;Neu anordnen</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>&amp;Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WorkbenchController</name>
    <message>
        <source>Ne&amp;xt Untranslated</source>
        <translation>&amp;Nächster unübersetzter Eintrag</translation>
    </message>
    <message>
        <source>Next Untranslated|Go to the next item that is not translated yet</source>
        <translation>Nächster unübersetzter Eintrag|Zum nächsten Eintrag wechseln, der noch nicht übersetzt ist</translation>
    </message>
    <message>
        <source>Pre&amp;vious Untranslated</source>
        <translation>&amp;Vorheriger unübersetzter Eintrag</translation>
    </message>
    <message>
        <source>Previous Untranslated|Go to the previous item that is not translated yet</source>
        <translation>Vorheriger unübersetzter Eintrag|Zum vorherigen Eintrag wechseln, der noch nicht übersetzt ist</translation>
    </message>
    <message>
        <source>Fi&amp;lter Items</source>
        <translation>Einträge fi&amp;ltern</translation>
    </message>
    <message>
        <source>Filter|Show only the items that hold a text</source>
        <translation>Filtern|Nur die Einträge zeigen, die einen Text enthalten</translation>
    </message>
    <message>
        <source>Filter items</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Show the items whose English, custom or new text holds this</source>
        <translation>Die Einträge zeigen, deren englischer, benutzerdefinierter oder neuer Text dies enthält</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <extracomment>a choice of which items the tree shows: those not translated yet</extracomment>
        <translation>Nicht übersetzt</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Seit dem letzten Speichern geändert</translation>
    </message>
    <message>
        <source>Which items the tree shows</source>
        <translation>Welche Einträge die Baumansicht zeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 translated</source>
        <translation>
            <numerusform>%n von %1 übersetzt</numerusform>
            <numerusform>%n von %1 übersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is translated.</source>
        <translation>Alle Einträge sind übersetzt.</translation>
    </message>
    <message>
        <source>Wrapped to the first untranslated item.</source>
        <translation>Wieder am Anfang: erster unübersetzter Eintrag.</translation>
    </message>
    <message>
        <source>Wrapped to the last untranslated item.</source>
        <translation>Wieder am Ende: letzter unübersetzter Eintrag.</translation>
    </message>
    <message>
        <source>With findings</source>
        <extracomment>a choice of which items the tree shows: those the translation checks found something in</extracomment>
        <translation>Mit Befunden</translation>
    </message>
</context>
</TS>
