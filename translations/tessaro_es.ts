<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 The Tessaro developers. All rights reserved.</source>
        <translation>Copyright © 2026 Los desarrolladores de Tessaro. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CheckController</name>
    <message>
        <source>Inconsistent</source>
        <translation>Incoherente</translation>
    </message>
    <message>
        <source>Same as English</source>
        <extracomment>a check: the text is still its English text</extracomment>
        <translation>Igual al inglés</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Capitals</source>
        <extracomment>a check: all capitals in the English and not in the text, or the other way round</extracomment>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Ignored: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the list of findings: the group and the item</extracomment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>C&amp;heck Translations</source>
        <translation>C&amp;omprobar traducciones</translation>
    </message>
    <message>
        <source>Check Translations|List what the translation checks find in the texts</source>
        <translation>Comprobar traducciones|Mostrar lo que encuentran las comprobaciones de traducción en los textos</translation>
    </message>
    <message>
        <source>&amp;Go to Item</source>
        <translation>&amp;Ir al elemento</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Ignore</source>
        <translation>&amp;No ignorar</translation>
    </message>
    <message>
        <source>&amp;Show Ignored</source>
        <translation>&amp;Mostrar ignorados</translation>
    </message>
    <message>
        <source>Translation Checks</source>
        <translation>Comprobaciones de traducción</translation>
    </message>
    <message>
        <source>Close the list of findings</source>
        <translation>Cerrar la lista de avisos</translation>
    </message>
    <message>
        <source>Show i&amp;gnored</source>
        <translation>Mostrar i&amp;gnorados</translation>
    </message>
    <message>
        <source>Findings: %1, ignored: %2</source>
        <translation>Avisos: %1, ignorados: %2</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Avisos: %1</translation>
    </message>
    <message>
        <source>Too long</source>
        <extracomment>a check: the text is longer than its item allows</extracomment>
        <translation>Demasiado largo</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file</source>
        <translation>el nombre no está en UTF-8, la única codificación de nombres de archivo que admite Tessaro; cambie el nombre del archivo</translation>
    </message>
    <message>
        <source>Try &apos;tessaro-cli --help&apos;.</source>
        <translation>Pruebe &apos;tessaro-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli %1 %2</source>
        <translation>Uso: tessaro-cli %1 %2</translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation>no admite ningún valor</translation>
    </message>
    <message>
        <source>a value must follow it</source>
        <translation>debe ir seguida de un valor</translation>
    </message>
    <message>
        <source>%1 has no such option</source>
        <translation>%1 no tiene esa opción</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>one argument too many for %1 %2</source>
        <translation>un argumento de más para %1 %2</translation>
    </message>
    <message>
        <source>Give %1 to write over it in place all the same; stopped during the save, tessaro-cli would leave it damaged.</source>
        <translation>Indique %1 para sobrescribirlo en su sitio de todos modos; si se detuviera durante el guardado, tessaro-cli lo dejaría dañado.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Datos no válidos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR</source>
        <translation>&quot;%1&quot; no es una etiqueta de idioma como de, fr-CA o pt-BR</translation>
    </message>
    <message>
        <source>the name must end in .xlf, .xliff, .po or .tmx to say the format</source>
        <translation>el nombre debe terminar en .xlf, .xliff, .po o .tmx para indicar el formato</translation>
    </message>
    <message>
        <source>warning: no --language given: %1 names the custom texts&apos; language &quot;%2&quot; (not known)</source>
        <translation>aviso: no se indicó --language: %1 da como idioma de los textos personalizados &quot;%2&quot; (desconocido)</translation>
    </message>
    <message>
        <source>Nothing imported; %1 is not written.</source>
        <translation>No se ha importado nada; %1 no se ha escrito.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb alone: the USB device chosen in the window, else the driver library when it is
       installed, else the only known cutter connected; --usb-device never uses the library)
</source>
        <translation>Uso: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
     tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 son /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb solo: el dispositivo USB elegido en la ventana; si no, la biblioteca del
       controlador, si está instalada; si no, el único plóter conocido conectado;
       --usb-device nunca usa la biblioteca)
</translation>
    </message>
    <message>
        <source>one argument too many for %1 LINK %2</source>
        <translation>un argumento de más para %1 LINK %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number</source>
        <translation>&quot;%1&quot; no es un número positivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not none, hardware or xonxoff</source>
        <translation>&quot;%1&quot; no es none, hardware ni xonxoff</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of milliseconds, 0 or more</source>
        <translation>&quot;%1&quot; no es un número de milisegundos, 0 o más</translation>
    </message>
    <message>
        <source>LINK is missing (--port DEVICE or --usb)</source>
        <translation>falta LINK (--port DEVICE o --usb)</translation>
    </message>
    <message>
        <source>only one link may be given, and --usb is given too</source>
        <translation>solo se puede indicar una conexión, y también se indica --usb</translation>
    </message>
    <message>
        <source>--usb-driver and --usb-device exclude each other: the driver library cannot be told which device to use.</source>
        <translation>--usb-driver y --usb-device se excluyen mutuamente: a la biblioteca del controlador no se le puede indicar qué dispositivo usar.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The exchange was stopped.</source>
        <translation>Se detuvo la comunicación.</translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>No se pudo leer del plóter.</translation>
    </message>
    <message>
        <source>the cutter&apos;s answer</source>
        <extracomment>where a language text that is not valid came from, in place of a file&apos;s name</extracomment>
        <translation>la respuesta del plóter</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>No se pudo escribir en el plóter.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Idioma personalizado escrito y verificado: %n elemento.</numerusform>
            <numerusform>Idioma personalizado escrito y verificado: %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Idioma personalizado escrito: %n elemento.</numerusform>
            <numerusform>Idioma personalizado escrito: %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; for FILE; with several files a line
each, led by &quot;FILE: &quot;, and the status the worst of them.
</source>
        <translation>Imprime &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; para FILE; con varios archivos, una
línea por archivo precedida de &quot;FILE: &quot;, y como estado el peor de ellos.
</translation>
    </message>
    <message>
        <source>Open FILE and save it to OUT as the editor would, without a backup copy. The new
text of every item starts as its custom text; with --no-init-new it starts empty.
With --in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Abre FILE y lo guarda en OUT como lo haría el editor, sin copia de seguridad. El
texto nuevo de cada elemento empieza siendo su texto personalizado; con --no-init-new
empieza vacío. Con --in-place, un OUT cuya carpeta no admite archivos nuevos se
sobrescribe en su sitio.
</translation>
    </message>
    <message>
        <source>Write the cut file of FILE to OUT: the file that sets the custom language when it is
sent to the cutter. With --in-place, an OUT whose folder takes no new files is
written over in place.
</source>
        <translation>Escribe el archivo de corte de FILE en OUT: el archivo que establece el idioma
personalizado cuando se envía al plóter. Con --in-place, un OUT cuya carpeta no admite
archivos nuevos se sobrescribe en su sitio.
</translation>
    </message>
    <message>
        <source>Take the translations of SOURCE over into FILE and save the result to OUT. With
--in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Incorpora a FILE las traducciones de SOURCE y guarda el resultado en OUT. Con
--in-place, un OUT cuya carpeta no admite archivos nuevos se sobrescribe en su sitio.
</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Se produjo un error al intentar traducir los datos.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Traducción terminada.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>No se encontró ninguna cadena que traducir.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n cadena encontrada y traducida.</numerusform>
            <numerusform>%n cadenas encontradas y traducidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>a command must be given</source>
        <translation>debe indicarse un comando</translation>
    </message>
    <message>
        <source>no such option</source>
        <translation>no existe esa opción</translation>
    </message>
    <message>
        <source>no such command</source>
        <translation>no existe ese comando</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;. %2</source>
        <translation>No se puede ejecutar &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. The printout could not be made.</source>
        <translation>No se puede escribir el archivo %1. No se pudo generar la impresión.</translation>
    </message>
    <message>
        <source>--pdf OUT.pdf is missing</source>
        <translation>falta --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>one argument too many for print FILE --pdf OUT.pdf</source>
        <translation>un argumento de más para print FILE --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>List the USB cutters, whether they can be opened and why not.
</source>
        <translation>Lista los plóteres USB, si se pueden abrir y, si no, por qué.
</translation>
    </message>
    <message>
        <source>Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the
group plugdev.
</source>
        <translation>Imprime una regla udev que asigna el dispositivo (4 + 4 dígitos hexadecimales, como
en 1209:c0de) al grupo plugdev.
</translation>
    </message>
    <message>
        <source>No USB cutter was found.</source>
        <translation>No se encontró ningún plóter USB.</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>se puede abrir</translation>
    </message>
    <message>
        <source>cannot be opened. %1</source>
        <translation>no se puede abrir. %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>Other USB devices (used only when named with --usb-device, or added to the setting &quot;USB cutter IDs&quot;):</source>
        <translation>Otros dispositivos USB (solo se usan si se indican con --usb-device o se añaden al ajuste &quot;USB cutter IDs&quot;):</translation>
    </message>
    <message>
        <source>not VID:PID (4 + 4 hex digits, as in 1209:c0de)</source>
        <translation>no es VID:PID (4 + 4 dígitos hexadecimales, como en 1209:c0de)</translation>
    </message>
    <message>
        <source>%1 takes western, hd44780-a00 or the name of a table file.</source>
        <translation>%1 admite western, hd44780-a00 o el nombre de un archivo de tabla.</translation>
    </message>
    <message>
        <source>Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or
.xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in
.tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).
--charset names the display&apos;s characters the texts are written as: western (the
default), hd44780-a00 or a table file.
</source>
        <translation>Escribe los elementos de FILE para una herramienta de traducción: XLIFF 1.2 si OUT
termina en .xlf o .xliff, PO de gettext si termina en .po, una memoria de traducción
TMX 1.4b si termina en .tmx. --language indica el idioma de los textos personalizados
(de, fr-CA, pt-BR). --charset indica los caracteres de la pantalla con los que están
escritos los textos: western (el predeterminado), hd44780-a00 o un archivo de tabla.
</translation>
    </message>
    <message>
        <source>Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,
2 trouble. --charset names the display&apos;s characters the texts are shown as.
</source>
        <translation>Imprime una línea por cada diferencia de OLD a NEW; estado 0 si son iguales, 1 si
difieren, 2 si hay problemas. --charset indica los caracteres de la pantalla con los
que se muestran los textos.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no check; the checks are %2</source>
        <translation>&quot;%1&quot; no es ninguna comprobación; las comprobaciones son %2</translation>
    </message>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>grupo %1, elemento %2 (%3)</translation>
    </message>
    <message>
        <source>spelling needs --language to say the dictionary</source>
        <translation>spelling necesita --language para indicar el diccionario</translation>
    </message>
    <message>
        <source>no spelling dictionary for &quot;%1&quot; is installed</source>
        <translation>no hay instalado ningún diccionario ortográfico para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Write the printout of the item list of FILE to OUT as a PDF.
