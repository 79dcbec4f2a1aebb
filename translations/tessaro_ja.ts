<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 The Tessaro developers. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tessaro-cli --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessaro-cli %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value must follow it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no such option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one argument too many for %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give %1 to write over it in place all the same; stopped during the save, tessaro-cli would leave it damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or
.xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in
.tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the translations of IN (XLIFF or PO) into the items of FILE and save the result
to OUT. Status 0: all taken; 1: the refused texts are listed and OUT holds the rest;
2: IN cannot be read or holds no unit, and OUT is not written. With --in-place, an OUT
whose folder takes no new files is written over in place.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,
2 trouble.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must end in .xlf, .xliff, .po or .tmx to say the format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: no --language given: %1 names the custom texts&apos; language &quot;%2&quot; (not known)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing imported; %1 is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb alone: the USB device chosen in the window, else the driver library when it is
       installed, else the only known cutter connected; --usb-device never uses the library)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one argument too many for %1 LINK %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not none, hardware or xonxoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of milliseconds, 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINK is missing (--port DEVICE or --usb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one link may be given, and --usb is given too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--usb-driver and --usb-device exclude each other: the driver library cannot be told which device to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exchange was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cutter&apos;s answer</source>
        <extracomment>where a language text that is not valid came from, in place of a file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tessaro-cli COMMAND ARGUMENTS

Commands:
  check FILE...                  print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot;; with several
                                 files a line each, led by &quot;FILE: &quot;, the status the worst
  save FILE OUT [--no-init-new]  open FILE and save it to OUT (no backup)
  cutfile FILE OUT               write the cut file of FILE to OUT
  print FILE --pdf OUT           write the printout of FILE to OUT as a PDF
  translate FILE SOURCE OUT      take the translations of SOURCE over into FILE, save to OUT
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 the items of FILE for a translation tool (XLIFF 1.2, PO, or
                                 TMX 1.4b of the translated items),
                                 CODE the custom texts&apos; language (de, pt-BR; default und)
  import FILE IN OUT             take the translations of IN (XLIFF or PO) into FILE, save to
                                 OUT; refused texts are listed; status 0 all taken, 1 some
                                 refused (OUT holds the rest), 2 nothing could be read
  diff OLD NEW                   one line per difference from OLD to NEW; status 0 the same,
                                 1 they differ, 2 trouble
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; for FILE; with several files a line
each, led by &quot;FILE: &quot;, and the status the worst of them.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open FILE and save it to OUT as the editor would, without a backup copy. The new
text of every item starts as its custom text; with --no-init-new it starts empty.
With --in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the cut file of FILE to OUT: the file that sets the custom language when it is
sent to the cutter. With --in-place, an OUT whose folder takes no new files is
written over in place.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the translations of SOURCE over into FILE and save the result to OUT. With
--in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a command must be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the printout of the item list of FILE to OUT as a PDF.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1. The printout could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf OUT.pdf is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one argument too many for print FILE --pdf OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the USB cutters, whether they can be opened and why not.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the
group plugdev.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No USB cutter was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other USB devices (used only when named with --usb-device, or added to the setting &quot;USB cutter IDs&quot;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not VID:PID (4 + 4 hex digits, as in 1209:c0de)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutterExchange</name>
    <message>
        <source>Initializing cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading english language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading custom language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cutter model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group &quot;%1&quot;, item %2 (&quot;%3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom menu data is not valid for this rom revision !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom menu data version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutter firmware version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing custom language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying custom language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to the cutter reported &quot;%1&quot; while the exchange was at &quot;%2&quot;: a fault in Tessaro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutter answered before &quot;%1&quot; was sent: it is out of step with the program (it may have sent a prompt twice).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutter&apos;s reply to &quot;%1&quot; was longer than any reply it gives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line to the cutter was lost during the write: the cutter may now hold only part of the custom language. Write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The cutter did not answer &quot;%1&quot; within %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line did not take what was sent within %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The cutter&apos;s answer to &quot;QUERY.&quot; holds no revision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the cutter holds a group there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the cutter holds an item there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: sent with %n items, the cutter holds %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: sent with maximum length %2, the cutter holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sent &quot;%2&quot;, the cutter holds &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the cutter holds %n records, %1 were sent</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the custom language read back breaks off after %1 of %n records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the custom language read back is not a valid block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom language read back from the cutter differs from what was written (1 difference).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The custom language read back from the cutter differs from what was written (%n differences).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CutterLink</name>
    <message>
        <source>There is no serial port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is in use by another program, or you may not use it: on Linux the user must be in the group that owns the device, usually dialout (log in again after joining it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB connection to the cutter was lost: the cutter went away or was switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no serial port is chosen yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen yet: choose one with Configuration &gt; Configure Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The cutter kept DSR low (not ready to receive) for %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The port did not take what was sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The cutter took %1 of the %n bytes sent.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The USB connection to the cutter failed while sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the USB cutter cannot be opened again. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened again: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The written language could not be read back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line to the cutter was hung up or the port went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port reported an error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to communicationsport denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Communication Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>You may not open %1: it belongs to the group %2. Join that group (sudo adduser &quot;$USER&quot; %2) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>revision changed: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>group added: %1 (%n items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group removed: %1 (%n items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item added: %1, at most %n bytes, text %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item removed: %1, at most %n bytes, text %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>renamed: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length changed: %1 %2 -&gt; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text changed: %1 %2 -&gt; %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message numerus="yes">
        <source>%1: %n of %2 translated</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentReports</name>
    <message>
        <source>Invalid data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Save changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo|Undo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kanji Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Groups</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Group %1 of %2, %n Items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 of %2, Item %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeController</name>
    <message>
        <source>&amp;XLIFF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export XLIFF|Export the items for a translation tool as XLIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PO...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PO|Export the items for a translation tool as a gettext PO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import|Take the translations of an XLIFF or PO file into New text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare With File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare|Show what differs between this document and a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the custom texts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export XLIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLIFF Files (*.xlf *.xliff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO Files (*.po)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Files (*.xlf *.xliff *.po)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>before what is odd about a line of a translator&apos;s file, as a compiler writes it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and this document are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changed from %1 to this document:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>header: the revision line holds the control byte %1, which the file cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the group&apos;s name holds the control byte %2, which the file cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the English text holds the control byte %2, which the file cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the translation holds the control byte %2, which the file cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not UTF-8 at byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string continues nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a PO keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice in one entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string must be in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote inside a string must be written \&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string ends in a lone backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\%1 is not an escape of PO strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plural forms have no place in menu texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry has no msgstr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry has no msgid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header&apos;s charset is the placeholder &quot;CHARSET&quot;: the file is read as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the charset %1 is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry&apos;s text is not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DOCTYPE declares entities, which an XLIFF file does not need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not an XLIFF 1.2 file (its root is not &lt;xliff&gt; of %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file begins as %1 but does not go on as it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileController</name>
    <message>
        <source>Open Custom Menu File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|Start an empty document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|Open a custom menu file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save the custom menu file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As|Save the custom menu file under another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|Exit Tessaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write To &amp;Disk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Disk|Write custom language to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Custom Menu File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Menu File (*.cmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 takes no new files, so the file is overwritten in place; if the program is stopped during the save the file is damaged. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write file to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMPL cutfiles (*.dmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HPGL cutfiles (*.hgl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General cutfiles (*.plt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cutfiles (*.dmp *.hgl *.plt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error writing data to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one file at a time can be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was removed by another program.

Keep Mine saves this document there again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program.

Reload it (the changes made here are lost), keep this document (Keep Mine saves it there, and the other program&apos;s version is kept as the backup copy), or compare the two first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, item %2 (%3): &quot;%4&quot; on the disk, &quot;%5&quot; here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the disk and this document are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changed from %1 on the disk to this document:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be found; it is taken off the recent files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a pipe that nothing reads from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was replaced by something else while it was being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only part of it could be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old content could not be put back either; the file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder %1 takes no new files, so the file could only be written over in place, and a save stopped halfway would damage it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, which takes no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a block device, which a save never writes into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1. It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than 256 MiB, more than any language text can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Translate From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate|Translate from another custom language file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item contains &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the beginning ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the end ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 strings found and translated.</source>
        <extracomment>more than two thousand million texts taken over</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalda Home &amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surf to Kalda&apos;s home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options|Configure program options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual of Tessaro cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: this desktop has no program set up to open it. Copy the address into a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessaro Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This manual is written in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemPanel</name>
    <message>
        <source>Group : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New : (max length : %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current length : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info on Kalda website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanjiKeyboard</name>
    <message>
        <source>Kanji Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a key of the on-screen keyboard, as printed on a keyboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps</source>
        <extracomment>a key of the on-screen keyboard: Caps Lock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a key of the on-screen keyboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source>Configure &amp;Port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port|Configure communications port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Autodetect Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autobaud|Autodetect baudrate of cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read From Cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read|Read languages from cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write To Cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write|Write custom language to cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>the command that stops an exchange with the cutter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop|Stop communications</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutter&apos;s answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Standard</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatically connect to USB when available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect USB connection and use it when available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlite modified items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlite customized items on the Items-list in the left panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent changes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only highlite changes made in the most recent session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After writing to the cutter, read the custom language back<byte value="xd"/>
and compare it with what was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the &amp;manual in a web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help shows the manual in the desktop&apos;s web browser.<byte value="xd"/>
Off, or where no browser can be started, Tessaro<byte value="xd"/>
shows it in a help window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always create &amp;backup copy (.bak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the previous version as a backup copy<byte value="xd"/>
every time you save the data. Each new backup<byte value="xd"/>
copy replaces the previous backup copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize &amp;New-field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When loading/reading custom menu language info,<byte value="xd"/>
fill in both Custom and New field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program &amp;language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of Tessaro&apos;s menus, dialogs and messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tessaro.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Communication Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>parity</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>flow control</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon / Xoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB cutter to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The only USB cutter connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other USB devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB: %1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview|Show the printout before printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>the tooltip of Print Setup, the printer&apos;s settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintList</name>
    <message numerus="yes">
        <source>%1 (%n items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the list ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated on the next page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 is not a speed the serial port runs at; it takes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by process %2 on the host %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked by another program: its lock file %2 cannot be read (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the cable or the adapter is plugged in, or choose the cutter&apos;s port in Configuration &gt; Configure Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program, which holds it for itself alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program, which has locked it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPortComponent</name>
    <message>
        <source>Unable to open com port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set com state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set com timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read com stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read from port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to purge com</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Not while the cutter is busy: wait, or press Stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <extracomment>the state of the window: the cutter has it, or it takes commands</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro is running already, but the running copy cannot be reached (%1). If it does not respond, end it and start Tessaro again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextImport</name>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, at most %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>with an id no item has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with an English text no item has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambiguous</source>
        <extracomment>a text of a translator&apos;s file that was refused: its English text stands in several items</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of another English text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked fuzzy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not marked as translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with an entity reference the file does not define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with a tab, line break or control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with a character outside Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with &apos;&gt;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too long</source>
        <extracomment>a text of a translator&apos;s file that was refused: longer than its item takes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n with an id no item has</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an English text no item has</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ambiguous</source>
        <extracomment>how many texts of a translator&apos;s file were refused because their English text stands in several items</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n given twice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of another English text</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marked fuzzy</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not marked as translated</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an entity reference the file does not define</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a tab, line break or control character</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a character outside Latin-1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with &apos;&gt;&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <extracomment>how many texts of a translator&apos;s file were refused because they are longer than their items take</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB, far more than any menu needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no text to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the English text %1 stands in %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>state %1</source>
        <extracomment>the state attribute of an XLIFF &lt;target&gt;, as in: state &quot;needs-translation&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 text imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n texts imported</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n refused: %2</source>
        <extracomment>%1 is the number imported (&quot;143 texts imported&quot;), %2 the refusals (&quot;1 too long, 1 given twice&quot;)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 unit without a usable id was matched by its English text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n units without a usable id were matched by their English text.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(no id)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 (the cutter&apos;s texts hold none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextProblem</name>
    <message>
        <source>the line %1 has no space between its number and its text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English block ends without an empty line after the group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom block ends without an empty line after the group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the group %1 says %n items, %2 follow</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the English block ends without its closing empty line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom block ends without its closing empty line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the English block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group where the English block has an item (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item where the English block has a group (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the group %1 has %n items, in the English block %2 (line %3)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>maximum length %1, in the English block %2 (line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the English block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the custom block</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the custom block has %n records, the English block %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no revision line after the second block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeController</name>
    <message>
        <source>&amp;Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbCutter</name>
    <message>
        <source>The USB cutter or its driver library (libKaldaUSB) was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutter&apos;s USB reply endpoint stalled: it refused to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program (its interface cannot be claimed): close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its interface cannot be claimed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take requests for replies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB cutter went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutter&apos;s USB command endpoint stalled: it refused what was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no USB device %1: is the cutter connected and switched on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;USB cutter IDs&quot; holds %1, which is no VID:PID (4 + 4 hex digits, as in 1209:c0de); it is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no USB device: give VID:PID as 4 + 4 hex digits, as in 1209:c0de, optionally followed by :SERIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a serial number is printable ASCII without spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no device file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no USB printer-class device: such a file is a character device under /dev/usb/ (as /dev/usb/lp0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB cutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, bus %3 device %4)</source>
        <extracomment>a USB device: its name, VID:PID, and where it is connected</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB cutter %1 is not connected (or not switched on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No USB cutter was found: none is connected and switched on, and the maker&apos;s driver library (libKaldaUSB) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other USB devices are connected (%1); one of them is taken for the cutter only when it is chosen in Configuration &gt; Configure Port (or with --usb-device).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n USB cutters are connected (%1): choose one in Configuration &gt; Configure Port.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The device at bus %1 device %2 is no longer connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by a kernel driver: Tessaro leaves it to that driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver cdc_acm: it is a serial device; choose its /dev/ttyACM port instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: it is a serial adapter; choose its /dev/ttyUSB port instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver usblp: choose its printer-class device file /dev/usb/lp* instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: Tessaro leaves it to that driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1 (it belongs to the group %2, mode %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a udev rule that gives the device to the group plugdev, as root in /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
then run &quot;udevadm control --reload-rules&quot;, plug the cutter in again, and make sure you are in the group plugdev (sudo adduser &quot;$USER&quot; plugdev; log in again). &quot;tessaro-cli usb-rule %2&quot; prints the rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;USB device&quot; is not used: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>&amp;Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rearrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkbenchController</name>
    <message>
        <source>Ne&amp;xt Untranslated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Untranslated|Go to the next item that is not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious Untranslated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Untranslated|Go to the previous item that is not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;lter Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter|Show only the items that hold a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the items whose English, custom or new text holds this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untranslated</source>
        <extracomment>a choice of which items the tree shows: those not translated yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which items the tree shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 translated</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is translated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrapped to the first untranslated item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrapped to the last untranslated item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