--charset names the display&apos;s characters the texts are printed as.
</source>
        <translation>Escribe la impresión de la lista de elementos de FILE en OUT como PDF.
--charset indica los caracteres de la pantalla con los que se imprimen los textos.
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
        <translation>Incorpora las traducciones de IN (XLIFF o PO) a los elementos de FILE y guarda el
resultado en OUT. Un elemento modificado en FILE desde que se exportó IN conserva su
texto; si IN trae otro, ese texto no se incorpora y se lista como conflicto. Estado 0:
se incorporan todos; 1: se listan los textos rechazados y en conflicto, y OUT contiene
el resto; 2: IN no se puede leer o no contiene ninguna unidad, y OUT no se escribe. Con
--in-place, un OUT cuya carpeta no admite archivos nuevos se sobrescribe en su sitio.
--charset indica los caracteres de la pantalla con los que se leen los textos: western
(el predeterminado), hd44780-a00 o un archivo de tabla.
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
        <translation>Comprueba las traducciones de cada FILE e imprime una línea por cada aviso:
FILE:LINE: comprobación: grupo &quot;Tool&quot;, elemento 2 (&quot;Offset&quot;): mensaje
LINE es la línea del elemento en el bloque personalizado. Las comprobaciones: inconsistent
(el mismo texto en inglés traducido de formas distintas), untranslated-same, punctuation,
spaces, case, numbers, too-long (un texto más largo de lo que permite su elemento) y
spelling, que solo se ejecuta con --language CODE (el diccionario de CODE debe estar
instalado), para que un script obtenga los mismos avisos en cualquier máquina.
--checks NAME,... ejecuta solo las comprobaciones indicadas. --charset indica los
caracteres de la pantalla con los que se leen los textos.
Estado 0: ningún aviso; 1: avisos; 2: un archivo no se puede leer o no es un texto de
idioma, o no hay diccionario para CODE o no existe esa tabla.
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
        <translation>Uso: tessaro-cli COMMAND ARGUMENTS

Comandos:
  check FILE...                  imprime &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot;; con varios
                                 archivos, una línea por archivo precedida de &quot;FILE: &quot;, y
                                 como estado el peor; los textos demasiado largos para sus
                                 elementos se listan, estado 1
  save FILE OUT [--no-init-new]  abre FILE y lo guarda en OUT (sin copia de seguridad)
  cutfile FILE OUT               escribe el archivo de corte de FILE en OUT
  print FILE --pdf OUT           escribe la impresión de FILE en OUT como PDF
  translate FILE SOURCE OUT      incorpora a FILE las traducciones de SOURCE y guarda en OUT;
                                 los textos demasiado largos para sus elementos se listan y
                                 no se incorporan: estado 1
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 los elementos de FILE para una herramienta de traducción
                                 (XLIFF 1.2, PO o TMX 1.4b de los elementos traducidos);
                                 CODE es el idioma de los textos personalizados (de, pt-BR;
                                 predeterminado und)
  import FILE IN OUT             incorpora a FILE las traducciones de IN (XLIFF o PO) y
                                 guarda en OUT; se listan los textos rechazados; estado 0
                                 si se incorporan todos, 1 si se rechazan algunos (OUT
                                 contiene el resto), 2 si no se pudo leer nada
  diff OLD NEW                   una línea por cada diferencia de OLD a NEW; estado 0 si son
                                 iguales, 1 si difieren, 2 si hay problemas
  lint FILE... [--language CODE] [--checks NAME,...]
                                 una línea por cada aviso de las comprobaciones de
                                 traducción; ortografía solo con --language; estado 0 si no
                                 hay ninguno, 1 si hay avisos, 2 si hay problemas
  read LINK OUT                  lee ambos idiomas del plóter y los guarda en OUT
  write LINK FILE                escribe el idioma personalizado de FILE en el plóter, y luego
                                 lo relee y lo compara (--no-verify: no lo hace;
                                 --verify-delay MS: espera MS milisegundos antes de releerlo,
                                 2000 por defecto)
      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]
            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
      además: --quiet (sin progreso en la salida de error estándar), --transcript FILE (cada
              byte, con su marca de tiempo)
  usb-list                       lista los plóteres USB, si se pueden abrir y, si no, por qué
  usb-rule VID:PID               imprime una regla udev que asigna el dispositivo al grupo
                                 plugdev
  --help                         muestra este texto; COMMAND --help muestra el uso de COMMAND
  --version                      muestra la versión

FILE es un archivo de menú personalizado (.cmf) o cualquier archivo que contenga un texto
de idioma.
export, import, diff, lint y print admiten --charset TABLE: los caracteres de la pantalla
con los que se escriben, leen y muestran los textos: western (predeterminado), hd44780-a00
o un archivo de tabla.
Un OUT que ya existe se sustituye en un solo paso, nunca queda a medio escribir. Si su
carpeta no admite archivos nuevos, solo se podría sobrescribir en su sitio, y una
detención durante el guardado lo dejaría dañado: en ese caso save, cutfile, translate e
import se niegan a escribirlo salvo que se indique --in-place.
Estado de salida: 0 éxito, 1 datos no válidos (o un plóter de otra revisión, o un plóter
que contiene algo distinto de lo que se escribió), 2 un archivo que no se puede leer o
escribir, 3 no se pudo abrir la conexión, se agotó el tiempo de espera, se detuvo (Ctrl+C)
o falló, 64 uso incorrecto (una línea indica qué argumento es incorrecto y por qué). OUT
solo se escribe cuando toda la operación tiene éxito (import: véase más arriba). Las
opciones pueden ir en cualquier lugar después del comando; después de &quot;--&quot; todo argumento
es un nombre de archivo.
</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over</source>
        <translation>
            <numerusform>%n texto incorporado</numerusform>
            <numerusform>%n textos incorporados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone: not translated in the source</source>
        <translation>
            <numerusform>%n dejado tal cual: no está traducido en el origen</numerusform>
            <numerusform>%n dejados tal cual: no están traducidos en el origen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not taken: too long</source>
        <translation>
            <numerusform>%n no incorporado: demasiado largo</numerusform>
            <numerusform>%n no incorporados: demasiado largos</numerusform>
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
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>CutterExchange</name>
    <message>
        <source>Initializing cutter</source>
        <translation>Inicializando el plóter</translation>
    </message>
    <message>
        <source>Reading english language</source>
        <translation>Leyendo el idioma inglés</translation>
    </message>
    <message>
        <source>Reading custom language</source>
        <translation>Leyendo el idioma personalizado</translation>
    </message>
    <message>
        <source>Reading cutter model</source>
        <translation>Leyendo el modelo del plóter</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;</source>
        <translation>grupo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;, item %2 (&quot;%3&quot;)</source>
        <translation>grupo &quot;%1&quot;, elemento %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>The custom menu data is not valid for this rom revision !</source>
        <translation>¡Los datos del menú personalizado no son válidos para esta revisión de la ROM!</translation>
    </message>
    <message>
        <source>Custom menu data version :</source>
        <translation>Versión de los datos del menú personalizado:</translation>
    </message>
    <message>
        <source>Cutter firmware version :</source>
        <translation>Versión del firmware del plóter:</translation>
    </message>
    <message>
        <source>Writing custom language</source>
        <translation>Escribiendo el idioma personalizado</translation>
    </message>
    <message>
        <source>Verifying custom language</source>
        <translation>Verificando el idioma personalizado</translation>
    </message>
    <message>
        <source>The link to the cutter reported &quot;%1&quot; while the exchange was at &quot;%2&quot;: a fault in Tessaro.</source>
        <translation>La conexión con el plóter informó de &quot;%1&quot; cuando la comunicación estaba en &quot;%2&quot;: un fallo de Tessaro.</translation>
    </message>
    <message>
        <source>The cutter answered before &quot;%1&quot; was sent: it is out of step with the program (it may have sent a prompt twice).</source>
        <translation>El plóter respondió antes de que se enviara &quot;%1&quot;: no está sincronizado con el programa (puede que haya enviado un indicador dos veces).</translation>
    </message>
    <message>
        <source>The cutter&apos;s reply to &quot;%1&quot; was longer than any reply it gives.</source>
        <translation>La respuesta del plóter a &quot;%1&quot; fue más larga que cualquier respuesta que da.</translation>
    </message>
    <message>
        <source>The line to the cutter was lost during the write: the cutter may now hold only part of the custom language. Write it again.</source>
        <translation>Se perdió la línea con el plóter durante la escritura: puede que el plóter contenga ahora solo una parte del idioma personalizado. Escríbalo de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter did not answer &quot;%1&quot; within %n seconds.</source>
        <translation>
            <numerusform>El plóter no respondió a &quot;%1&quot; en %n segundo.</numerusform>
            <numerusform>El plóter no respondió a &quot;%1&quot; en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line did not take what was sent within %n seconds.</source>
        <translation>
            <numerusform>La línea no aceptó lo enviado en %n segundo.</numerusform>
            <numerusform>La línea no aceptó lo enviado en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutter&apos;s answer to &quot;QUERY.&quot; holds no revision.</source>
        <translation>La respuesta del plóter a &quot;QUERY.&quot; no contiene ninguna revisión.</translation>
    </message>
    <message>
        <source>%1: the cutter holds a group there</source>
        <translation>%1: el plóter tiene un grupo ahí</translation>
    </message>
    <message>
        <source>%1: the cutter holds an item there</source>
        <translation>%1: el plóter tiene un elemento ahí</translation>
    </message>
    <message numerus="yes">
        <source>%1: sent with %n items, the cutter holds %2</source>
        <translation>
            <numerusform>%1: enviado con %n elemento, el plóter tiene %2</numerusform>
            <numerusform>%1: enviado con %n elementos, el plóter tiene %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: sent with maximum length %2, the cutter holds %3</source>
        <translation>%1: enviado con longitud máxima %2, el plóter tiene %3</translation>
    </message>
    <message>
        <source>%1: sent &quot;%2&quot;, the cutter holds &quot;%3&quot;</source>
        <translation>%1: enviado &quot;%2&quot;, el plóter tiene &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>the cutter holds %n records, %1 were sent</source>
        <translation>
            <numerusform>el plóter tiene %n registro, se enviaron %1</numerusform>
            <numerusform>el plóter tiene %n registros, se enviaron %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the custom language read back breaks off after %1 of %n records</source>
        <translation>
            <numerusform>el idioma personalizado releído se interrumpe tras %1 de %n registro</numerusform>
            <numerusform>el idioma personalizado releído se interrumpe tras %1 de %n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>the custom language read back is not a valid block</source>
        <translation>el idioma personalizado releído no es un bloque válido</translation>
    </message>
    <message>
        <source>The custom language read back from the cutter differs from what was written (1 difference).</source>
        <translation>El idioma personalizado releído del plóter difiere de lo escrito (1 diferencia).</translation>
    </message>
    <message numerus="yes">
        <source>The custom language read back from the cutter differs from what was written (%n differences).</source>
        <translation>
            <numerusform>El idioma personalizado releído del plóter difiere de lo escrito (%n diferencia).</numerusform>
            <numerusform>El idioma personalizado releído del plóter difiere de lo escrito (%n diferencias).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CutterLink</name>
    <message>
        <source>There is no serial port %1.</source>
        <translation>No existe el puerto serie %1.</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program, or you may not use it: on Linux the user must be in the group that owns the device, usually dialout (log in again after joining it).</source>
        <translation>El puerto %1 está en uso por otro programa, o no tiene permiso para usarlo: en Linux, el usuario debe pertenecer al grupo propietario del dispositivo, normalmente dialout (vuelva a iniciar sesión después de unirse a él).</translation>
    </message>
    <message>
        <source>The port %1 is already open.</source>
        <translation>El puerto %1 ya está abierto.</translation>
    </message>
    <message>
        <source>The USB connection to the cutter was lost: the cutter went away or was switched off.</source>
        <translation>Se perdió la conexión USB con el plóter: el plóter se desconectó o se apagó.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no serial port is chosen yet</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No serial port is chosen yet: choose one with Configuration &gt; Configure Port.</source>
        <translation>Todavía no se ha elegido ningún puerto serie: elija uno en Configuración &gt; Configurar puerto.</translation>
    </message>
    <message>
        <source>The port %1 does not exist.</source>
        <translation>El puerto %1 no existe.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter kept DSR low (not ready to receive) for %n seconds.</source>
        <translation>
            <numerusform>El plóter mantuvo DSR bajo (no listo para recibir) durante %n segundo.</numerusform>
            <numerusform>El plóter mantuvo DSR bajo (no listo para recibir) durante %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The port did not take what was sent: %1</source>
        <translation>El puerto no aceptó lo enviado: %1</translation>
    </message>
    <message numerus="yes">
        <source>The cutter took %1 of the %n bytes sent.</source>
        <translation>
            <numerusform>El plóter aceptó %1 del %n byte enviado.</numerusform>
            <numerusform>El plóter aceptó %1 de los %n bytes enviados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB connection to the cutter failed while sending.</source>
        <translation>La conexión USB con el plóter falló durante el envío.</translation>
    </message>
    <message>
        <source>the USB cutter cannot be opened again. %1</source>
        <translation>el plóter USB no se puede volver a abrir. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened again: %2.</source>
        <translation>%1 no se puede volver a abrir: %2.</translation>
    </message>
    <message>
        <source>The written language could not be read back: %1</source>
        <translation>No se pudo releer el idioma escrito: %1</translation>
    </message>
    <message>
        <source>The line to the cutter was hung up or the port went away.</source>
        <translation>Se colgó la línea con el plóter o el puerto desapareció.</translation>
    </message>
    <message>
        <source>The port reported an error: %1</source>
        <translation>El puerto informó de un error: %1</translation>
    </message>
    <message>
        <source>Access to communicationsport denied</source>
        <translation>Acceso denegado al puerto de comunicaciones</translation>
    </message>
    <message>
        <source>USB Communication Error</source>
        <translation>Error de comunicación USB</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>You may not open %1: it belongs to the group %2. Join that group (sudo adduser &quot;$USER&quot; %2) and log in again.</source>
        <translation>No tiene permiso para abrir %1: pertenece al grupo %2. Únase a ese grupo (sudo adduser &quot;$USER&quot; %2) y vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>DisplayCharset</name>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>Occidental (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>LCD japonés (HD44780 A00)</translation>
    </message>
    <message>
        <source>%1 is a control character</source>
        <translation>%1 es un carácter de control</translation>
    </message>
    <message>
        <source>%1 is not a character</source>
        <translation>%1 no es un carácter</translation>
    </message>
    <message>
        <source>%1 is kept for the bytes a display shows no character for</source>
        <translation>%1 está reservado para los bytes para los que una pantalla no muestra ningún carácter</translation>
    </message>
    <message>
        <source>expected a byte and its character, as in &quot;0xB6 U+30AB&quot;</source>
        <translation>se esperaba un byte y su carácter, como en &quot;0xB6 U+30AB&quot;</translation>
    </message>
    <message>
        <source>byte %1 is below 0x80: bytes 0x00 to 0x7F are the same on every display</source>
        <translation>el byte %1 es menor que 0x80: los bytes 0x00 a 0x7F son iguales en todas las pantallas</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, too large for a table of characters</source>
        <translation>%1: más de 1 MiB, demasiado grande para una tabla de caracteres</translation>
    </message>
    <message>
        <source>byte %1 is mapped already, on line %2</source>
        <translation>el byte %1 ya está asignado, en la línea %2</translation>
    </message>
    <message>
        <source>%1 is mapped already, from byte %2 on line %3</source>
        <translation>%1 ya está asignado, desde el byte %2 en la línea %3</translation>
    </message>
    <message>
        <source>%1 is the character of byte %2, which keeps its Western character</source>
        <translation>%1 es el carácter del byte %2, que conserva su carácter occidental</translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>grupo %1, elemento %2 (%3)</translation>
    </message>
    <message>
        <source>revision changed: %1 -&gt; %2</source>
        <translation>revisión cambiada: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>group added: %1 (%n items)</source>
        <translation>
            <numerusform>grupo añadido: %1 (%n elemento)</numerusform>
            <numerusform>grupo añadido: %1 (%n elementos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group removed: %1 (%n items)</source>
        <translation>
            <numerusform>grupo eliminado: %1 (%n elemento)</numerusform>
            <numerusform>grupo eliminado: %1 (%n elementos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item added: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>elemento añadido: %1, como máximo %n byte, texto %2</numerusform>
            <numerusform>elemento añadido: %1, como máximo %n bytes, texto %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item removed: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>elemento eliminado: %1, como máximo %n byte, texto %2</numerusform>
            <numerusform>elemento eliminado: %1, como máximo %n bytes, texto %2</numerusform>
        </translation>
    </message>
    <message>
        <source>renamed: %1 -&gt; %2</source>
        <translation>renombrado: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>length changed: %1 %2 -&gt; %3</source>
        <translation>longitud cambiada: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>text changed: %1 %2 -&gt; %3</source>
        <translation>texto cambiado: %1 %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message numerus="yes">
        <source>%1: %n of %2 translated</source>
        <translation>
            <numerusform>%1: %n de %2 traducido</numerusform>
            <numerusform>%1: %n de %2 traducidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Too long: %1 bytes, at most %2</source>
        <translation>Demasiado largo: %1 bytes, como máximo %2</translation>
    </message>
</context>
<context>
    <name>DocumentReports</name>
    <message>
        <source>Invalid data.</source>
        <translation>Datos no válidos.</translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Save changes ?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes (&quot;Undo Import de.po&quot;)</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo|Undo last action</source>
        <translation>Deshacer|Deshacer la última acción</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>Deshacer t&amp;odo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Kanji Keyboard</source>
        <translation>&amp;Teclado kanji</translation>
    </message>
    <message numerus="yes">
        <source>%n Groups</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Group %1 of %2, %n Items</source>
        <translation>
            <numerusform>Grupo %1 de %2, %n elemento</numerusform>
            <numerusform>Grupo %1 de %2, %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 of %2, Item %3 of %4</source>
        <translation>Grupo %1 de %2, elemento %3 de %4</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 no es un carácter de la pantalla (%2)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo|Redo what was undone</source>
        <translation>Rehacer|Rehacer lo que se deshizo</translation>
    </message>
    <message numerus="yes">
        <source>No room: this item takes at most %n bytes</source>
        <translation>
            <numerusform>No cabe: este elemento admite como máximo %n byte</numerusform>
            <numerusform>No cabe: este elemento admite como máximo %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the item&apos;s English text</extracomment>
        <translation>Editar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Undo All</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Deshacer todo</translation>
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
        <translation>Exportar XLIFF|Exportar los elementos como XLIFF para una herramienta de traducción</translation>
    </message>
    <message>
        <source>&amp;PO...</source>
        <translation>&amp;PO...</translation>
    </message>
    <message>
        <source>Export PO|Export the items for a translation tool as a gettext PO file</source>
        <translation>Exportar PO|Exportar los elementos como archivo PO de gettext para una herramienta de traducción</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>Import|Take the translations of an XLIFF or PO file into New text</source>
        <translation>Importar|Incorporar al texto nuevo las traducciones de un archivo XLIFF o PO</translation>
    </message>
    <message>
        <source>&amp;Compare With File...</source>
        <translation>&amp;Comparar con archivo...</translation>
    </message>
    <message>
        <source>Compare|Show what differs between this document and a file</source>
        <translation>Comparar|Mostrar las diferencias entre este documento y un archivo</translation>
    </message>
    <message>
        <source>Language of the custom texts:</source>
        <translation>Idioma de los textos personalizados:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR.</source>
        <translation>&quot;%1&quot; no es una etiqueta de idioma como de, fr-CA o pt-BR.</translation>
    </message>
    <message>
        <source>Export XLIFF</source>
        <translation>Exportar XLIFF</translation>
    </message>
    <message>
        <source>Export PO</source>
        <translation>Exportar PO</translation>
    </message>
    <message>
        <source>XLIFF Files (*.xlf *.xliff)</source>
        <translation>Archivos XLIFF (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>PO Files (*.po)</source>
        <translation>Archivos PO (*.po)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Import Translations</source>
        <translation>Importar traducciones</translation>
    </message>
    <message>
        <source>Translation Files (*.xlf *.xliff *.po)</source>
        <translation>Archivos de traducción (*.xlf *.xliff *.po)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>before what is odd about a line of a translator&apos;s file, as a compiler writes it</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Archivos de menú personalizado (*.cmf)</translation>
    </message>
    <message>
        <source>%1 and this document are the same.</source>
        <translation>%1 y este documento son iguales.</translation>
    </message>
    <message>
        <source>What changed from %1 to this document:</source>
        <translation>Cambios de %1 a este documento:</translation>
    </message>
    <message>
        <source>Import %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file imported</extracomment>
        <translation>Importar %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>header: the revision line holds the control byte %1, which the file cannot carry</source>
        <translation>encabezado: la línea de revisión contiene el byte de control %1, que el archivo no puede llevar</translation>
    </message>
    <message>
        <source>%1: the group&apos;s name holds the control byte %2, which the file cannot carry</source>
        <translation>%1: el nombre del grupo contiene el byte de control %2, que el archivo no puede llevar</translation>
    </message>
    <message>
        <source>%1: the English text holds the control byte %2, which the file cannot carry</source>
        <translation>%1: el texto en inglés contiene el byte de control %2, que el archivo no puede llevar</translation>
    </message>
    <message>
        <source>%1: the translation holds the control byte %2, which the file cannot carry</source>
        <translation>%1: la traducción contiene el byte de control %2, que el archivo no puede llevar</translation>
    </message>
    <message>
        <source>not UTF-8 at byte %1</source>
        <translation>no es UTF-8 en el byte %1</translation>
    </message>
    <message>
        <source>a string continues nothing</source>
        <translation>una cadena no continúa nada</translation>
    </message>
    <message>
        <source>%1 is not a PO keyword</source>
        <translation>%1 no es una palabra clave de PO</translation>
    </message>
    <message>
        <source>%1 is given twice in one entry</source>
        <translation>%1 aparece dos veces en una entrada</translation>
    </message>
    <message>
        <source>a string must be in double quotes</source>
        <translation>una cadena debe ir entre comillas dobles</translation>
    </message>
    <message>
        <source>a double quote inside a string must be written \&quot;</source>
        <translation>una comilla doble dentro de una cadena debe escribirse \&quot;</translation>
    </message>
    <message>
        <source>a string ends in a lone backslash</source>
        <translation>una cadena termina en una barra invertida suelta</translation>
    </message>
    <message>
        <source>\%1 is not an escape of PO strings</source>
        <translation>\%1 no es una secuencia de escape de las cadenas PO</translation>
    </message>
    <message>
        <source>plural forms have no place in menu texts</source>
        <translation>las formas plurales no tienen cabida en los textos de menú</translation>
    </message>
    <message>
        <source>the entry has no msgstr</source>
        <translation>la entrada no tiene msgstr</translation>
    </message>
    <message>
        <source>the entry has no msgid</source>
        <translation>la entrada no tiene msgid</translation>
    </message>
    <message>
        <source>the header&apos;s charset is the placeholder &quot;CHARSET&quot;: the file is read as UTF-8</source>
        <translation>el charset del encabezado es el marcador &quot;CHARSET&quot;: el archivo se lee como UTF-8</translation>
    </message>
    <message>
        <source>the charset %1 is not known</source>
        <translation>no se conoce el charset %1</translation>
    </message>
    <message>
        <source>the entry&apos;s text is not %1</source>
        <translation>el texto de la entrada no está en %1</translation>
    </message>
    <message>
        <source>the DOCTYPE declares entities, which an XLIFF file does not need</source>
        <translation>el DOCTYPE declara entidades, que un archivo XLIFF no necesita</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>this is not an XLIFF 1.2 file (its root is not &lt;xliff&gt; of %1)</source>
        <translation>este no es un archivo XLIFF 1.2 (su raíz no es &lt;xliff&gt; de %1)</translation>
    </message>
    <message>
        <source>the file begins as %1 but does not go on as it</source>
        <translation>el archivo empieza como %1 pero no continúa como tal</translation>
    </message>
    <message>
        <source>a NUL byte, which a PO file cannot hold</source>
        <translation>un byte NUL, que un archivo PO no puede contener</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes, more than any translation tool writes</source>
        <translation>un elemento con más de %1 atributos, más de los que escribe cualquier herramienta de traducción</translation>
    </message>
</context>
<context>
    <name>FileController</name>
    <message>
        <source>Open Custom Menu File</source>
        <translation>Abrir archivo de menú personalizado</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Archivos de menú personalizado (*.cmf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New|Start an empty document</source>
        <translation>Nuevo|Crear un documento vacío</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open|Open a custom menu file</source>
        <translation>Abrir|Abrir un archivo de menú personalizado</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save|Save the custom menu file</source>
        <translation>Guardar|Guardar el archivo de menú personalizado</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save As|Save the custom menu file under another name</source>
        <translation>Guardar como|Guardar el archivo de menú personalizado con otro nombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Exit Tessaro</source>
        <translation>Salir|Salir de Tessaro</translation>
    </message>
    <message>
        <source>Write To &amp;Disk...</source>
        <translation>Escribir en &amp;disco...</translation>
    </message>
    <message>
        <source>Write Disk|Write custom language to disk</source>
        <translation>Escribir en disco|Escribir el idioma personalizado en el disco</translation>
    </message>
    <message>
        <source>Save Custom Menu File As</source>
        <translation>Guardar archivo de menú personalizado como</translation>
    </message>
    <message>
        <source>Custom Menu File (*.cmf)</source>
        <translation>Archivo de menú personalizado (*.cmf)</translation>
    </message>
    <message>
        <source>The folder %1 takes no new files, so the file is overwritten in place; if the program is stopped during the save the file is damaged. Save anyway?</source>
        <translation>La carpeta %1 no admite archivos nuevos, así que el archivo se sobrescribe en su sitio; si el programa se detiene durante el guardado, el archivo queda dañado. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Write file to disk</source>
        <translation>Escribir archivo en disco</translation>
    </message>
    <message>
        <source>DMPL cutfiles (*.dmp)</source>
        <translation>Archivos de corte DMPL (*.dmp)</translation>
    </message>
    <message>
        <source>HPGL cutfiles (*.hgl)</source>
        <translation>Archivos de corte HPGL (*.hgl)</translation>
    </message>
    <message>
        <source>General cutfiles (*.plt)</source>
        <translation>Archivos de corte generales (*.plt)</translation>
    </message>
    <message>
        <source>All cutfiles (*.dmp *.hgl *.plt)</source>
        <translation>Todos los archivos de corte (*.dmp *.hgl *.plt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>There was an error writing data to the disk.</source>
        <translation>Se produjo un error al escribir los datos en el disco.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>El nombre %1 no está en UTF-8, la única codificación de nombres de archivo que admite Tessaro; cambie el nombre del archivo.</translation>
    </message>
    <message>
        <source>Only one file at a time can be edited.</source>
        <translation>Solo se puede editar un archivo a la vez.</translation>
    </message>
    <message>
        <source>%1 was removed by another program.

Keep Mine saves this document there again.</source>
        <translation>Otro programa ha eliminado %1.

Conservar el mío vuelve a guardar este documento allí.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.

Reload it (the changes made here are lost), keep this document (Keep Mine saves it there, and the other program&apos;s version is kept as the backup copy), or compare the two first.</source>
        <translation>Otro programa ha modificado %1.

Recárguelo (se pierden los cambios hechos aquí), conserve este documento (Conservar el mío lo guarda allí, y la versión del otro programa se conserva como copia de seguridad) o compare antes los dos.</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>Conser&amp;var el mío</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>%1, item %2 (%3): &quot;%4&quot; on the disk, &quot;%5&quot; here</source>
        <translation>%1, elemento %2 (%3): &quot;%4&quot; en el disco, &quot;%5&quot; aquí</translation>
    </message>
    <message>
        <source>%1 on the disk and this document are the same.</source>
        <translation>%1 en el disco y este documento son iguales.</translation>
    </message>
    <message>
        <source>What changed from %1 on the disk to this document:</source>
        <translation>Cambios de %1 en el disco a este documento:</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar menú</translation>
    </message>
    <message>
        <source>%1 cannot be found; it is taken off the recent files.</source>
        <translation>No se encuentra %1; se quita de los archivos recientes.</translation>
    </message>
    <message>
        <source>The file was saved. %1</source>
        <translation>El archivo se guardó. %1</translation>
    </message>
    <message>
        <source>The cut file is not written.</source>
        <translation>No se ha escrito el archivo de corte.</translation>
    </message>
    <message>
        <source>&amp;Reload (discard your changes)</source>
        <translation>&amp;Recargar (descartar sus cambios)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation>No se puede escribir el archivo %1. %2</translation>
    </message>
    <message>
        <source>It is a pipe that nothing reads from.</source>
        <translation>Es una tubería de la que nada lee.</translation>
    </message>
    <message>
        <source>It was replaced by something else while it was being saved.</source>
        <translation>Se sustituyó por otra cosa mientras se guardaba.</translation>
    </message>
    <message>
        <source>Only part of it could be written.</source>
        <translation>Solo se pudo escribir una parte.</translation>
    </message>
    <message>
        <source>The old content could not be put back either; the file is damaged.</source>
        <translation>Tampoco se pudo restaurar el contenido anterior; el archivo está dañado.</translation>
    </message>
    <message>
        <source>Its folder %1 takes no new files, so the file could only be written over in place, and a save stopped halfway would damage it.</source>
        <translation>Su carpeta %1 no admite archivos nuevos, así que el archivo solo se podría sobrescribir en su sitio, y un guardado detenido a medias lo dañaría.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file.</source>
        <translation>Es un socket, que no admite archivos.</translation>
    </message>
    <message>
        <source>It is a block device, which a save never writes into.</source>
        <translation>Es un dispositivo de bloques, en el que un guardado nunca escribe.</translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation>No se puede abrir el archivo %1. %2</translation>
    </message>
    <message>
        <source>Cannot open file %1. It is a folder.</source>
        <translation>No se puede abrir el archivo %1. Es una carpeta.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is larger than 256 MiB, more than any language text can be.</source>
        <translation>%1 ocupa más de 256 MiB, más de lo que puede ocupar cualquier texto de idioma.</translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation>No se puede leer el archivo %1. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings could not be written down.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>The owner and permissions of %1 could not be kept. %2</source>
        <translation>No se pudieron conservar el propietario y los permisos de %1. %2</translation>
    </message>
    <message>
        <source>%1 now belongs to you: its owner could not be kept. %2</source>
        <translation>%1 ahora le pertenece a usted: no se pudo conservar su propietario. %2</translation>
    </message>
    <message>
        <source>The permissions of %1 could not be kept. %2</source>
        <translation>No se pudieron conservar los permisos de %1. %2</translation>
    </message>
    <message>
        <source>Another program changed it while it was being saved; its version is left as it is.</source>
        <translation>Otro programa lo cambió mientras se guardaba; su versión se deja tal cual.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Translate From...</source>
        <translation>&amp;Traducir desde...</translation>
    </message>
    <message>
        <source>Translate|Translate from another custom language file</source>
        <translation>Traducir|Traducir desde otro archivo de idioma personalizado</translation>
    </message>
    <message>
        <source>No item contains &quot;%1&quot;.</source>
        <translation>Ningún elemento contiene &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the beginning ?</source>
        <translation>Tessaro ha llegado al final del documento. ¿Desea continuar la búsqueda desde el principio?</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the end ?</source>
        <translation>Tessaro ha llegado al principio del documento. ¿Desea continuar la búsqueda desde el final?</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Se produjo un error al intentar traducir los datos.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>No se encontró ninguna cadena que traducir.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n cadena encontrada y traducida.</numerusform>
            <numerusform>%n cadenas encontradas y traducidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 strings found and translated.</source>
        <extracomment>more than two thousand million texts taken over</extracomment>
        <translation>%1 cadenas encontradas y traducidas.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Traducción terminada.</translation>
    </message>
    <message>
        <source>Translate From %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file translated from</extracomment>
        <translation>Traducir desde %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over.</source>
        <translation>
            <numerusform>%n texto incorporado.</numerusform>
            <numerusform>%n textos incorporados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts left alone: not translated in the source.</source>
        <translation>
            <numerusform>%n texto dejado tal cual: no está traducido en el origen.</numerusform>
            <numerusform>%n textos dejados tal cual: no están traducidos en el origen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts not taken: too long.</source>
        <translation>
            <numerusform>%n texto no incorporado: demasiado largo.</numerusform>
            <numerusform>%n textos no incorporados: demasiado largos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken, too long: %1</source>
        <translation>No incorporados, demasiado largos: %1</translation>
    </message>
    <message>
        <source>Left alone, not translated in the source: %1</source>
        <translation>Dejados tal cual, sin traducir en el origen: %1</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Coincidir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo &amp;usar la ayuda</translation>
    </message>
    <message>
        <source>Kalda Home &amp;Page</source>
        <translation>&amp;Página web de Kalda</translation>
    </message>
    <message>
        <source>Surf to Kalda&apos;s home page</source>
        <translation>Ir a la página web de Kalda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Options|Configure program options</source>
        <translation>Opciones|Configurar las opciones del programa</translation>
    </message>
    <message>
        <source>The manual of Tessaro cannot be found.</source>
        <translation>No se encuentra el manual de Tessaro.</translation>
    </message>
    <message>
        <source>%1 could not be opened: this desktop has no program set up to open it. Copy the address into a web browser.</source>
        <translation>No se pudo abrir %1: este escritorio no tiene ningún programa configurado para abrirlo. Copie la dirección en un navegador web.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessaro Help</source>
        <translation>Ayuda de Tessaro</translation>
    </message>
    <message>
        <source>This manual is written in English.</source>
        <translation>Este manual está escrito en inglés.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
</context>
<context>
    <name>ItemPanel</name>
    <message>
        <source>Group : %1</source>
        <translation>Grupo: %1</translation>
    </message>
    <message>
        <source>&amp;New : (max length : %1)</source>
        <translation>&amp;Nuevo: (longitud máx.: %1)</translation>
    </message>
    <message>
        <source>&amp;New :</source>
        <translation>&amp;Nuevo:</translation>
    </message>
    <message>
        <source>Current length : %1</source>
        <translation>Longitud actual: %1</translation>
    </message>
    <message>
        <source>Info on Kalda website</source>
        <translation>Información en el sitio web de Kalda</translation>
    </message>
    <message>
        <source>English :</source>
        <translation>Inglés:</translation>
    </message>
    <message>
        <source>Custom :</source>
        <translation>Personalizado:</translation>
    </message>
</context>
<context>
    <name>KanjiKeyboard</name>
    <message>
        <source>Kanji Keyboard</source>
        <translation>Teclado kanji</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a key of the on-screen keyboard, as printed on a keyboard</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Caps</source>
        <extracomment>a key of the on-screen keyboard: Caps Lock</extracomment>
        <translation>Bloq May</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a key of the on-screen keyboard</extracomment>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Modo kanji</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>Fuente &amp;grande</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source>Configure &amp;Port...</source>
        <translation>Configurar &amp;puerto...</translation>
    </message>
    <message>
        <source>Port|Configure communications port</source>
        <translation>Puerto|Configurar el puerto de comunicaciones</translation>
    </message>
    <message>
        <source>&amp;Autodetect Baudrate</source>
        <translation>&amp;Detectar velocidad automáticamente</translation>
    </message>
    <message>
        <source>Autobaud|Autodetect baudrate of cutter</source>
        <translation>Detectar baudios|Detectar automáticamente la velocidad en baudios del plóter</translation>
    </message>
    <message>
        <source>&amp;Read From Cutter</source>
        <translation>&amp;Leer del plóter</translation>
    </message>
    <message>
        <source>Read|Read languages from cutter</source>
        <translation>Leer|Leer los idiomas del plóter</translation>
    </message>
    <message>
        <source>&amp;Write To Cutter</source>
        <translation>&amp;Escribir en el plóter</translation>
    </message>
    <message>
        <source>Write|Write custom language to cutter</source>
        <translation>Escribir|Escribir el idioma personalizado en el plóter</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>the command that stops an exchange with the cutter</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop|Stop communications</source>
        <translation>Detener|Detener la comunicación</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>No se pudo leer del plóter.</translation>
    </message>
    <message>
        <source>The cutter&apos;s answer</source>
        <translation>La respuesta del plóter</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>No se pudo escribir en el plóter.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Idioma personalizado escrito y verificado: %n elemento.</numerusform>
            <numerusform>Idioma personalizado escrito y verificado: %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Idioma personalizado escrito: %n elemento.</numerusform>
            <numerusform>Idioma personalizado escrito: %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is written to the cutter.</source>
        <translation>No se ha escrito nada en el plóter.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Standard</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Elementos</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>the status bar&apos;s short name of the display&apos;s characters</extracomment>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Japanese LCD</source>
        <translation>LCD japonés</translation>
    </message>
    <message>
        <source>Display characters: %1</source>
        <translation>Caracteres de la pantalla: %1</translation>
    </message>
    <message>
        <source>%1 (table not read)</source>
        <extracomment>the status bar&apos;s word that the chosen table of the display&apos;s characters could not be read</extracomment>
        <translation>%1 (tabla no leída)</translation>
    </message>
    <message>
        <source>The display characters could not be read (%1): Western is used.</source>
        <translation>No se pudieron leer los caracteres de la pantalla (%1): se usa la tabla occidental.</translation>
    </message>
    <message>
        <source>The settings could not be read, so the defaults are used: %1</source>
        <translation>No se pudieron leer los ajustes, así que se usan los valores predeterminados: %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1</source>
        <translation>No se pueden guardar los ajustes: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Guar&amp;dado</translation>
    </message>
    <message>
        <source>&amp;Automatically connect to USB when available</source>
        <translation>Conectar &amp;automáticamente por USB cuando esté disponible</translation>
    </message>
    <message>
        <source>Detect USB connection and use it when available.</source>
        <translation>Detectar la conexión USB y usarla cuando esté disponible.</translation>
    </message>
    <message>
        <source>&amp;Highlite modified items</source>
        <translation>&amp;Resaltar elementos modificados</translation>
    </message>
    <message>
        <source>Highlite customized items on the Items-list in the left panel.</source>
        <translation>Resaltar los elementos personalizados en la lista de elementos del panel izquierdo.</translation>
    </message>
    <message>
        <source>Recent changes only</source>
        <translation>Solo cambios recientes</translation>
    </message>
    <message>
        <source>Only highlite changes made in the most recent session.</source>
        <translation>Resaltar solo los cambios hechos en la sesión más reciente.</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Verificar después de escribir</translation>
    </message>
    <message>
        <source>After writing to the cutter, read the custom language back<byte value="xd"/>
and compare it with what was written.</source>
        <translation>Después de escribir en el plóter, releer el idioma personalizado<byte value="xd"/>
y compararlo con lo escrito.</translation>
    </message>
    <message>
        <source>Open the &amp;manual in a web browser</source>
        <translation>Abrir el &amp;manual en un navegador web</translation>
    </message>
    <message>
        <source>Help shows the manual in the desktop&apos;s web browser.<byte value="xd"/>
Off, or where no browser can be started, Tessaro<byte value="xd"/>
shows it in a help window of its own.</source>
        <translation>La ayuda muestra el manual en el navegador web del escritorio.<byte value="xd"/>
Si está desactivado, o si no se puede iniciar ningún navegador,<byte value="xd"/>
Tessaro lo muestra en una ventana de ayuda propia.</translation>
    </message>
    <message>
        <source>Always create &amp;backup copy (.bak)</source>
        <translation>Crear siempre una copia de &amp;seguridad (.bak)</translation>
    </message>
    <message>
        <source>Copies the previous version as a backup copy<byte value="xd"/>
every time you save the data. Each new backup<byte value="xd"/>
copy replaces the previous backup copy.</source>
        <translation>Copia la versión anterior como copia de seguridad<byte value="xd"/>
cada vez que guarda los datos. Cada nueva copia de<byte value="xd"/>
seguridad sustituye a la anterior.</translation>
    </message>
    <message>
        <source>Initialize &amp;New-field</source>
        <translation>Inicializar el campo &amp;Nuevo</translation>
    </message>
    <message>
        <source>When loading/reading custom menu language info,<byte value="xd"/>
fill in both Custom and New field</source>
        <translation>Al cargar o leer la información del idioma de menú personalizado,<byte value="xd"/>
rellenar tanto el campo Personalizado como el Nuevo</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Opciones de guardado</translation>
    </message>
    <message>
        <source>Load options</source>
        <translation>Opciones de carga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Program &amp;language:</source>
        <translation>&amp;Idioma del programa:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>The language of Tessaro&apos;s menus, dialogs and messages.</source>
        <translation>El idioma de los menús, diálogos y mensajes de Tessaro.</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tessaro.</source>
        <translation>El nuevo idioma se usa a partir del próximo inicio de Tessaro.</translation>
    </message>
    <message>
        <source>Display Characters</source>
        <translation>Caracteres de la pantalla</translation>
    </message>
    <message>
        <source>Character Tables (*.txt)</source>
        <translation>Tablas de caracteres (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Chec&amp;ks</source>
        <translation>&amp;Comprobaciones</translation>
    </message>
    <message>
        <source>Tools &gt; Check Translations looks for</source>
        <translation>Herramientas &gt; Comprobar traducciones busca</translation>
    </message>
    <message>
        <source>&amp;Inconsistent translations</source>
        <translation>&amp;Traducciones incoherentes</translation>
    </message>
    <message>
        <source>The same English text translated differently.</source>
        <translation>El mismo texto en inglés traducido de formas distintas.</translation>
    </message>
    <message>
        <source>Texts &amp;equal to their English</source>
        <translation>T&amp;extos iguales al inglés</translation>
    </message>
    <message>
        <source>A text left as its English where the item needs a translation.</source>
        <translation>Un texto que se ha dejado en inglés donde el elemento necesita una traducción.</translation>
    </message>
    <message>
        <source>Final p&amp;unctuation</source>
        <translation>P&amp;untuación final</translation>
    </message>
    <message>
        <source>A final &quot;:&quot;, &quot;...&quot;, &quot;?&quot; or &quot;!&quot; of the English missing from the text, or added.</source>
        <translation>Un &quot;:&quot;, &quot;...&quot;, &quot;?&quot; o &quot;!&quot; final del inglés que falta en el texto, o que se ha añadido.</translation>
    </message>
    <message>
        <source>E&amp;xtra spaces</source>
        <translation>Espacios so&amp;brantes</translation>
    </message>
    <message>
        <source>Leading, trailing or doubled spaces that the English does not have.</source>
        <translation>Espacios al principio, al final o dobles que el inglés no tiene.</translation>
    </message>
    <message>
        <source>All capi&amp;tals</source>
        <translation>Todo en mayúscu&amp;las</translation>
    </message>
    <message>
        <source>The English in capitals and the text not, or the other way round.</source>
        <translation>El inglés en mayúsculas y el texto no, o al revés.</translation>
    </message>
    <message>
        <source>Numbe&amp;rs and units</source>
        <translation>Números &amp;y unidades</translation>
    </message>
    <message>
        <source>A number of the English, with its unit, missing from the text.</source>
        <translation>Un número del inglés, con su unidad, que falta en el texto.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Ortografía</translation>
    </message>
    <message>
        <source>Words that are not in the dictionary of the spelling language.</source>
        <translation>Palabras que no están en el diccionario del idioma de ortografía.</translation>
    </message>
    <message>
        <source>S&amp;pelling language:</source>
        <translation>Idioma de ortogra&amp;fía:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatic: the language of the custom texts given at export,<byte value="xd"/>
else the desktop&apos;s language.</source>
        <translation>Automático: el idioma de los textos personalizados indicado al exportar,<byte value="xd"/>
si no, el idioma del escritorio.</translation>
    </message>
    <message>
        <source>&amp;Display characters:</source>
        <translation>Caracteres de &amp;pantalla:</translation>
    </message>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>Occidental (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>LCD japonés (HD44780 A00)</translation>
    </message>
    <message>
        <source>Table file...</source>
        <extracomment>the entry of a list that asks for a file</extracomment>
        <translation>Archivo de tabla...</translation>
    </message>
    <message>
        <source>The characters the cutter&apos;s display shows for the codes 128 to 255,<byte value="xd"/>
in which Tessaro shows and types the menu texts.<byte value="xd"/>
The texts themselves do not change.</source>
        <translation>Los caracteres que muestra la pantalla del plóter para los códigos 128 a 255,<byte value="xd"/>
con los que Tessaro muestra y escribe los textos del menú.<byte value="xd"/>
Los textos en sí no cambian.</translation>
    </message>
    <message>
        <source>Texts t&amp;oo long</source>
        <translation>Te&amp;xtos demasiado largos</translation>
    </message>
    <message>
        <source>A text longer than its item allows: the cutter refuses a language holding one.</source>
        <translation>Un texto más largo de lo que permite su elemento: el plóter rechaza un idioma que lo contenga.</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Communication Setup</source>
        <translation>Configuración de la comunicación</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed</source>
        <translation>COM1 a COM4 son /dev/ttyS0 a /dev/ttyS3; se puede escribir la ruta de un dispositivo</translation>
    </message>
    <message>
        <source>None</source>
        <comment>parity</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>None</source>
        <comment>flow control</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Por hardware</translation>
    </message>
    <message>
        <source>Xon / Xoff</source>
        <translation>Xon / Xoff (software)</translation>
    </message>
    <message>
        <source>Communication Port :</source>
        <translation>Puerto de comunicaciones:</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Velocidad en baudios:</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>Usar &amp;USB</translation>
    </message>
    <message>
        <source>The USB cutter to use</source>
        <translation>El plóter USB que se va a usar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The only USB cutter connected</source>
        <translation>El único plóter USB conectado</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>Other USB devices:</source>
        <translation>Otros dispositivos USB:</translation>
    </message>
    <message>
        <source>USB: %1 (not connected)</source>
        <translation>USB: %1 (no conectado)</translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print Preview|Show the printout before printing</source>
        <translation>Vista previa|Mostrar la impresión antes de imprimir</translation>
    </message>
    <message>
        <source>P&amp;rint Setup ...</source>
        <translation>Con&amp;figurar impresora ...</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>the tooltip of Print Setup, the printer&apos;s settings</extracomment>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Configurar &amp;página...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
</context>
<context>
    <name>PrintList</name>
    <message numerus="yes">
        <source>%1 (%n items)</source>
        <translation>
            <numerusform>%1 (%n elemento)</numerusform>
            <numerusform>%1 (%n elementos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preparing the list ...</source>
        <translation>Preparando la lista ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Imprimiendo la página %1 de %2 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>La impresora no pudo empezar a imprimir.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated on the next page</extracomment>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 is not a speed the serial port runs at; it takes %2.</source>
        <translation>%1 no es una velocidad a la que funcione el puerto serie; admite %2.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation>%1 está en uso por el proceso %2.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation>%1 está en uso por el proceso %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 on the host %3.</source>
        <translation>%1 está en uso por el proceso %2 en el equipo %3.</translation>
    </message>
    <message>
        <source>%1 is locked by another program: its lock file %2 cannot be read (%3).</source>
        <translation>%1 está bloqueado por otro programa: no se puede leer su archivo de bloqueo %2 (%3).</translation>
    </message>
    <message>
        <source>Check that the cable or the adapter is plugged in, or choose the cutter&apos;s port in Configuration &gt; Configure Port.</source>
        <translation>Compruebe que el cable o el adaptador esté conectado, o elija el puerto del plóter en Configuración &gt; Configurar puerto.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which holds it for itself alone.</source>
        <translation>%1 está en uso por otro programa, que lo reserva en exclusiva.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which has locked it.</source>
        <translation>%1 está en uso por otro programa, que lo ha bloqueado.</translation>
    </message>
</context>
<context>
    <name>SerialPortComponent</name>
    <message>
        <source>Unable to open com port</source>
        <translation>No se puede abrir el puerto COM</translation>
    </message>
    <message>
        <source>Unable to set com state</source>
        <translation>No se puede establecer el estado del puerto COM</translation>
    </message>
    <message>
        <source>Unable to set com timeouts</source>
        <translation>No se pueden establecer los tiempos de espera del puerto COM</translation>
    </message>
    <message>
        <source>Unable to read com stat</source>
        <translation>No se puede leer el estado del puerto COM</translation>
    </message>
    <message>
        <source>Unable to write to port</source>
        <translation>No se puede escribir en el puerto</translation>
    </message>
    <message>
        <source>Unable to read from port</source>
        <translation>No se puede leer del puerto</translation>
    </message>
    <message>
        <source>Unable to purge com</source>
        <translation>No se puede vaciar el puerto COM</translation>
    </message>
</context>
<context>
    <name>SpellingController</name>
    <message>
        <source>No spelling dictionary for %1: spelling is not checked.</source>
        <translation>No hay diccionario ortográfico para %1: no se comprueba la ortografía.</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>No hay sugerencias</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>&amp;Añadir al diccionario</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Not while the cutter is busy: wait, or press Stop.</source>
        <translation>No mientras el plóter está ocupado: espere o pulse Detener.</translation>
    </message>
    <message>
        <source>Busy</source>
        <extracomment>the state of the window: the cutter has it, or it takes commands</extracomment>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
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
        <translation>Uso: tessaro [FILE]

Tessaro edita el idioma personalizado de los menús del panel frontal de los plóteres de
corte de vinilo Kalda.
FILE es un archivo de menú personalizado (.cmf) que abrir; si Tessaro ya se está
ejecutando, su ventana pasa al primer plano y FILE no se abre.

Opciones:
  --help     muestra este texto
  --version  muestra la versión
</translation>
    </message>
    <message>
        <source>Tessaro cannot start.</source>
        <translation>Tessaro no puede iniciarse.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>El nombre %1 no está en UTF-8, la única codificación de nombres de archivo que admite Tessaro; cambie el nombre del archivo.</translation>
    </message>
    <message>
        <source>Tessaro is running already, but the running copy cannot be reached (%1). If it does not respond, end it and start Tessaro again.</source>
        <translation>Tessaro ya se está ejecutando, pero no se puede contactar con la copia en ejecución (%1). Si no responde, ciérrela e inicie Tessaro de nuevo.</translation>
    </message>
</context>
<context>
    <name>TextImport</name>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>el carácter de control %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, at most %1</source>
        <translation>
            <numerusform>%n byte, como máximo %1</numerusform>
            <numerusform>%n bytes, como máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>with an id no item has</source>
        <translation>con un id que no tiene ningún elemento</translation>
    </message>
    <message>
        <source>with an English text no item has</source>
        <translation>con un texto en inglés que no tiene ningún elemento</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <extracomment>a text of a translator&apos;s file that was refused: its English text stands in several items</extracomment>
        <translation>ambiguo</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>repetido</translation>
    </message>
    <message>
        <source>of another English text</source>
        <translation>de otro texto en inglés</translation>
    </message>
    <message>
        <source>marked fuzzy</source>
        <translation>marcado como dudoso</translation>
    </message>
    <message>
        <source>not marked as translated</source>
        <translation>no marcado como traducido</translation>
    </message>
    <message>
        <source>with an entity reference the file does not define</source>
        <translation>con una referencia a una entidad que el archivo no define</translation>
    </message>
    <message>
        <source>with a tab, line break or control character</source>
        <translation>con un tabulador, un salto de línea o un carácter de control</translation>
    </message>
    <message>
        <source>with &apos;&gt;&apos;</source>
        <translation>con &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>too long</source>
        <extracomment>a text of a translator&apos;s file that was refused: longer than its item takes</extracomment>
        <translation>demasiado largo</translation>
    </message>
    <message numerus="yes">
        <source>%n with an id no item has</source>
        <translation>
            <numerusform>%n con un id que no tiene ningún elemento</numerusform>
            <numerusform>%n con un id que no tiene ningún elemento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an English text no item has</source>
        <translation>
            <numerusform>%n con un texto en inglés que no tiene ningún elemento</numerusform>
            <numerusform>%n con un texto en inglés que no tiene ningún elemento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ambiguous</source>
        <extracomment>how many texts of a translator&apos;s file were refused because their English text stands in several items</extracomment>
        <translation>
            <numerusform>%n ambiguo</numerusform>
            <numerusform>%n ambiguos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n given twice</source>
        <translation>
            <numerusform>%n repetido</numerusform>
            <numerusform>%n repetidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of another English text</source>
        <translation>
            <numerusform>%n de otro texto en inglés</numerusform>
            <numerusform>%n de otro texto en inglés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marked fuzzy</source>
        <translation>
            <numerusform>%n marcado como dudoso</numerusform>
            <numerusform>%n marcados como dudosos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not marked as translated</source>
        <translation>
            <numerusform>%n no marcado como traducido</numerusform>
            <numerusform>%n no marcados como traducidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an entity reference the file does not define</source>
        <translation>
            <numerusform>%n con una referencia a una entidad que el archivo no define</numerusform>
            <numerusform>%n con una referencia a una entidad que el archivo no define</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a tab, line break or control character</source>
        <translation>
            <numerusform>%n con un tabulador, un salto de línea o un carácter de control</numerusform>
            <numerusform>%n con un tabulador, un salto de línea o un carácter de control</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with &apos;&gt;&apos;</source>
        <translation>
            <numerusform>%n con &apos;&gt;&apos;</numerusform>
            <numerusform>%n con &apos;&gt;&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <extracomment>how many texts of a translator&apos;s file were refused because they are longer than their items take</extracomment>
        <translation>
            <numerusform>%n demasiado largo</numerusform>
            <numerusform>%n demasiado largos</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB, far more than any menu needs</source>
        <translation>el archivo ocupa más de 64 MiB, mucho más de lo que necesita cualquier menú</translation>
    </message>
    <message>
        <source>the file holds no text to import</source>
        <translation>el archivo no contiene ningún texto que importar</translation>
    </message>
    <message>
        <source>the file has %1</source>
        <translation>el archivo tiene %1</translation>
    </message>
    <message numerus="yes">
        <source>the English text %1 stands in %n items</source>
        <translation>
            <numerusform>el texto en inglés %1 aparece en %n elemento</numerusform>
            <numerusform>el texto en inglés %1 aparece en %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>state %1</source>
        <extracomment>the state attribute of an XLIFF &lt;target&gt;, as in: state &quot;needs-translation&quot;</extracomment>
        <translation>estado %1</translation>
    </message>
    <message>
        <source>1 unit without a usable id was matched by its English text.</source>
        <translation>1 unidad sin un id utilizable se asoció por su texto en inglés.</translation>
    </message>
    <message numerus="yes">
        <source>%n units without a usable id were matched by their English text.</source>
        <translation>
            <numerusform>%n unidad sin un id utilizable se asoció por su texto en inglés.</numerusform>
            <numerusform>%n unidades sin un id utilizable se asociaron por su texto en inglés.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no id)</source>
        <translation>(sin id)</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>ambiguo: %1</translation>
    </message>
    <message>
        <source>with %1 (the cutter&apos;s texts hold none)</source>
        <translation>con %1 (los textos del plóter no llevan ninguno)</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 no es un carácter de la pantalla (%2)</translation>
    </message>
    <message>
        <source>with a character the display lacks</source>
        <translation>con un carácter que la pantalla no tiene</translation>
    </message>
    <message numerus="yes">
        <source>%n with a character the display lacks</source>
        <translation>
            <numerusform>%n con un carácter que la pantalla no tiene</numerusform>
            <numerusform>%n con un carácter que la pantalla no tiene</numerusform>
        </translation>
    </message>
    <message>
        <source>the file was made for the display characters %1; its texts are read as %2</source>
        <translation>el archivo se hizo para los caracteres de pantalla %1; sus textos se leen como %2</translation>
    </message>
    <message>
        <source>1 text imported.</source>
        <translation>1 texto importado.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts imported.</source>
        <translation>
            <numerusform>%n texto importado.</numerusform>
            <numerusform>%n textos importados.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text unchanged.</source>
        <translation>1 texto sin cambios.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts unchanged.</source>
        <translation>
            <numerusform>%n texto sin cambios.</numerusform>
            <numerusform>%n textos sin cambios.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text not imported: changed in the document since the export.</source>
        <translation>1 texto no importado: modificado en el documento desde la exportación.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts not imported: changed in the document since the export.</source>
        <translation>
            <numerusform>%n texto no importado: modificado en el documento desde la exportación.</numerusform>
            <numerusform>%n textos no importados: modificados en el documento desde la exportación.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text refused: %1.</source>
        <extracomment>%1 lists the reasons: &quot;1 too long, 1 given twice&quot;</extracomment>
        <translation>1 texto rechazado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts refused: %1.</source>
        <translation>
            <numerusform>%n texto rechazado: %1.</numerusform>
            <numerusform>%n textos rechazados: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not say which texts it was exported with, so changes made in the document since then could not be checked.</source>
        <translation>El archivo no indica con qué textos se exportó, así que no se pudieron comprobar los cambios hechos en el documento desde entonces.</translation>
    </message>
    <message>
        <source>1 unit does not say which text it was exported with, so changes made in the document since then could not be checked for it.</source>
        <translation>1 unidad no indica con qué texto se exportó, así que no se pudieron comprobar en ella los cambios hechos en el documento desde entonces.</translation>
    </message>
    <message numerus="yes">
        <source>%n units do not say which text they were exported with, so changes made in the document since then could not be checked for them.</source>
        <translation>
            <numerusform>%n unidad no indica con qué texto se exportó, así que no se pudieron comprobar en ella los cambios hechos en el documento desde entonces.</numerusform>
            <numerusform>%n unidades no indican con qué texto se exportaron, así que no se pudieron comprobar en ellas los cambios hechos en el documento desde entonces.</numerusform>
        </translation>
    </message>
    <message>
        <source>changed in the document since the export (document: %1, file: %2)</source>
        <extracomment>%1 is the item&apos;s text in the document, %2 the text of the translator&apos;s file</extracomment>
        <translation>modificado en el documento desde la exportación (documento: %1, archivo: %2)</translation>
    </message>
</context>
<context>
    <name>TextProblem</name>
    <message>
        <source>the line %1 has no space between its number and its text</source>
        <translation>la línea %1 no tiene un espacio entre su número y su texto</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>the English block ends without an empty line after the group %1</source>
        <translation>el bloque inglés termina sin una línea vacía después del grupo %1</translation>
    </message>
    <message>
        <source>the custom block ends without an empty line after the group %1</source>
        <translation>el bloque personalizado termina sin una línea vacía después del grupo %1</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 says %n items, %2 follow</source>
        <translation>
            <numerusform>el grupo %1 indica %n elemento, siguen %2</numerusform>
            <numerusform>el grupo %1 indica %n elementos, siguen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the English block ends without its closing empty line</source>
        <translation>el bloque inglés termina sin su línea vacía de cierre</translation>
    </message>
    <message>
        <source>the custom block ends without its closing empty line</source>
        <translation>el bloque personalizado termina sin su línea vacía de cierre</translation>
    </message>
    <message>
        <source>the English block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>el bloque inglés está vacío: necesita una línea vacía antes del &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>the custom block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>el bloque personalizado está vacío: necesita una línea vacía antes del &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>a group where the English block has an item (line %1)</source>
        <translation>un grupo donde el bloque inglés tiene un elemento (línea %1)</translation>
    </message>
    <message>
        <source>an item where the English block has a group (line %1)</source>
        <translation>un elemento donde el bloque inglés tiene un grupo (línea %1)</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 has %n items, in the English block %2 (line %3)</source>
        <translation>
            <numerusform>el grupo %1 tiene %n elemento, en el bloque inglés %2 (línea %3)</numerusform>
            <numerusform>el grupo %1 tiene %n elementos, en el bloque inglés %2 (línea %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>maximum length %1, in the English block %2 (line %3)</source>
        <translation>longitud máxima %1, en el bloque inglés %2 (línea %3)</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the English block</source>
        <translation>ninguna línea con &quot;&gt;&quot; cierra el bloque inglés</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the custom block</source>
        <translation>ninguna línea con &quot;&gt;&quot; cierra el bloque personalizado</translation>
    </message>
    <message numerus="yes">
        <source>the custom block has %n records, the English block %1</source>
        <translation>
            <numerusform>el bloque personalizado tiene %n registro, el bloque inglés %1</numerusform>
            <numerusform>el bloque personalizado tiene %n registros, el bloque inglés %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no revision line after the second block</source>
        <translation>no hay línea de revisión después del segundo bloque</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
</context>
<context>
    <name>TooLong</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was written: %n texts are longer than their items allow, and the cutter refuses a language holding one. Shorten them first:</source>
        <translation>
            <numerusform>No se escribió nada: %n texto es más largo de lo que permite su elemento, y el plóter rechaza un idioma que lo contenga. Acórtelo primero:</numerusform>
            <numerusform>No se escribió nada: %n textos son más largos de lo que permiten sus elementos, y el plóter rechaza un idioma que contenga alguno. Acórtelos primero:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TooLongTexts</name>
    <message>
        <source>Group &quot;%1&quot;, item &quot;%2&quot;</source>
        <extracomment>an item: the name of its group, its English text</extracomment>
        <translation>Grupo &quot;%1&quot;, elemento &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3</source>
        <extracomment>a text too long for its item: the item, the text&apos;s length, the item&apos;s room</extracomment>
        <translation>%1: %2 bytes, como máximo %3</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Ir a</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take. They are kept whole; shorten them before writing to the cutter or to disk:</source>
        <translation>
            <numerusform>%n texto es más largo de lo que permite su elemento. Se conserva entero; acórtelo antes de escribir en el plóter o en el disco:</numerusform>
            <numerusform>%n textos son más largos de lo que permiten sus elementos. Se conservan enteros; acórtelos antes de escribir en el plóter o en el disco:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take; shorten them first:</source>
        <translation>
            <numerusform>%n texto es más largo de lo que permite su elemento; acórtelo primero:</numerusform>
            <numerusform>%n textos son más largos de lo que permiten sus elementos; acórtelos primero:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranslationChecks</name>
    <message>
        <source>the text is the English text</source>
        <translation>el texto es el mismo que en inglés</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text does not</source>
        <translation>el inglés termina en &quot;%1&quot;, el texto no</translation>
    </message>
    <message>
        <source>the text ends with &quot;%1&quot;, the English does not</source>
        <translation>el texto termina en &quot;%1&quot;, el inglés no</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text with &quot;%2&quot;</source>
        <translation>el inglés termina en &quot;%1&quot;, el texto en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the text starts with a space, the English does not</source>
        <translation>el texto empieza con un espacio, el inglés no</translation>
    </message>
    <message>
        <source>the text ends with a space, the English does not</source>
        <translation>el texto termina con un espacio, el inglés no</translation>
    </message>
    <message>
        <source>the text has a double space, the English does not</source>
        <translation>el texto tiene un espacio doble, el inglés no</translation>
    </message>
    <message>
        <source>the English is in capitals, the text is not</source>
        <translation>el inglés está en mayúsculas, el texto no</translation>
    </message>
    <message>
        <source>the text is in capitals, the English is not</source>
        <translation>el texto está en mayúsculas, el inglés no</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the English is missing from the text</source>
        <translation>falta en el texto &quot;%1&quot; del inglés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary</source>
        <translation>&quot;%1&quot; no está en el diccionario</translation>
    </message>
    <message>
        <source>the same English text is mostly translated &quot;%1&quot;</source>
        <translation>el mismo texto en inglés casi siempre se traduce como &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the same English text is also translated &quot;%1&quot;</source>
        <translation>el mismo texto en inglés también se traduce como &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not in the dictionary (%n times)</source>
        <translation>
            <numerusform>&quot;%1&quot; no está en el diccionario (%n vez)</numerusform>
            <numerusform>&quot;%1&quot; no está en el diccionario (%n veces)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeController</name>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Expandir</translation>
    </message>
    <message>
        <source>Expand &amp;All</source>
        <translation>Expandir &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>&amp;Contraer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
</context>
<context>
    <name>UsbCutter</name>
    <message>
        <source>The USB cutter or its driver library (libKaldaUSB) was not found.</source>
        <translation>No se encontró el plóter USB ni su biblioteca de controlador (libKaldaUSB).</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB reply endpoint stalled: it refused to send.</source>
        <translation>El endpoint USB de respuestas del plóter se bloqueó: se negó a enviar.</translation>
    </message>
    <message>
        <source>USB cannot be used: %1.</source>
        <translation>No se puede usar USB: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (its interface cannot be claimed): close that program and try again.</source>
        <translation>%1 está en uso por otro programa (no se puede reclamar su interfaz): cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1: its interface cannot be claimed: %2.</source>
        <translation>%1: no se puede reclamar su interfaz: %2.</translation>
    </message>
    <message>
        <source>%1 does not take requests for replies.</source>
        <translation>%1 no acepta solicitudes de respuestas.</translation>
    </message>
    <message>
        <source>The USB cutter went away.</source>
        <translation>El plóter USB se desconectó.</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB command endpoint stalled: it refused what was sent.</source>
        <translation>El endpoint USB de órdenes del plóter se bloqueó: rechazó lo enviado.</translation>
    </message>
    <message>
        <source>There is no USB device %1: is the cutter connected and switched on?</source>
        <translation>No existe el dispositivo USB %1: ¿está el plóter conectado y encendido?</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1 falló: %2.</translation>
    </message>
    <message>
        <source>The setting &quot;USB cutter IDs&quot; holds %1, which is no VID:PID (4 + 4 hex digits, as in 1209:c0de); it is left out.</source>
        <translation>El ajuste &quot;USB cutter IDs&quot; contiene %1, que no es un VID:PID (4 + 4 dígitos hexadecimales, como en 1209:c0de); se omite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no USB device: give VID:PID as 4 + 4 hex digits, as in 1209:c0de, optionally followed by :SERIAL</source>
        <translation>&quot;%1&quot; no es un dispositivo USB: indique VID:PID como 4 + 4 dígitos hexadecimales, como en 1209:c0de, seguido opcionalmente de :SERIAL</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a serial number is printable ASCII without spaces</source>
        <translation>&quot;%1&quot;: un número de serie es ASCII imprimible sin espacios</translation>
    </message>
    <message>
        <source>There is no device file %1.</source>
        <translation>No existe el archivo de dispositivo %1.</translation>
    </message>
    <message>
        <source>%1 is no USB printer-class device: such a file is a character device under /dev/usb/ (as /dev/usb/lp0).</source>
        <translation>%1 no es un dispositivo USB de clase impresora: un archivo así es un dispositivo de caracteres en /dev/usb/ (como /dev/usb/lp0).</translation>
    </message>
    <message>
        <source>USB cutter</source>
        <translation>Plóter USB</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>%1 (%2, bus %3 device %4)</source>
        <extracomment>a USB device: its name, VID:PID, and where it is connected</extracomment>
        <translation>%1 (%2, bus %3, dispositivo %4)</translation>
    </message>
    <message>
        <source>The USB cutter %1 is not connected (or not switched on).</source>
        <translation>El plóter USB %1 no está conectado (o no está encendido).</translation>
    </message>
    <message>
        <source>No USB cutter was found: none is connected and switched on, and the maker&apos;s driver library (libKaldaUSB) is not installed.</source>
        <translation>No se encontró ningún plóter USB: no hay ninguno conectado y encendido, y la biblioteca de controlador del fabricante (libKaldaUSB) no está instalada.</translation>
    </message>
    <message>
        <source>Other USB devices are connected (%1); one of them is taken for the cutter only when it is chosen in Configuration &gt; Configure Port (or with --usb-device).</source>
        <translation>Hay otros dispositivos USB conectados (%1); uno de ellos se toma como plóter solo si se elige en Configuración &gt; Configurar puerto (o con --usb-device).</translation>
    </message>
    <message numerus="yes">
        <source>%n USB cutters are connected (%1): choose one in Configuration &gt; Configure Port.</source>
        <translation>
            <numerusform>Hay %n plóter USB conectado (%1): elija uno en Configuración &gt; Configurar puerto.</numerusform>
            <numerusform>Hay %n plóteres USB conectados (%1): elija uno en Configuración &gt; Configurar puerto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device at bus %1 device %2 is no longer connected.</source>
        <translation>El dispositivo del bus %1, dispositivo %2, ya no está conectado.</translation>
    </message>
    <message>
        <source>%1 is used by a kernel driver: Tessaro leaves it to that driver.</source>
        <translation>%1 lo usa un controlador del núcleo: Tessaro se lo deja a ese controlador.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 está en uso por otro programa: cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver cdc_acm: it is a serial device; choose its /dev/ttyACM port instead.</source>
        <translation>%1 lo usa el controlador del núcleo cdc_acm: es un dispositivo serie; elija en su lugar su puerto /dev/ttyACM.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: it is a serial adapter; choose its /dev/ttyUSB port instead.</source>
        <translation>%1 lo usa el controlador del núcleo %2: es un adaptador serie; elija en su lugar su puerto /dev/ttyUSB.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver usblp: choose its printer-class device file /dev/usb/lp* instead.</source>
        <translation>%1 lo usa el controlador del núcleo usblp: elija en su lugar su archivo de dispositivo de clase impresora /dev/usb/lp*.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: Tessaro leaves it to that driver.</source>
        <translation>%1 lo usa el controlador del núcleo %2: Tessaro se lo deja a ese controlador.</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1 (it belongs to the group %2, mode %3).</source>
        <translation>No tiene permiso para abrir el dispositivo %1 del plóter USB (pertenece al grupo %2, modo %3).</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1.</source>
        <translation>No tiene permiso para abrir el dispositivo %1 del plóter USB.</translation>
    </message>
    <message>
        <source>Add a udev rule that gives the device to the group plugdev, as root in /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
then run &quot;udevadm control --reload-rules&quot;, plug the cutter in again, and make sure you are in the group plugdev (sudo adduser &quot;$USER&quot; plugdev; log in again). &quot;tessaro-cli usb-rule %2&quot; prints the rule.</source>
        <translation>Añada una regla udev que asigne el dispositivo al grupo plugdev, como root, en /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
luego ejecute &quot;udevadm control --reload-rules&quot;, vuelva a conectar el plóter y asegúrese de pertenecer al grupo plugdev (sudo adduser &quot;$USER&quot; plugdev; vuelva a iniciar sesión). &quot;tessaro-cli usb-rule %2&quot; imprime la regla.</translation>
    </message>
    <message>
        <source>The setting &quot;USB device&quot; is not used: %1</source>
        <translation>No se usa el ajuste &quot;USB device&quot;: %1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Comunicación</translation>
    </message>
    <message>
        <source>&amp;Rearrange</source>
        <translation>&amp;Reorganizar</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Mostrar &amp;sugerencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WorkbenchController</name>
    <message>
        <source>Ne&amp;xt Untranslated</source>
        <translation>&amp;Siguiente sin traducir</translation>
    </message>
    <message>
        <source>Next Untranslated|Go to the next item that is not translated yet</source>
        <translation>Siguiente sin traducir|Ir al siguiente elemento que aún no está traducido</translation>
    </message>
    <message>
        <source>Pre&amp;vious Untranslated</source>
        <translation>&amp;Anterior sin traducir</translation>
    </message>
    <message>
        <source>Previous Untranslated|Go to the previous item that is not translated yet</source>
        <translation>Anterior sin traducir|Ir al elemento anterior que aún no está traducido</translation>
    </message>
    <message>
        <source>Fi&amp;lter Items</source>
        <translation>&amp;Filtrar elementos</translation>
    </message>
    <message>
        <source>Filter|Show only the items that hold a text</source>
        <translation>Filtrar|Mostrar solo los elementos que contienen un texto</translation>
    </message>
    <message>
        <source>Filter items</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Show the items whose English, custom or new text holds this</source>
        <translation>Mostrar los elementos cuyo texto en inglés, personalizado o nuevo contiene esto</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <extracomment>a choice of which items the tree shows: those not translated yet</extracomment>
        <translation>Sin traducir</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Modificados desde el último guardado</translation>
    </message>
    <message>
        <source>Which items the tree shows</source>
        <translation>Qué elementos muestra el árbol</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 translated</source>
        <translation>
            <numerusform>%n de %1 traducido</numerusform>
            <numerusform>%n de %1 traducidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is translated.</source>
        <translation>Todos los elementos están traducidos.</translation>
    </message>
    <message>
        <source>Wrapped to the first untranslated item.</source>
        <translation>Se volvió al primer elemento sin traducir.</translation>
    </message>
    <message>
        <source>Wrapped to the last untranslated item.</source>
        <translation>Se volvió al último elemento sin traducir.</translation>
    </message>
    <message>
        <source>With findings</source>
        <extracomment>a choice of which items the tree shows: those the translation checks found something in</extracomment>
        <translation>Con avisos</translation>
    </message>
</context>
</TS>
