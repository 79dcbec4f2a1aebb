<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 The Tessaro developers. All rights reserved.</source>
        <translation>Copyright © 2026 Les développeurs de Tessaro. Tous droits réservés.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>Version&#xa0;:</translation>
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
        <translation>Incohérence</translation>
    </message>
    <message>
        <source>Same as English</source>
        <extracomment>a check: the text is still its English text</extracomment>
        <translation>Identique à l&apos;anglais</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Ponctuation</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Capitals</source>
        <extracomment>a check: all capitals in the English and not in the text, or the other way round</extracomment>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Ignored: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the list of findings: the group and the item</extracomment>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>C&amp;heck Translations</source>
        <translation>&amp;Vérifier les traductions</translation>
    </message>
    <message>
        <source>Check Translations|List what the translation checks find in the texts</source>
        <translation>Vérifier les traductions|Lister ce que les vérifications de traduction trouvent dans les textes</translation>
    </message>
    <message>
        <source>&amp;Go to Item</source>
        <translation>&amp;Aller à l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Ignore</source>
        <translation>&amp;Ne plus ignorer</translation>
    </message>
    <message>
        <source>&amp;Show Ignored</source>
        <translation>Afficher les i&amp;gnorés</translation>
    </message>
    <message>
        <source>Translation Checks</source>
        <translation>Vérifications de traduction</translation>
    </message>
    <message>
        <source>Close the list of findings</source>
        <translation>Fermer la liste des constats</translation>
    </message>
    <message>
        <source>Show i&amp;gnored</source>
        <translation>Afficher les i&amp;gnorés</translation>
    </message>
    <message>
        <source>Findings: %1, ignored: %2</source>
        <translation>Constats&#xa0;: %1, ignorés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Constats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too long</source>
        <extracomment>a check: the text is longer than its item allows</extracomment>
        <translation>Trop long</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file</source>
        <translation>le nom n&apos;est pas en UTF-8, le seul codage de noms de fichiers que Tessaro accepte&#xa0;; renommez le fichier</translation>
    </message>
    <message>
        <source>Try &apos;tessaro-cli --help&apos;.</source>
        <translation>Essayez &apos;tessaro-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli %1 %2</source>
        <translation>Utilisation&#xa0;: tessaro-cli %1 %2</translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation>n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>a value must follow it</source>
        <translation>une valeur doit le suivre</translation>
    </message>
    <message>
        <source>%1 has no such option</source>
        <translation>%1 n&apos;a pas cette option</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>one argument too many for %1 %2</source>
        <translation>un argument de trop pour %1 %2</translation>
    </message>
    <message>
        <source>Give %1 to write over it in place all the same; stopped during the save, tessaro-cli would leave it damaged.</source>
        <translation>Donnez %1 pour l&apos;écraser sur place malgré tout&#xa0;; interrompu pendant l&apos;enregistrement, tessaro-cli le laisserait endommagé.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Données non valides.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une étiquette de langue telle que de, fr-CA ou pt-BR</translation>
    </message>
    <message>
        <source>the name must end in .xlf, .xliff, .po or .tmx to say the format</source>
        <translation>le nom doit se terminer par .xlf, .xliff, .po ou .tmx pour indiquer le format</translation>
    </message>
    <message>
        <source>warning: no --language given: %1 names the custom texts&apos; language &quot;%2&quot; (not known)</source>
        <translation>avertissement&#xa0;: aucun --language donné&#xa0;: %1 indique pour les textes personnalisés la langue «&#xa0;%2&#xa0;» (inconnue)</translation>
    </message>
    <message>
        <source>Nothing imported; %1 is not written.</source>
        <translation>Rien n&apos;a été importé&#xa0;; %1 n&apos;est pas écrit.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb alone: the USB device chosen in the window, else the driver library when it is
       installed, else the only known cutter connected; --usb-device never uses the library)
</source>
        <translation>Utilisation&#xa0;: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
              tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK&#xa0;: --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 sont /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb seul&#xa0;: le périphérique USB choisi dans la fenêtre, sinon la bibliothèque du pilote si
       elle est installée, sinon le seul traceur connu connecté&#xa0;; --usb-device n&apos;utilise jamais la bibliothèque)
</translation>
    </message>
    <message>
        <source>one argument too many for %1 LINK %2</source>
        <translation>un argument de trop pour %1 LINK %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not none, hardware or xonxoff</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni none, ni hardware, ni xonxoff</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of milliseconds, 0 or more</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de millisecondes égal ou supérieur à 0</translation>
    </message>
    <message>
        <source>LINK is missing (--port DEVICE or --usb)</source>
        <translation>LINK manque (--port DEVICE ou --usb)</translation>
    </message>
    <message>
        <source>only one link may be given, and --usb is given too</source>
        <translation>une seule liaison peut être donnée, et --usb est donné aussi</translation>
    </message>
    <message>
        <source>--usb-driver and --usb-device exclude each other: the driver library cannot be told which device to use.</source>
        <translation>--usb-driver et --usb-device s&apos;excluent mutuellement&#xa0;: on ne peut pas indiquer à la bibliothèque du pilote quel périphérique utiliser.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The exchange was stopped.</source>
        <translation>L&apos;échange a été arrêté.</translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>La lecture depuis le traceur a échoué.</translation>
    </message>
    <message>
        <source>the cutter&apos;s answer</source>
        <extracomment>where a language text that is not valid came from, in place of a file&apos;s name</extracomment>
        <translation>la réponse du traceur</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>L&apos;écriture vers le traceur a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Langue personnalisée écrite et vérifiée&#xa0;: %n élément.</numerusform>
            <numerusform>Langue personnalisée écrite et vérifiée&#xa0;: %n éléments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Langue personnalisée écrite&#xa0;: %n élément.</numerusform>
            <numerusform>Langue personnalisée écrite&#xa0;: %n éléments.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; for FILE; with several files a line
each, led by &quot;FILE: &quot;, and the status the worst of them.
</source>
        <translation>Affiche &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; pour FILE&#xa0;; avec plusieurs fichiers, une
ligne chacun, précédée de &quot;FILE: &quot;, et le statut le pire d&apos;entre eux.
</translation>
    </message>
    <message>
        <source>Open FILE and save it to OUT as the editor would, without a backup copy. The new
text of every item starts as its custom text; with --no-init-new it starts empty.
With --in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Ouvre FILE et l&apos;enregistre dans OUT comme le ferait l&apos;éditeur, sans copie de sauvegarde.
Le nouveau texte de chaque élément part de son texte personnalisé&#xa0;; avec --no-init-new, il part vide.
Avec --in-place, un OUT dont le dossier n&apos;accepte pas de nouveaux fichiers est écrasé sur place.
</translation>
    </message>
    <message>
        <source>Write the cut file of FILE to OUT: the file that sets the custom language when it is
sent to the cutter. With --in-place, an OUT whose folder takes no new files is
written over in place.
</source>
        <translation>Écrit le fichier de découpe de FILE dans OUT&#xa0;: le fichier qui définit la langue personnalisée
quand il est envoyé au traceur. Avec --in-place, un OUT dont le dossier n&apos;accepte pas de
nouveaux fichiers est écrasé sur place.
</translation>
    </message>
    <message>
        <source>Take the translations of SOURCE over into FILE and save the result to OUT. With
--in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>Reprend dans FILE les traductions de SOURCE et enregistre le résultat dans OUT. Avec
--in-place, un OUT dont le dossier n&apos;accepte pas de nouveaux fichiers est écrasé sur place.
</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Une erreur s&apos;est produite lors de la traduction des données.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Traduction terminée.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>Aucune chaîne à traduire n&apos;a été trouvée.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n chaîne trouvée et traduite.</numerusform>
            <numerusform>%n chaînes trouvées et traduites.</numerusform>
        </translation>
    </message>
    <message>
        <source>a command must be given</source>
        <translation>une commande doit être donnée</translation>
    </message>
    <message>
        <source>no such option</source>
        <translation>option inconnue</translation>
    </message>
    <message>
        <source>no such command</source>
        <translation>commande inconnue</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;exécuter «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. The printout could not be made.</source>
        <translation>Impossible d&apos;écrire le fichier %1. L&apos;impression n&apos;a pas pu être faite.</translation>
    </message>
    <message>
        <source>--pdf OUT.pdf is missing</source>
        <translation>--pdf OUT.pdf manque</translation>
    </message>
    <message>
        <source>one argument too many for print FILE --pdf OUT.pdf</source>
        <translation>un argument de trop pour print FILE --pdf OUT.pdf</translation>
    </message>
    <message>
        <source>List the USB cutters, whether they can be opened and why not.
</source>
        <translation>Liste les traceurs USB, s&apos;ils peuvent être ouverts et sinon pourquoi.
</translation>
    </message>
    <message>
        <source>Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the
group plugdev.
</source>
        <translation>Affiche une règle udev qui donne le périphérique (4 + 4 chiffres hexadécimaux, comme
1209:c0de) au groupe plugdev.
</translation>
    </message>
    <message>
        <source>No USB cutter was found.</source>
        <translation>Aucun traceur USB n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>peut être ouvert</translation>
    </message>
    <message>
        <source>cannot be opened. %1</source>
        <translation>ne peut pas être ouvert. %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Other USB devices (used only when named with --usb-device, or added to the setting &quot;USB cutter IDs&quot;):</source>
        <translation>Autres périphériques USB (utilisés seulement s&apos;ils sont nommés avec --usb-device ou ajoutés au paramètre &quot;USB cutter IDs&quot;)&#xa0;:</translation>
    </message>
    <message>
        <source>not VID:PID (4 + 4 hex digits, as in 1209:c0de)</source>
        <translation>pas VID:PID (4 + 4 chiffres hexadécimaux, comme 1209:c0de)</translation>
    </message>
    <message>
        <source>%1 takes western, hd44780-a00 or the name of a table file.</source>
        <translation>%1 accepte western, hd44780-a00 ou le nom d&apos;un fichier de table.</translation>
    </message>
    <message>
        <source>Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or
.xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in
.tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).
--charset names the display&apos;s characters the texts are written as: western (the
default), hd44780-a00 or a table file.
</source>
        <translation>Écrit les éléments de FILE pour un outil de traduction&#xa0;: XLIFF 1.2 si OUT se termine par .xlf
ou .xliff, PO de gettext s&apos;il se termine par .po, une mémoire de traduction TMX 1.4b s&apos;il se
termine par .tmx. --language indique la langue des textes personnalisés (de, fr-CA, pt-BR).
--charset indique les caractères de l&apos;afficheur dans lesquels les textes sont écrits&#xa0;: western
(par défaut), hd44780-a00 ou un fichier de table.
</translation>
    </message>
    <message>
        <source>Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,
2 trouble. --charset names the display&apos;s characters the texts are shown as.
</source>
        <translation>Affiche une ligne par différence de OLD à NEW&#xa0;; statut 0 identiques, 1 différents,
2 problème. --charset indique les caractères de l&apos;afficheur dans lesquels les textes sont affichés.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no check; the checks are %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une vérification&#xa0;; les vérifications sont %2</translation>
    </message>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>groupe %1, élément %2 (%3)</translation>
    </message>
    <message>
        <source>spelling needs --language to say the dictionary</source>
        <translation>spelling demande --language pour indiquer le dictionnaire</translation>
    </message>
    <message>
        <source>no spelling dictionary for &quot;%1&quot; is installed</source>
        <translation>aucun dictionnaire orthographique pour «&#xa0;%1&#xa0;» n&apos;est installé</translation>
    </message>
    <message>
        <source>Write the printout of the item list of FILE to OUT as a PDF.
--charset names the display&apos;s characters the texts are printed as.
</source>
        <translation>Écrit l&apos;impression de la liste des éléments de FILE dans OUT en PDF.
--charset nomme les caractères de l&apos;afficheur dans lesquels les textes sont imprimés.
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
        <translation>Reprend les traductions de IN (XLIFF ou PO) dans les éléments de FILE et enregistre le résultat
dans OUT. Un élément modifié dans FILE depuis l&apos;exportation de IN garde son texte&#xa0;; si IN en
contient un autre, ce texte n&apos;est pas repris et est listé comme conflit. Statut 0&#xa0;: tout est
repris&#xa0;; 1&#xa0;: les textes refusés et en conflit sont listés et OUT contient le reste&#xa0;;
2&#xa0;: IN est illisible ou ne contient aucune unité, et OUT n&apos;est pas écrit. Avec --in-place, un OUT
dont le dossier n&apos;accepte pas de nouveaux fichiers est écrasé sur place. --charset indique les
caractères de l&apos;afficheur dans lesquels les textes sont lus&#xa0;: western (par défaut), hd44780-a00
ou un fichier de table.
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
        <translation>Vérifie les traductions de chaque FILE et affiche une ligne par constat&#xa0;:
FILE:LINE: check: groupe &quot;Tool&quot;, élément 2 (&quot;Offset&quot;): message
LINE est la ligne de l&apos;élément dans le bloc personnalisé. Les vérifications&#xa0;: inconsistent (le même
anglais traduit différemment), untranslated-same, punctuation, spaces, case, numbers, too-long
(un texte plus long que son élément ne le permet) et spelling, qui ne s&apos;exécute qu&apos;avec --language CODE
(le dictionnaire de CODE doit être installé), afin qu&apos;un script obtienne les mêmes constats
sur chaque machine. --checks NAME,... n&apos;exécute que les vérifications nommées. --charset
indique les caractères de l&apos;afficheur dans lesquels les textes sont lus.
Statut 0&#xa0;: aucun constat&#xa0;; 1&#xa0;: des constats&#xa0;; 2&#xa0;: un fichier est illisible ou n&apos;est pas un texte
de langue, ou il n&apos;y a pas de dictionnaire pour CODE ou pas de telle table.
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
        <translation>Utilisation&#xa0;: tessaro-cli COMMAND ARGUMENTS

Commandes&#xa0;:
  check FILE...                  affiche &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot;&#xa0;; avec plusieurs
                                 fichiers, une ligne chacun, précédée de &quot;FILE: &quot;, le statut le pire&#xa0;;
                                 les textes trop longs pour leurs éléments sont listés, statut 1
  save FILE OUT [--no-init-new]  ouvre FILE et l&apos;enregistre dans OUT (sans copie de sauvegarde)
  cutfile FILE OUT               écrit le fichier de découpe de FILE dans OUT
  print FILE --pdf OUT           écrit l&apos;impression de FILE dans OUT en PDF
  translate FILE SOURCE OUT      reprend dans FILE les traductions de SOURCE, enregistre dans OUT&#xa0;;
                                 les textes trop longs pour leurs éléments&#xa0;: listés, non repris, statut 1
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 les éléments de FILE pour un outil de traduction (XLIFF 1.2, PO ou
                                 TMX 1.4b des éléments traduits),
                                 CODE la langue des textes personnalisés (de, pt-BR&#xa0;; par défaut und)
  import FILE IN OUT             reprend dans FILE les traductions de IN (XLIFF ou PO), enregistre
                                 dans OUT&#xa0;; les textes refusés sont listés&#xa0;; statut 0 tout repris,
                                 1 certains refusés (OUT contient le reste), 2 rien n&apos;a pu être lu
  diff OLD NEW                   une ligne par différence de OLD à NEW&#xa0;; statut 0 identiques,
                                 1 différents, 2 problème
  lint FILE... [--language CODE] [--checks NAME,...]
                                 une ligne par constat des vérifications de traduction&#xa0;; spelling
                                 seulement avec --language&#xa0;; statut 0 aucun, 1 constats, 2 problème
  read LINK OUT                  lit les deux langues depuis le traceur et les enregistre dans OUT
  write LINK FILE                écrit la langue personnalisée de FILE vers le traceur, puis la relit
                                 et compare (--no-verify&#xa0;: sans relecture&#xa0;; --verify-delay MS&#xa0;: attend
                                 MS millisecondes avant de relire, 2000 par défaut)
      LINK&#xa0;: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]
             | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
      aussi&#xa0;: --quiet (pas de progression sur la sortie d&apos;erreur), --transcript FILE (chaque octet, horodaté)
  usb-list                       liste les traceurs USB, s&apos;ils peuvent être ouverts et sinon pourquoi
  usb-rule VID:PID               affiche une règle udev qui donne le périphérique au groupe plugdev
  --help                         affiche ce texte&#xa0;; COMMAND --help affiche l&apos;utilisation de COMMAND
  --version                      affiche la version

FILE est un fichier de menu personnalisé (.cmf) ou tout fichier contenant un texte de langue.
export, import, diff, lint et print acceptent --charset TABLE, les caractères de l&apos;afficheur dans
lesquels les textes sont écrits, lus et affichés&#xa0;: western (par défaut), hd44780-a00 ou un fichier
de table. Un OUT existant est remplacé en une seule étape, jamais laissé à moitié écrit. Là où son
dossier n&apos;accepte pas de nouveaux fichiers, il ne pourrait qu&apos;être écrasé sur place, ce qu&apos;un arrêt
pendant l&apos;enregistrement laisserait endommagé&#xa0;: save, cutfile, translate et import refusent alors
sauf si --in-place est donné.
Code de sortie&#xa0;: 0 succès, 1 données non valides (ou un traceur d&apos;une autre révision, ou un traceur
qui contient autre chose que ce qui a été écrit), 2 un fichier illisible ou impossible à écrire,
3 la liaison n&apos;a pas pu être ouverte, a expiré, a été arrêtée (Ctrl+C) ou a échoué, 64 mauvaise
utilisation (une ligne indique quel argument est erroné et pourquoi). OUT n&apos;est écrit que si toute
l&apos;opération réussit (import&#xa0;: voir plus haut). Les options peuvent figurer n&apos;importe où après la
commande&#xa0;; après &quot;--&quot; chaque argument est un nom de fichier.
</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over</source>
        <translation>
            <numerusform>%n texte repris</numerusform>
            <numerusform>%n textes repris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone: not translated in the source</source>
        <translation>
            <numerusform>%n laissé tel quel&#xa0;: non traduit dans la source</numerusform>
            <numerusform>%n laissés tels quels&#xa0;: non traduits dans la source</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not taken: too long</source>
        <translation>
            <numerusform>%n non repris&#xa0;: trop long</numerusform>
            <numerusform>%n non repris&#xa0;: trop longs</numerusform>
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
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>%1; %2; %3.</source>
        <extracomment>the outcome of a translation, three counts: taken over, left alone, too long</extracomment>
        <translation>%1&#xa0;; %2&#xa0;; %3.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>CutterExchange</name>
    <message>
        <source>Initializing cutter</source>
        <translation>Initialisation du traceur</translation>
    </message>
    <message>
        <source>Reading english language</source>
        <translation>Lecture de la langue anglaise</translation>
    </message>
    <message>
        <source>Reading custom language</source>
        <translation>Lecture de la langue personnalisée</translation>
    </message>
    <message>
        <source>Reading cutter model</source>
        <translation>Lecture du modèle de traceur</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;</source>
        <translation>groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;, item %2 (&quot;%3&quot;)</source>
        <translation>groupe «&#xa0;%1&#xa0;», élément %2 («&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>The custom menu data is not valid for this rom revision !</source>
        <translation>Les données de menu personnalisé ne sont pas valides pour cette révision de la ROM&#xa0;!</translation>
    </message>
    <message>
        <source>Custom menu data version :</source>
        <translation>Version des données de menu personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Cutter firmware version :</source>
        <translation>Version du micrologiciel du traceur&#xa0;:</translation>
    </message>
    <message>
        <source>Writing custom language</source>
        <translation>Écriture de la langue personnalisée</translation>
    </message>
    <message>
        <source>Verifying custom language</source>
        <translation>Vérification de la langue personnalisée</translation>
    </message>
    <message>
        <source>The link to the cutter reported &quot;%1&quot; while the exchange was at &quot;%2&quot;: a fault in Tessaro.</source>
        <translation>La liaison avec le traceur a signalé «&#xa0;%1&#xa0;» alors que l&apos;échange en était à «&#xa0;%2&#xa0;»&#xa0;: une erreur de Tessaro.</translation>
    </message>
    <message>
        <source>The cutter answered before &quot;%1&quot; was sent: it is out of step with the program (it may have sent a prompt twice).</source>
        <translation>Le traceur a répondu avant l&apos;envoi de «&#xa0;%1&#xa0;»&#xa0;: il est désynchronisé avec le programme (il a peut-être envoyé une invite deux fois).</translation>
    </message>
    <message>
        <source>The cutter&apos;s reply to &quot;%1&quot; was longer than any reply it gives.</source>
        <translation>La réponse du traceur à «&#xa0;%1&#xa0;» était plus longue que toute réponse qu&apos;il donne.</translation>
    </message>
    <message>
        <source>The line to the cutter was lost during the write: the cutter may now hold only part of the custom language. Write it again.</source>
        <translation>La ligne vers le traceur a été perdue pendant l&apos;écriture&#xa0;: le traceur ne contient peut-être qu&apos;une partie de la langue personnalisée. Écrivez-la de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter did not answer &quot;%1&quot; within %n seconds.</source>
        <translation>
            <numerusform>Le traceur n&apos;a pas répondu à «&#xa0;%1&#xa0;» en %n seconde.</numerusform>
            <numerusform>Le traceur n&apos;a pas répondu à «&#xa0;%1&#xa0;» en %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line did not take what was sent within %n seconds.</source>
        <translation>
            <numerusform>La ligne n&apos;a pas accepté ce qui a été envoyé en %n seconde.</numerusform>
            <numerusform>La ligne n&apos;a pas accepté ce qui a été envoyé en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutter&apos;s answer to &quot;QUERY.&quot; holds no revision.</source>
        <translation>La réponse du traceur à &quot;QUERY.&quot; ne contient aucune révision.</translation>
    </message>
    <message>
        <source>%1: the cutter holds a group there</source>
        <translation>%1&#xa0;: le traceur contient un groupe à cet endroit</translation>
    </message>
    <message>
        <source>%1: the cutter holds an item there</source>
        <translation>%1&#xa0;: le traceur contient un élément à cet endroit</translation>
    </message>
    <message numerus="yes">
        <source>%1: sent with %n items, the cutter holds %2</source>
        <translation>
            <numerusform>%1&#xa0;: envoyé avec %n élément, le traceur en contient %2</numerusform>
            <numerusform>%1&#xa0;: envoyé avec %n éléments, le traceur en contient %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: sent with maximum length %2, the cutter holds %3</source>
        <translation>%1&#xa0;: envoyé avec une longueur maximale de %2, le traceur contient %3</translation>
    </message>
    <message>
        <source>%1: sent &quot;%2&quot;, the cutter holds &quot;%3&quot;</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» envoyé, le traceur contient «&#xa0;%3&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>the cutter holds %n records, %1 were sent</source>
        <translation>
            <numerusform>le traceur contient %n enregistrement, %1 ont été envoyés</numerusform>
            <numerusform>le traceur contient %n enregistrements, %1 ont été envoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the custom language read back breaks off after %1 of %n records</source>
        <translation>
            <numerusform>la langue personnalisée relue s&apos;interrompt après %1 sur %n enregistrement</numerusform>
            <numerusform>la langue personnalisée relue s&apos;interrompt après %1 sur %n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>the custom language read back is not a valid block</source>
        <translation>la langue personnalisée relue n&apos;est pas un bloc valide</translation>
    </message>
    <message>
        <source>The custom language read back from the cutter differs from what was written (1 difference).</source>
        <translation>La langue personnalisée relue depuis le traceur diffère de ce qui a été écrit (1 différence).</translation>
    </message>
    <message numerus="yes">
        <source>The custom language read back from the cutter differs from what was written (%n differences).</source>
        <translation>
            <numerusform>La langue personnalisée relue depuis le traceur diffère de ce qui a été écrit (%n différence).</numerusform>
            <numerusform>La langue personnalisée relue depuis le traceur diffère de ce qui a été écrit (%n différences).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CutterLink</name>
    <message>
        <source>There is no serial port %1.</source>
        <translation>Il n&apos;existe pas de port série %1.</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program, or you may not use it: on Linux the user must be in the group that owns the device, usually dialout (log in again after joining it).</source>
        <translation>Le port %1 est utilisé par un autre programme, ou vous n&apos;avez pas le droit de l&apos;utiliser&#xa0;: sous Linux, l&apos;utilisateur doit appartenir au groupe propriétaire du périphérique, généralement dialout (reconnectez-vous après l&apos;avoir rejoint).</translation>
    </message>
    <message>
        <source>The port %1 is already open.</source>
        <translation>Le port %1 est déjà ouvert.</translation>
    </message>
    <message>
        <source>The USB connection to the cutter was lost: the cutter went away or was switched off.</source>
        <translation>La connexion USB avec le traceur a été perdue&#xa0;: le traceur a disparu ou a été éteint.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no serial port is chosen yet</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No serial port is chosen yet: choose one with Configuration &gt; Configure Port.</source>
        <translation>Aucun port série n&apos;est encore choisi&#xa0;: choisissez-en un avec Paramètres &gt; Configurer le port.</translation>
    </message>
    <message>
        <source>The port %1 does not exist.</source>
        <translation>Le port %1 n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>The cutter kept DSR low (not ready to receive) for %n seconds.</source>
        <translation>
            <numerusform>Le traceur a maintenu DSR bas (pas prêt à recevoir) pendant %n seconde.</numerusform>
            <numerusform>Le traceur a maintenu DSR bas (pas prêt à recevoir) pendant %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The port did not take what was sent: %1</source>
        <translation>Le port n&apos;a pas accepté ce qui a été envoyé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>The cutter took %1 of the %n bytes sent.</source>
        <translation>
            <numerusform>Le traceur a accepté %1 sur %n octet envoyé.</numerusform>
            <numerusform>Le traceur a accepté %1 des %n octets envoyés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB connection to the cutter failed while sending.</source>
        <translation>La connexion USB avec le traceur a échoué pendant l&apos;envoi.</translation>
    </message>
    <message>
        <source>the USB cutter cannot be opened again. %1</source>
        <translation>le traceur USB ne peut pas être rouvert. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened again: %2.</source>
        <translation>%1 ne peut pas être rouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The written language could not be read back: %1</source>
        <translation>La langue écrite n&apos;a pas pu être relue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The line to the cutter was hung up or the port went away.</source>
        <translation>La ligne vers le traceur a été raccrochée ou le port a disparu.</translation>
    </message>
    <message>
        <source>The port reported an error: %1</source>
        <translation>Le port a signalé une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Access to communicationsport denied</source>
        <translation>Accès au port de communication refusé</translation>
    </message>
    <message>
        <source>USB Communication Error</source>
        <translation>Erreur de communication USB</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>You may not open %1: it belongs to the group %2. Join that group (sudo adduser &quot;$USER&quot; %2) and log in again.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir %1&#xa0;: il appartient au groupe %2. Rejoignez ce groupe (sudo adduser &quot;$USER&quot; %2) et reconnectez-vous.</translation>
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
        <translation>LCD japonais (HD44780 A00)</translation>
    </message>
    <message>
        <source>%1 is a control character</source>
        <translation>%1 est un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 is not a character</source>
        <translation>%1 n&apos;est pas un caractère</translation>
    </message>
    <message>
        <source>%1 is kept for the bytes a display shows no character for</source>
        <translation>%1 est réservé aux octets pour lesquels un afficheur ne montre aucun caractère</translation>
    </message>
    <message>
        <source>expected a byte and its character, as in &quot;0xB6 U+30AB&quot;</source>
        <translation>un octet et son caractère sont attendus, comme dans &quot;0xB6 U+30AB&quot;</translation>
    </message>
    <message>
        <source>byte %1 is below 0x80: bytes 0x00 to 0x7F are the same on every display</source>
        <translation>l&apos;octet %1 est inférieur à 0x80&#xa0;: les octets 0x00 à 0x7F sont les mêmes sur tous les afficheurs</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, too large for a table of characters</source>
        <translation>%1&#xa0;: plus de 1 Mio, trop grand pour une table de caractères</translation>
    </message>
    <message>
        <source>byte %1 is mapped already, on line %2</source>
        <translation>l&apos;octet %1 est déjà associé, à la ligne %2</translation>
    </message>
    <message>
        <source>%1 is mapped already, from byte %2 on line %3</source>
        <translation>%1 est déjà associé, depuis l&apos;octet %2 à la ligne %3</translation>
    </message>
    <message>
        <source>%1 is the character of byte %2, which keeps its Western character</source>
        <translation>%1 est le caractère de l&apos;octet %2, qui garde son caractère occidental</translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>groupe %1, élément %2 (%3)</translation>
    </message>
    <message>
        <source>revision changed: %1 -&gt; %2</source>
        <translation>révision modifiée&#xa0;: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>group added: %1 (%n items)</source>
        <translation>
            <numerusform>groupe ajouté&#xa0;: %1 (%n élément)</numerusform>
            <numerusform>groupe ajouté&#xa0;: %1 (%n éléments)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group removed: %1 (%n items)</source>
        <translation>
            <numerusform>groupe supprimé&#xa0;: %1 (%n élément)</numerusform>
            <numerusform>groupe supprimé&#xa0;: %1 (%n éléments)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item added: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>élément ajouté&#xa0;: %1, %n octet au plus, texte %2</numerusform>
            <numerusform>élément ajouté&#xa0;: %1, %n octets au plus, texte %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item removed: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>élément supprimé&#xa0;: %1, %n octet au plus, texte %2</numerusform>
            <numerusform>élément supprimé&#xa0;: %1, %n octets au plus, texte %2</numerusform>
        </translation>
    </message>
    <message>
        <source>renamed: %1 -&gt; %2</source>
        <translation>renommé&#xa0;: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>length changed: %1 %2 -&gt; %3</source>
        <translation>longueur modifiée&#xa0;: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>text changed: %1 %2 -&gt; %3</source>
        <translation>texte modifié&#xa0;: %1 %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message numerus="yes">
        <source>%1: %n of %2 translated</source>
        <translation>
            <numerusform>%1&#xa0;: %n sur %2 traduit</numerusform>
            <numerusform>%1&#xa0;: %n sur %2 traduits</numerusform>
        </translation>
    </message>
    <message>
        <source>Too long: %1 bytes, at most %2</source>
        <translation>Trop long&#xa0;: %1 octets, %2 au plus</translation>
    </message>
</context>
<context>
    <name>DocumentReports</name>
    <message>
        <source>Invalid data.</source>
        <translation>Données non valides.</translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Save changes ?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes (&quot;Undo Import de.po&quot;)</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo|Undo last action</source>
        <translation>Annuler|Annuler la dernière action</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>Annuler &amp;tout</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Kanji Keyboard</source>
        <translation>Clavier &amp;kanji</translation>
    </message>
    <message numerus="yes">
        <source>%n Groups</source>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Group %1 of %2, %n Items</source>
        <translation>
            <numerusform>Groupe %1 sur %2, %n élément</numerusform>
            <numerusform>Groupe %1 sur %2, %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 of %2, Item %3 of %4</source>
        <translation>Groupe %1 sur %2, élément %3 sur %4</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 n&apos;est pas un caractère de l&apos;afficheur (%2)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Redo|Redo what was undone</source>
        <translation>Rétablir|Rétablir ce qui a été annulé</translation>
    </message>
    <message numerus="yes">
        <source>No room: this item takes at most %n bytes</source>
        <translation>
            <numerusform>Plus de place&#xa0;: cet élément accepte %n octet au plus</numerusform>
            <numerusform>Plus de place&#xa0;: cet élément accepte %n octets au plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the item&apos;s English text</extracomment>
        <translation>Modifier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>Réta&amp;blir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo All</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Annuler tout</translation>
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
        <translation>Exporter en XLIFF|Exporter les éléments pour un outil de traduction au format XLIFF</translation>
    </message>
    <message>
        <source>&amp;PO...</source>
        <translation>&amp;PO...</translation>
    </message>
    <message>
        <source>Export PO|Export the items for a translation tool as a gettext PO file</source>
        <translation>Exporter en PO|Exporter les éléments pour un outil de traduction dans un fichier PO de gettext</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Import|Take the translations of an XLIFF or PO file into New text</source>
        <translation>Importer|Reprendre les traductions d&apos;un fichier XLIFF ou PO dans le nouveau texte</translation>
    </message>
    <message>
        <source>&amp;Compare With File...</source>
        <translation>Co&amp;mparer avec un fichier...</translation>
    </message>
    <message>
        <source>Compare|Show what differs between this document and a file</source>
        <translation>Comparer|Afficher les différences entre ce document et un fichier</translation>
    </message>
    <message>
        <source>Language of the custom texts:</source>
        <translation>Langue des textes personnalisés&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une étiquette de langue telle que de, fr-CA ou pt-BR.</translation>
    </message>
    <message>
        <source>Export XLIFF</source>
        <translation>Exporter en XLIFF</translation>
    </message>
    <message>
        <source>Export PO</source>
        <translation>Exporter en PO</translation>
    </message>
    <message>
        <source>XLIFF Files (*.xlf *.xliff)</source>
        <translation>Fichiers XLIFF (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>PO Files (*.po)</source>
        <translation>Fichiers PO (*.po)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Import Translations</source>
        <translation>Importer des traductions</translation>
    </message>
    <message>
        <source>Translation Files (*.xlf *.xliff *.po)</source>
        <translation>Fichiers de traduction (*.xlf *.xliff *.po)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>before what is odd about a line of a translator&apos;s file, as a compiler writes it</extracomment>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Fichiers de menu personnalisé (*.cmf)</translation>
    </message>
    <message>
        <source>%1 and this document are the same.</source>
        <translation>%1 et ce document sont identiques.</translation>
    </message>
    <message>
        <source>What changed from %1 to this document:</source>
        <translation>Ce qui a changé de %1 à ce document&#xa0;:</translation>
    </message>
    <message>
        <source>Import %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file imported</extracomment>
        <translation>Importer %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>header: the revision line holds the control byte %1, which the file cannot carry</source>
        <translation>en-tête&#xa0;: la ligne de révision contient l&apos;octet de contrôle %1, que le fichier ne peut pas transporter</translation>
    </message>
    <message>
        <source>%1: the group&apos;s name holds the control byte %2, which the file cannot carry</source>
        <translation>%1&#xa0;: le nom du groupe contient l&apos;octet de contrôle %2, que le fichier ne peut pas transporter</translation>
    </message>
    <message>
        <source>%1: the English text holds the control byte %2, which the file cannot carry</source>
        <translation>%1&#xa0;: le texte anglais contient l&apos;octet de contrôle %2, que le fichier ne peut pas transporter</translation>
    </message>
    <message>
        <source>%1: the translation holds the control byte %2, which the file cannot carry</source>
        <translation>%1&#xa0;: la traduction contient l&apos;octet de contrôle %2, que le fichier ne peut pas transporter</translation>
    </message>
    <message>
        <source>not UTF-8 at byte %1</source>
        <translation>pas en UTF-8 à l&apos;octet %1</translation>
    </message>
    <message>
        <source>a string continues nothing</source>
        <translation>une chaîne ne prolonge rien</translation>
    </message>
    <message>
        <source>%1 is not a PO keyword</source>
        <translation>%1 n&apos;est pas un mot-clé PO</translation>
    </message>
    <message>
        <source>%1 is given twice in one entry</source>
        <translation>%1 est donné deux fois dans une entrée</translation>
    </message>
    <message>
        <source>a string must be in double quotes</source>
        <translation>une chaîne doit être entre guillemets droits</translation>
    </message>
    <message>
        <source>a double quote inside a string must be written \&quot;</source>
        <translation>un guillemet droit dans une chaîne doit s&apos;écrire \&quot;</translation>
    </message>
    <message>
        <source>a string ends in a lone backslash</source>
        <translation>une chaîne se termine par une barre oblique inverse isolée</translation>
    </message>
    <message>
        <source>\%1 is not an escape of PO strings</source>
        <translation>\%1 n&apos;est pas un échappement des chaînes PO</translation>
    </message>
    <message>
        <source>plural forms have no place in menu texts</source>
        <translation>les formes plurielles n&apos;ont pas leur place dans les textes de menu</translation>
    </message>
    <message>
        <source>the entry has no msgstr</source>
        <translation>l&apos;entrée n&apos;a pas de msgstr</translation>
    </message>
    <message>
        <source>the entry has no msgid</source>
        <translation>l&apos;entrée n&apos;a pas de msgid</translation>
    </message>
    <message>
        <source>the header&apos;s charset is the placeholder &quot;CHARSET&quot;: the file is read as UTF-8</source>
        <translation>le jeu de caractères de l&apos;en-tête est l&apos;espace réservé &quot;CHARSET&quot;&#xa0;: le fichier est lu en UTF-8</translation>
    </message>
    <message>
        <source>the charset %1 is not known</source>
        <translation>le jeu de caractères %1 n&apos;est pas connu</translation>
    </message>
    <message>
        <source>the entry&apos;s text is not %1</source>
        <translation>le texte de l&apos;entrée n&apos;est pas en %1</translation>
    </message>
    <message>
        <source>the DOCTYPE declares entities, which an XLIFF file does not need</source>
        <translation>le DOCTYPE déclare des entités, dont un fichier XLIFF n&apos;a pas besoin</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>imbrication trop profonde</translation>
    </message>
    <message>
        <source>this is not an XLIFF 1.2 file (its root is not &lt;xliff&gt; of %1)</source>
        <translation>ce n&apos;est pas un fichier XLIFF 1.2 (sa racine n&apos;est pas &lt;xliff&gt; de %1)</translation>
    </message>
    <message>
        <source>the file begins as %1 but does not go on as it</source>
        <translation>le fichier commence comme %1 mais ne continue pas comme tel</translation>
    </message>
    <message>
        <source>a NUL byte, which a PO file cannot hold</source>
        <translation>un octet NUL, qu&apos;un fichier PO ne peut pas contenir</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes, more than any translation tool writes</source>
        <translation>un élément XML de plus de %1 attributs, plus qu&apos;aucun outil de traduction n&apos;en écrit</translation>
    </message>
</context>
<context>
    <name>FileController</name>
    <message>
        <source>Open Custom Menu File</source>
        <translation>Ouvrir un fichier de menu personnalisé</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>Fichiers de menu personnalisé (*.cmf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New|Start an empty document</source>
        <translation>Nouveau|Commencer un document vide</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open|Open a custom menu file</source>
        <translation>Ouvrir|Ouvrir un fichier de menu personnalisé</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save|Save the custom menu file</source>
        <translation>Enregistrer|Enregistrer le fichier de menu personnalisé</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As|Save the custom menu file under another name</source>
        <translation>Enregistrer sous|Enregistrer le fichier de menu personnalisé sous un autre nom</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Exit Tessaro</source>
        <translation>Quitter|Quitter Tessaro</translation>
    </message>
    <message>
        <source>Write To &amp;Disk...</source>
        <translation>Écrire sur le &amp;disque...</translation>
    </message>
    <message>
        <source>Write Disk|Write custom language to disk</source>
        <translation>Écrire sur le disque|Écrire la langue personnalisée sur le disque</translation>
    </message>
    <message>
        <source>Save Custom Menu File As</source>
        <translation>Enregistrer le fichier de menu personnalisé sous</translation>
    </message>
    <message>
        <source>Custom Menu File (*.cmf)</source>
        <translation>Fichier de menu personnalisé (*.cmf)</translation>
    </message>
    <message>
        <source>The folder %1 takes no new files, so the file is overwritten in place; if the program is stopped during the save the file is damaged. Save anyway?</source>
        <translation>Le dossier %1 n&apos;accepte pas de nouveaux fichiers, le fichier est donc écrasé sur place&#xa0;; si le programme est arrêté pendant l&apos;enregistrement, le fichier est endommagé. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Write file to disk</source>
        <translation>Écrire le fichier sur le disque</translation>
    </message>
    <message>
        <source>DMPL cutfiles (*.dmp)</source>
        <translation>Fichiers de découpe DMPL (*.dmp)</translation>
    </message>
    <message>
        <source>HPGL cutfiles (*.hgl)</source>
        <translation>Fichiers de découpe HPGL (*.hgl)</translation>
    </message>
    <message>
        <source>General cutfiles (*.plt)</source>
        <translation>Fichiers de découpe génériques (*.plt)</translation>
    </message>
    <message>
        <source>All cutfiles (*.dmp *.hgl *.plt)</source>
        <translation>Tous les fichiers de découpe (*.dmp *.hgl *.plt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>There was an error writing data to the disk.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture des données sur le disque.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>Le nom %1 n&apos;est pas en UTF-8, le seul codage de noms de fichiers que Tessaro accepte&#xa0;; renommez le fichier.</translation>
    </message>
    <message>
        <source>Only one file at a time can be edited.</source>
        <translation>Un seul fichier à la fois peut être modifié.</translation>
    </message>
    <message>
        <source>%1 was removed by another program.

Keep Mine saves this document there again.</source>
        <translation>%1 a été supprimé par un autre programme.

Garder le mien y enregistre de nouveau ce document.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.

Reload it (the changes made here are lost), keep this document (Keep Mine saves it there, and the other program&apos;s version is kept as the backup copy), or compare the two first.</source>
        <translation>%1 a été modifié par un autre programme.

Rechargez-le (les modifications faites ici sont perdues), gardez ce document (Garder le mien l&apos;y enregistre, et la version de l&apos;autre programme est conservée comme copie de sauvegarde), ou comparez d&apos;abord les deux.</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder le mien</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>%1, item %2 (%3): &quot;%4&quot; on the disk, &quot;%5&quot; here</source>
        <translation>%1, élément %2 (%3)&#xa0;: «&#xa0;%4&#xa0;» sur le disque, «&#xa0;%5&#xa0;» ici</translation>
    </message>
    <message>
        <source>%1 on the disk and this document are the same.</source>
        <translation>%1 sur le disque et ce document sont identiques.</translation>
    </message>
    <message>
        <source>What changed from %1 on the disk to this document:</source>
        <translation>Ce qui a changé de %1 sur le disque à ce document&#xa0;:</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>%1 cannot be found; it is taken off the recent files.</source>
        <translation>%1 est introuvable&#xa0;; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>The file was saved. %1</source>
        <translation>Le fichier a été enregistré. %1</translation>
    </message>
    <message>
        <source>The cut file is not written.</source>
        <translation>Le fichier de découpe n&apos;est pas écrit.</translation>
    </message>
    <message>
        <source>&amp;Reload (discard your changes)</source>
        <translation>&amp;Recharger (abandonner vos modifications)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation>Impossible d&apos;écrire le fichier %1. %2</translation>
    </message>
    <message>
        <source>It is a pipe that nothing reads from.</source>
        <translation>C&apos;est un tube que rien ne lit.</translation>
    </message>
    <message>
        <source>It was replaced by something else while it was being saved.</source>
        <translation>Il a été remplacé par autre chose pendant son enregistrement.</translation>
    </message>
    <message>
        <source>Only part of it could be written.</source>
        <translation>Seule une partie a pu être écrite.</translation>
    </message>
    <message>
        <source>The old content could not be put back either; the file is damaged.</source>
        <translation>L&apos;ancien contenu n&apos;a pas pu être rétabli non plus&#xa0;; le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Its folder %1 takes no new files, so the file could only be written over in place, and a save stopped halfway would damage it.</source>
        <translation>Son dossier %1 n&apos;accepte pas de nouveaux fichiers, le fichier ne pourrait donc qu&apos;être écrasé sur place, et un enregistrement interrompu à mi-chemin l&apos;endommagerait.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file.</source>
        <translation>C&apos;est un socket, qui n&apos;accepte aucun fichier.</translation>
    </message>
    <message>
        <source>It is a block device, which a save never writes into.</source>
        <translation>C&apos;est un périphérique bloc, dans lequel un enregistrement n&apos;écrit jamais.</translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1. %2</translation>
    </message>
    <message>
        <source>Cannot open file %1. It is a folder.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1. C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is larger than 256 MiB, more than any language text can be.</source>
        <translation>%1 dépasse 256 Mio, plus que ne peut faire un texte de langue.</translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation>Impossible de lire le fichier %1. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings could not be written down.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The owner and permissions of %1 could not be kept. %2</source>
        <translation>Le propriétaire et les permissions de %1 n&apos;ont pas pu être conservés. %2</translation>
    </message>
    <message>
        <source>%1 now belongs to you: its owner could not be kept. %2</source>
        <translation>%1 vous appartient désormais&#xa0;: son propriétaire n&apos;a pas pu être conservé. %2</translation>
    </message>
    <message>
        <source>The permissions of %1 could not be kept. %2</source>
        <translation>Les permissions de %1 n&apos;ont pas pu être conservées. %2</translation>
    </message>
    <message>
        <source>Another program changed it while it was being saved; its version is left as it is.</source>
        <translation>Un autre programme l&apos;a modifié pendant l&apos;enregistrement&#xa0;; sa version est laissée telle quelle.</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Translate From...</source>
        <translation>&amp;Traduire depuis...</translation>
    </message>
    <message>
        <source>Translate|Translate from another custom language file</source>
        <translation>Traduire|Traduire depuis un autre fichier de langue personnalisée</translation>
    </message>
    <message>
        <source>No item contains &quot;%1&quot;.</source>
        <translation>Aucun élément ne contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the beginning ?</source>
        <translation>Tessaro a atteint la fin du document. Voulez-vous continuer la recherche au début&#xa0;?</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the end ?</source>
        <translation>Tessaro a atteint le début du document. Voulez-vous continuer la recherche à partir de la fin&#xa0;?</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>Une erreur s&apos;est produite lors de la traduction des données.</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>Aucune chaîne à traduire n&apos;a été trouvée.</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n chaîne trouvée et traduite.</numerusform>
            <numerusform>%n chaînes trouvées et traduites.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 strings found and translated.</source>
        <extracomment>more than two thousand million texts taken over</extracomment>
        <translation>%1 chaînes trouvées et traduites.</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>Traduction terminée.</translation>
    </message>
    <message>
        <source>Translate From %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file translated from</extracomment>
        <translation>Traduire depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over.</source>
        <translation>
            <numerusform>%n texte repris.</numerusform>
            <numerusform>%n textes repris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts left alone: not translated in the source.</source>
        <translation>
            <numerusform>%n texte laissé tel quel&#xa0;: non traduit dans la source.</numerusform>
            <numerusform>%n textes laissés tels quels&#xa0;: non traduits dans la source.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts not taken: too long.</source>
        <translation>
            <numerusform>%n texte non repris&#xa0;: trop long.</numerusform>
            <numerusform>%n textes non repris&#xa0;: trop longs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken, too long: %1</source>
        <translation>Non repris, trop long&#xa0;: %1</translation>
    </message>
    <message>
        <source>Left alone, not translated in the source: %1</source>
        <translation>Laissé tel quel, non traduit dans la source&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Comment utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Kalda Home &amp;Page</source>
        <translation>Site &amp;web de Kalda</translation>
    </message>
    <message>
        <source>Surf to Kalda&apos;s home page</source>
        <translation>Aller sur le site web de Kalda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Options|Configure program options</source>
        <translation>Préférences|Configurer les préférences du programme</translation>
    </message>
    <message>
        <source>The manual of Tessaro cannot be found.</source>
        <translation>Le manuel de Tessaro est introuvable.</translation>
    </message>
    <message>
        <source>%1 could not be opened: this desktop has no program set up to open it. Copy the address into a web browser.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: ce bureau n&apos;a aucun programme configuré pour l&apos;ouvrir. Copiez l&apos;adresse dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessaro Help</source>
        <translation>Aide de Tessaro</translation>
    </message>
    <message>
        <source>This manual is written in English.</source>
        <translation>Ce manuel est rédigé en anglais.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Barre de navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
</context>
<context>
    <name>ItemPanel</name>
    <message>
        <source>Group : %1</source>
        <translation>Groupe&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;New : (max length : %1)</source>
        <translation>&amp;Nouveau&#xa0;: (longueur max.&#xa0;: %1)</translation>
    </message>
    <message>
        <source>&amp;New :</source>
        <translation>&amp;Nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>Current length : %1</source>
        <translation>Longueur actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Info on Kalda website</source>
        <translation>Infos sur le site de Kalda</translation>
    </message>
    <message>
        <source>English :</source>
        <translation>Anglais&#xa0;:</translation>
    </message>
    <message>
        <source>Custom :</source>
        <translation>Personnalisé&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KanjiKeyboard</name>
    <message>
        <source>Kanji Keyboard</source>
        <translation>Clavier kanji</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a key of the on-screen keyboard, as printed on a keyboard</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Caps</source>
        <extracomment>a key of the on-screen keyboard: Caps Lock</extracomment>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a key of the on-screen keyboard</extracomment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Mode kanji</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Grande police</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source>Configure &amp;Port...</source>
        <translation>&amp;Configurer le port...</translation>
    </message>
    <message>
        <source>Port|Configure communications port</source>
        <translation>Configurer le port|Configurer le port de communication</translation>
    </message>
    <message>
        <source>&amp;Autodetect Baudrate</source>
        <translation>&amp;Détection automatique du débit</translation>
    </message>
    <message>
        <source>Autobaud|Autodetect baudrate of cutter</source>
        <translation>Débit auto|Détecter automatiquement le débit du traceur</translation>
    </message>
    <message>
        <source>&amp;Read From Cutter</source>
        <translation>&amp;Lire depuis le traceur</translation>
    </message>
    <message>
        <source>Read|Read languages from cutter</source>
        <translation>Lire|Lire les langues depuis le traceur</translation>
    </message>
    <message>
        <source>&amp;Write To Cutter</source>
        <translation>É&amp;crire vers le traceur</translation>
    </message>
    <message>
        <source>Write|Write custom language to cutter</source>
        <translation>Écrire|Écrire la langue personnalisée vers le traceur</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>the command that stops an exchange with the cutter</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop|Stop communications</source>
        <translation>Arrêter|Arrêter la communication</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>La lecture depuis le traceur a échoué.</translation>
    </message>
    <message>
        <source>The cutter&apos;s answer</source>
        <translation>La réponse du traceur</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>L&apos;écriture vers le traceur a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>Langue personnalisée écrite et vérifiée&#xa0;: %n élément.</numerusform>
            <numerusform>Langue personnalisée écrite et vérifiée&#xa0;: %n éléments.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>Langue personnalisée écrite&#xa0;: %n élément.</numerusform>
            <numerusform>Langue personnalisée écrite&#xa0;: %n éléments.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is written to the cutter.</source>
        <translation>Rien n&apos;est écrit vers le traceur.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Standard</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Barre standard</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>Barre de communication</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>É&amp;léments</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>the status bar&apos;s short name of the display&apos;s characters</extracomment>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Japanese LCD</source>
        <translation>LCD japonais</translation>
    </message>
    <message>
        <source>Display characters: %1</source>
        <translation>Caractères de l&apos;afficheur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (table not read)</source>
        <extracomment>the status bar&apos;s word that the chosen table of the display&apos;s characters could not be read</extracomment>
        <translation>%1 (table non lue)</translation>
    </message>
    <message>
        <source>The display characters could not be read (%1): Western is used.</source>
        <translation>Les caractères de l&apos;afficheur n&apos;ont pas pu être lus (%1)&#xa0;: Occidental est utilisé.</translation>
    </message>
    <message>
        <source>The settings could not be read, so the defaults are used: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être lus, les valeurs par défaut sont donc utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1</source>
        <translation>Les paramètres ne peuvent pas être conservés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrement</translation>
    </message>
    <message>
        <source>&amp;Automatically connect to USB when available</source>
        <translation>Se connecter &amp;automatiquement en USB si disponible</translation>
    </message>
    <message>
        <source>Detect USB connection and use it when available.</source>
        <translation>Détecter la connexion USB et l&apos;utiliser si elle est disponible.</translation>
    </message>
    <message>
        <source>&amp;Highlite modified items</source>
        <translation>&amp;Surligner les éléments modifiés</translation>
    </message>
    <message>
        <source>Highlite customized items on the Items-list in the left panel.</source>
        <translation>Surligner les éléments personnalisés dans la liste des éléments du panneau de gauche.</translation>
    </message>
    <message>
        <source>Recent changes only</source>
        <translation>Modifications récentes seulement</translation>
    </message>
    <message>
        <source>Only highlite changes made in the most recent session.</source>
        <translation>Ne surligner que les modifications faites lors de la dernière session.</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Vérifier après l&apos;écriture</translation>
    </message>
    <message>
        <source>After writing to the cutter, read the custom language back<byte value="xd"/>
and compare it with what was written.</source>
        <translation>Après l&apos;écriture vers le traceur, relire la langue personnalisée<byte value="xd"/>
et la comparer avec ce qui a été écrit.</translation>
    </message>
    <message>
        <source>Open the &amp;manual in a web browser</source>
        <translation>Ouvrir le &amp;manuel dans un navigateur web</translation>
    </message>
    <message>
        <source>Help shows the manual in the desktop&apos;s web browser.<byte value="xd"/>
Off, or where no browser can be started, Tessaro<byte value="xd"/>
shows it in a help window of its own.</source>
        <translation>L&apos;aide affiche le manuel dans le navigateur web du bureau.<byte value="xd"/>
Désactivé, ou si aucun navigateur ne peut être lancé, Tessaro<byte value="xd"/>
l&apos;affiche dans sa propre fenêtre d&apos;aide.</translation>
    </message>
    <message>
        <source>Always create &amp;backup copy (.bak)</source>
        <translation>Toujours créer une &amp;copie de sauvegarde (.bak)</translation>
    </message>
    <message>
        <source>Copies the previous version as a backup copy<byte value="xd"/>
every time you save the data. Each new backup<byte value="xd"/>
copy replaces the previous backup copy.</source>
        <translation>Copie la version précédente comme copie de sauvegarde<byte value="xd"/>
à chaque enregistrement des données. Chaque nouvelle<byte value="xd"/>
copie de sauvegarde remplace la précédente.</translation>
    </message>
    <message>
        <source>Initialize &amp;New-field</source>
        <translation>Initialiser le champ &amp;Nouveau</translation>
    </message>
    <message>
        <source>When loading/reading custom menu language info,<byte value="xd"/>
fill in both Custom and New field</source>
        <translation>Au chargement ou à la lecture de la langue du menu personnalisé,<byte value="xd"/>
remplir à la fois le champ Personnalisé et le champ Nouveau</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Load options</source>
        <translation>Options de chargement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Program &amp;language:</source>
        <translation>&amp;Langue du programme&#xa0;:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>The language of Tessaro&apos;s menus, dialogs and messages.</source>
        <translation>La langue des menus, boîtes de dialogue et messages de Tessaro.</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tessaro.</source>
        <translation>Une nouvelle langue est utilisée à partir du prochain démarrage de Tessaro.</translation>
    </message>
    <message>
        <source>Display Characters</source>
        <translation>Caractères de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Character Tables (*.txt)</source>
        <translation>Tables de caractères (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Chec&amp;ks</source>
        <translation>Vé&amp;rifications</translation>
    </message>
    <message>
        <source>Tools &gt; Check Translations looks for</source>
        <translation>Outils &gt; Vérifier les traductions recherche</translation>
    </message>
    <message>
        <source>&amp;Inconsistent translations</source>
        <translation>Traductions &amp;incohérentes</translation>
    </message>
    <message>
        <source>The same English text translated differently.</source>
        <translation>Le même texte anglais traduit différemment.</translation>
    </message>
    <message>
        <source>Texts &amp;equal to their English</source>
        <translation>Te&amp;xtes identiques à l&apos;anglais</translation>
    </message>
    <message>
        <source>A text left as its English where the item needs a translation.</source>
        <translation>Un texte laissé en anglais là où l&apos;élément a besoin d&apos;une traduction.</translation>
    </message>
    <message>
        <source>Final p&amp;unctuation</source>
        <translation>&amp;Ponctuation finale</translation>
    </message>
    <message>
        <source>A final &quot;:&quot;, &quot;...&quot;, &quot;?&quot; or &quot;!&quot; of the English missing from the text, or added.</source>
        <translation>Un «&#xa0;:&#xa0;», «&#xa0;...&#xa0;», «&#xa0;?&#xa0;» ou «&#xa0;!&#xa0;» final de l&apos;anglais absent du texte, ou ajouté.</translation>
    </message>
    <message>
        <source>E&amp;xtra spaces</source>
        <translation>Espaces s&amp;uperflus</translation>
    </message>
    <message>
        <source>Leading, trailing or doubled spaces that the English does not have.</source>
        <translation>Des espaces au début, à la fin ou doublés que l&apos;anglais n&apos;a pas.</translation>
    </message>
    <message>
        <source>All capi&amp;tals</source>
        <translation>&amp;Tout en majuscules</translation>
    </message>
    <message>
        <source>The English in capitals and the text not, or the other way round.</source>
        <translation>L&apos;anglais en majuscules et pas le texte, ou l&apos;inverse.</translation>
    </message>
    <message>
        <source>Numbe&amp;rs and units</source>
        <translation>Nom&amp;bres et unités</translation>
    </message>
    <message>
        <source>A number of the English, with its unit, missing from the text.</source>
        <translation>Un nombre de l&apos;anglais, avec son unité, absent du texte.</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>&amp;Orthographe</translation>
    </message>
    <message>
        <source>Words that are not in the dictionary of the spelling language.</source>
        <translation>Les mots qui ne sont pas dans le dictionnaire de la langue d&apos;orthographe.</translation>
    </message>
    <message>
        <source>S&amp;pelling language:</source>
        <translation>Langue du &amp;dictionnaire&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Automatic: the language of the custom texts given at export,<byte value="xd"/>
else the desktop&apos;s language.</source>
        <translation>Automatique&#xa0;: la langue des textes personnalisés indiquée à l&apos;exportation,<byte value="xd"/>
sinon la langue du bureau.</translation>
    </message>
    <message>
        <source>&amp;Display characters:</source>
        <translation>Caractères de l&apos;a&amp;fficheur&#xa0;:</translation>
    </message>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>Occidental (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>LCD japonais (HD44780 A00)</translation>
    </message>
    <message>
        <source>Table file...</source>
        <extracomment>the entry of a list that asks for a file</extracomment>
        <translation>Fichier de table...</translation>
    </message>
    <message>
        <source>The characters the cutter&apos;s display shows for the codes 128 to 255,<byte value="xd"/>
in which Tessaro shows and types the menu texts.<byte value="xd"/>
The texts themselves do not change.</source>
        <translation>Les caractères que l&apos;afficheur du traceur montre pour les codes 128 à 255,<byte value="xd"/>
dans lesquels Tessaro affiche et saisit les textes du menu.<byte value="xd"/>
Les textes eux-mêmes ne changent pas.</translation>
    </message>
    <message>
        <source>Texts t&amp;oo long</source>
        <translation>Textes &amp;hors limite</translation>
    </message>
    <message>
        <source>A text longer than its item allows: the cutter refuses a language holding one.</source>
        <translation>Un texte plus long que son élément ne le permet&#xa0;: le traceur refuse une langue qui en contient un.</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Communication Setup</source>
        <translation>Configuration de la communication</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed</source>
        <translation>COM1 à COM4 sont /dev/ttyS0 à /dev/ttyS3&#xa0;; un chemin de périphérique peut être saisi</translation>
    </message>
    <message>
        <source>None</source>
        <comment>parity</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>None</source>
        <comment>flow control</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Xon / Xoff</source>
        <translation>Logiciel (Xon / Xoff)</translation>
    </message>
    <message>
        <source>Communication Port :</source>
        <translation>Port de communication&#xa0;:</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Débit en bauds&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits d&apos;arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de données&#xa0;:</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité&#xa0;:</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Contrôle de flux&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>Liaison &amp;USB</translation>
    </message>
    <message>
        <source>The USB cutter to use</source>
        <translation>Le traceur USB à utiliser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The only USB cutter connected</source>
        <translation>Le seul traceur USB connecté</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB&#xa0;: %1</translation>
    </message>
    <message>
        <source>Other USB devices:</source>
        <translation>Autres périphériques USB&#xa0;:</translation>
    </message>
    <message>
        <source>USB: %1 (not connected)</source>
        <translation>USB&#xa0;: %1 (non connecté)</translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print Preview|Show the printout before printing</source>
        <translation>Aperçu avant impression|Afficher l&apos;impression avant d&apos;imprimer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup ...</source>
        <translation>&amp;Configuration de l&apos;impression ...</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>the tooltip of Print Setup, the printer&apos;s settings</extracomment>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
</context>
<context>
    <name>PrintList</name>
    <message numerus="yes">
        <source>%1 (%n items)</source>
        <translation>
            <numerusform>%1 (%n élément)</numerusform>
            <numerusform>%1 (%n éléments)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Preparing the list ...</source>
        <translation>Préparation de la liste ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Impression de la page %1 sur %2 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer l&apos;impression.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated on the next page</extracomment>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 is not a speed the serial port runs at; it takes %2.</source>
        <translation>%1 n&apos;est pas une vitesse du port série&#xa0;; il accepte %2.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation>%1 est utilisé par le processus %2.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation>%1 est utilisé par le processus %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 on the host %3.</source>
        <translation>%1 est utilisé par le processus %2 sur l&apos;hôte %3.</translation>
    </message>
    <message>
        <source>%1 is locked by another program: its lock file %2 cannot be read (%3).</source>
        <translation>%1 est verrouillé par un autre programme&#xa0;: son fichier de verrou %2 est illisible (%3).</translation>
    </message>
    <message>
        <source>Check that the cable or the adapter is plugged in, or choose the cutter&apos;s port in Configuration &gt; Configure Port.</source>
        <translation>Vérifiez que le câble ou l&apos;adaptateur est branché, ou choisissez le port du traceur dans Paramètres &gt; Configurer le port.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which holds it for itself alone.</source>
        <translation>%1 est utilisé par un autre programme, qui se le réserve exclusivement.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which has locked it.</source>
        <translation>%1 est utilisé par un autre programme, qui l&apos;a verrouillé.</translation>
    </message>
</context>
<context>
    <name>SerialPortComponent</name>
    <message>
        <source>Unable to open com port</source>
        <translation>Impossible d&apos;ouvrir le port de communication</translation>
    </message>
    <message>
        <source>Unable to set com state</source>
        <translation>Impossible de définir l&apos;état du port de communication</translation>
    </message>
    <message>
        <source>Unable to set com timeouts</source>
        <translation>Impossible de définir les délais du port de communication</translation>
    </message>
    <message>
        <source>Unable to read com stat</source>
        <translation>Impossible de lire l&apos;état du port de communication</translation>
    </message>
    <message>
        <source>Unable to write to port</source>
        <translation>Impossible d&apos;écrire sur le port</translation>
    </message>
    <message>
        <source>Unable to read from port</source>
        <translation>Impossible de lire depuis le port</translation>
    </message>
    <message>
        <source>Unable to purge com</source>
        <translation>Impossible de purger le port de communication</translation>
    </message>
</context>
<context>
    <name>SpellingController</name>
    <message>
        <source>No spelling dictionary for %1: spelling is not checked.</source>
        <translation>Aucun dictionnaire orthographique pour %1&#xa0;: l&apos;orthographe n&apos;est pas vérifiée.</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>Ajouter au &amp;dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorer</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Not while the cutter is busy: wait, or press Stop.</source>
        <translation>Pas pendant que le traceur est occupé&#xa0;: attendez, ou appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>Busy</source>
        <extracomment>the state of the window: the cutter has it, or it takes commands</extracomment>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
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
        <translation>Utilisation&#xa0;: tessaro [FILE]

Tessaro modifie la langue personnalisée des menus de façade des traceurs de découpe vinyle Kalda.
FILE est un fichier de menu personnalisé (.cmf) à ouvrir&#xa0;; si Tessaro est déjà lancé, sa fenêtre
passe au premier plan à la place et FILE n&apos;est pas ouvert.

Options&#xa0;:
  --help     affiche ce texte
  --version  affiche la version
</translation>
    </message>
    <message>
        <source>Tessaro cannot start.</source>
        <translation>Tessaro ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>Le nom %1 n&apos;est pas en UTF-8, le seul codage de noms de fichiers que Tessaro accepte&#xa0;; renommez le fichier.</translation>
    </message>
    <message>
        <source>Tessaro is running already, but the running copy cannot be reached (%1). If it does not respond, end it and start Tessaro again.</source>
        <translation>Tessaro est déjà lancé, mais l&apos;instance en cours est injoignable (%1). Si elle ne répond pas, terminez-la et relancez Tessaro.</translation>
    </message>
</context>
<context>
    <name>TextImport</name>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, at most %1</source>
        <translation>
            <numerusform>%n octet, %1 au plus</numerusform>
            <numerusform>%n octets, %1 au plus</numerusform>
        </translation>
    </message>
    <message>
        <source>with an id no item has</source>
        <translation>avec un identifiant qu&apos;aucun élément ne porte</translation>
    </message>
    <message>
        <source>with an English text no item has</source>
        <translation>avec un texte anglais qu&apos;aucun élément ne porte</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <extracomment>a text of a translator&apos;s file that was refused: its English text stands in several items</extracomment>
        <translation>ambigu</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>donné deux fois</translation>
    </message>
    <message>
        <source>of another English text</source>
        <translation>d&apos;un autre texte anglais</translation>
    </message>
    <message>
        <source>marked fuzzy</source>
        <translation>marqué fuzzy</translation>
    </message>
    <message>
        <source>not marked as translated</source>
        <translation>non marqué comme traduit</translation>
    </message>
    <message>
        <source>with an entity reference the file does not define</source>
        <translation>avec une référence d&apos;entité que le fichier ne définit pas</translation>
    </message>
    <message>
        <source>with a tab, line break or control character</source>
        <translation>avec une tabulation, un saut de ligne ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>with &apos;&gt;&apos;</source>
        <translation>avec &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>too long</source>
        <extracomment>a text of a translator&apos;s file that was refused: longer than its item takes</extracomment>
        <translation>trop long</translation>
    </message>
    <message numerus="yes">
        <source>%n with an id no item has</source>
        <translation>
            <numerusform>%n avec un identifiant qu&apos;aucun élément ne porte</numerusform>
            <numerusform>%n avec un identifiant qu&apos;aucun élément ne porte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an English text no item has</source>
        <translation>
            <numerusform>%n avec un texte anglais qu&apos;aucun élément ne porte</numerusform>
            <numerusform>%n avec un texte anglais qu&apos;aucun élément ne porte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ambiguous</source>
        <extracomment>how many texts of a translator&apos;s file were refused because their English text stands in several items</extracomment>
        <translation>
            <numerusform>%n ambigu</numerusform>
            <numerusform>%n ambigus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n given twice</source>
        <translation>
            <numerusform>%n donné deux fois</numerusform>
            <numerusform>%n donnés deux fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of another English text</source>
        <translation>
            <numerusform>%n d&apos;un autre texte anglais</numerusform>
            <numerusform>%n d&apos;un autre texte anglais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marked fuzzy</source>
        <translation>
            <numerusform>%n marqué fuzzy</numerusform>
            <numerusform>%n marqués fuzzy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not marked as translated</source>
        <translation>
            <numerusform>%n non marqué comme traduit</numerusform>
            <numerusform>%n non marqués comme traduits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an entity reference the file does not define</source>
        <translation>
            <numerusform>%n avec une référence d&apos;entité que le fichier ne définit pas</numerusform>
            <numerusform>%n avec une référence d&apos;entité que le fichier ne définit pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a tab, line break or control character</source>
        <translation>
            <numerusform>%n avec une tabulation, un saut de ligne ou un caractère de contrôle</numerusform>
            <numerusform>%n avec une tabulation, un saut de ligne ou un caractère de contrôle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with &apos;&gt;&apos;</source>
        <translation>
            <numerusform>%n avec &apos;&gt;&apos;</numerusform>
            <numerusform>%n avec &apos;&gt;&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <extracomment>how many texts of a translator&apos;s file were refused because they are longer than their items take</extracomment>
        <translation>
            <numerusform>%n trop long</numerusform>
            <numerusform>%n trop longs</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB, far more than any menu needs</source>
        <translation>le fichier dépasse 64 Mio, bien plus que ce dont un menu a besoin</translation>
    </message>
    <message>
        <source>the file holds no text to import</source>
        <translation>le fichier ne contient aucun texte à importer</translation>
    </message>
    <message>
        <source>the file has %1</source>
        <translation>le fichier contient %1</translation>
    </message>
    <message numerus="yes">
        <source>the English text %1 stands in %n items</source>
        <translation>
            <numerusform>le texte anglais %1 figure dans %n élément</numerusform>
            <numerusform>le texte anglais %1 figure dans %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>state %1</source>
        <extracomment>the state attribute of an XLIFF &lt;target&gt;, as in: state &quot;needs-translation&quot;</extracomment>
        <translation>état %1</translation>
    </message>
    <message>
        <source>1 unit without a usable id was matched by its English text.</source>
        <translation>1 unité sans identifiant utilisable a été appariée par son texte anglais.</translation>
    </message>
    <message numerus="yes">
        <source>%n units without a usable id were matched by their English text.</source>
        <translation>
            <numerusform>%n unité sans identifiant utilisable a été appariée par son texte anglais.</numerusform>
            <numerusform>%n unités sans identifiant utilisable ont été appariées par leur texte anglais.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no id)</source>
        <translation>(sans identifiant)</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>ambigu&#xa0;: %1</translation>
    </message>
    <message>
        <source>with %1 (the cutter&apos;s texts hold none)</source>
        <translation>avec %1 (les textes du traceur n&apos;en contiennent pas)</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 n&apos;est pas un caractère de l&apos;afficheur (%2)</translation>
    </message>
    <message>
        <source>with a character the display lacks</source>
        <translation>avec un caractère que l&apos;afficheur n&apos;a pas</translation>
    </message>
    <message numerus="yes">
        <source>%n with a character the display lacks</source>
        <translation>
            <numerusform>%n avec un caractère que l&apos;afficheur n&apos;a pas</numerusform>
            <numerusform>%n avec un caractère que l&apos;afficheur n&apos;a pas</numerusform>
        </translation>
    </message>
    <message>
        <source>the file was made for the display characters %1; its texts are read as %2</source>
        <translation>le fichier a été fait pour les caractères d&apos;afficheur %1&#xa0;; ses textes sont lus en %2</translation>
    </message>
    <message>
        <source>1 text imported.</source>
        <translation>1 texte importé.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts imported.</source>
        <translation>
            <numerusform>%n texte importé.</numerusform>
            <numerusform>%n textes importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text unchanged.</source>
        <translation>1 texte inchangé.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts unchanged.</source>
        <translation>
            <numerusform>%n texte inchangé.</numerusform>
            <numerusform>%n textes inchangés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text not imported: changed in the document since the export.</source>
        <translation>1 texte non importé&#xa0;: modifié dans le document depuis l&apos;exportation.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts not imported: changed in the document since the export.</source>
        <translation>
            <numerusform>%n texte non importé&#xa0;: modifié dans le document depuis l&apos;exportation.</numerusform>
            <numerusform>%n textes non importés&#xa0;: modifiés dans le document depuis l&apos;exportation.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text refused: %1.</source>
        <extracomment>%1 lists the reasons: &quot;1 too long, 1 given twice&quot;</extracomment>
        <translation>1 texte refusé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n texts refused: %1.</source>
        <translation>
            <numerusform>%n texte refusé&#xa0;: %1.</numerusform>
            <numerusform>%n textes refusés&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not say which texts it was exported with, so changes made in the document since then could not be checked.</source>
        <translation>Le fichier n&apos;indique pas avec quels textes il a été exporté, les modifications faites dans le document depuis n&apos;ont donc pas pu être vérifiées.</translation>
    </message>
    <message>
        <source>1 unit does not say which text it was exported with, so changes made in the document since then could not be checked for it.</source>
        <translation>1 unité n&apos;indique pas avec quel texte elle a été exportée, les modifications faites dans le document depuis n&apos;ont donc pas pu être vérifiées pour elle.</translation>
    </message>
    <message numerus="yes">
        <source>%n units do not say which text they were exported with, so changes made in the document since then could not be checked for them.</source>
        <translation>
            <numerusform>%n unité n&apos;indique pas avec quel texte elle a été exportée, les modifications faites dans le document depuis n&apos;ont donc pas pu être vérifiées pour elle.</numerusform>
            <numerusform>%n unités n&apos;indiquent pas avec quel texte elles ont été exportées, les modifications faites dans le document depuis n&apos;ont donc pas pu être vérifiées pour elles.</numerusform>
        </translation>
    </message>
    <message>
        <source>changed in the document since the export (document: %1, file: %2)</source>
        <extracomment>%1 is the item&apos;s text in the document, %2 the text of the translator&apos;s file</extracomment>
        <translation>modifié dans le document depuis l&apos;exportation (document&#xa0;: %1, fichier&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>TextProblem</name>
    <message>
        <source>the line %1 has no space between its number and its text</source>
        <translation>la ligne %1 n&apos;a pas d&apos;espace entre son numéro et son texte</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the English block ends without an empty line after the group %1</source>
        <translation>le bloc anglais se termine sans ligne vide après le groupe %1</translation>
    </message>
    <message>
        <source>the custom block ends without an empty line after the group %1</source>
        <translation>le bloc personnalisé se termine sans ligne vide après le groupe %1</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 says %n items, %2 follow</source>
        <translation>
            <numerusform>le groupe %1 annonce %n élément, %2 suivent</numerusform>
            <numerusform>le groupe %1 annonce %n éléments, %2 suivent</numerusform>
        </translation>
    </message>
    <message>
        <source>the English block ends without its closing empty line</source>
        <translation>le bloc anglais se termine sans sa ligne vide de fin</translation>
    </message>
    <message>
        <source>the custom block ends without its closing empty line</source>
        <translation>le bloc personnalisé se termine sans sa ligne vide de fin</translation>
    </message>
    <message>
        <source>the English block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>le bloc anglais est vide&#xa0;: il lui faut une ligne vide avant le &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>the custom block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>le bloc personnalisé est vide&#xa0;: il lui faut une ligne vide avant le &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>a group where the English block has an item (line %1)</source>
        <translation>un groupe là où le bloc anglais a un élément (ligne %1)</translation>
    </message>
    <message>
        <source>an item where the English block has a group (line %1)</source>
        <translation>un élément là où le bloc anglais a un groupe (ligne %1)</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 has %n items, in the English block %2 (line %3)</source>
        <translation>
            <numerusform>le groupe %1 a %n élément, %2 dans le bloc anglais (ligne %3)</numerusform>
            <numerusform>le groupe %1 a %n éléments, %2 dans le bloc anglais (ligne %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>maximum length %1, in the English block %2 (line %3)</source>
        <translation>longueur maximale %1, %2 dans le bloc anglais (ligne %3)</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the English block</source>
        <translation>aucune ligne avec &quot;&gt;&quot; ne termine le bloc anglais</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the custom block</source>
        <translation>aucune ligne avec &quot;&gt;&quot; ne termine le bloc personnalisé</translation>
    </message>
    <message numerus="yes">
        <source>the custom block has %n records, the English block %1</source>
        <translation>
            <numerusform>le bloc personnalisé a %n enregistrement, le bloc anglais %1</numerusform>
            <numerusform>le bloc personnalisé a %n enregistrements, le bloc anglais %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no revision line after the second block</source>
        <translation>aucune ligne de révision après le deuxième bloc</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TooLong</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was written: %n texts are longer than their items allow, and the cutter refuses a language holding one. Shorten them first:</source>
        <translation>
            <numerusform>Rien n&apos;a été écrit&#xa0;: %n texte est plus long que son élément ne le permet, et le traceur refuse une langue qui en contient un. Raccourcissez-le d&apos;abord&#xa0;:</numerusform>
            <numerusform>Rien n&apos;a été écrit&#xa0;: %n textes sont plus longs que leurs éléments ne le permettent, et le traceur refuse une langue qui en contient un. Raccourcissez-les d&apos;abord&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TooLongTexts</name>
    <message>
        <source>Group &quot;%1&quot;, item &quot;%2&quot;</source>
        <extracomment>an item: the name of its group, its English text</extracomment>
        <translation>Groupe «&#xa0;%1&#xa0;», élément «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3</source>
        <extracomment>a text too long for its item: the item, the text&apos;s length, the item&apos;s room</extracomment>
        <translation>%1&#xa0;: %2 octets, %3 au plus</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take. They are kept whole; shorten them before writing to the cutter or to disk:</source>
        <translation>
            <numerusform>%n texte est plus long que son élément ne le permet. Il est conservé en entier ; raccourcissez-le avant d&apos;écrire dans le traceur ou sur le disque&#xa0;:</numerusform>
            <numerusform>%n textes sont plus longs que leurs éléments ne le permettent. Ils sont conservés en entier ; raccourcissez-les avant d&apos;écrire dans le traceur ou sur le disque&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take; shorten them first:</source>
        <translation>
            <numerusform>%n texte est plus long que son élément ne le permet ; raccourcissez-le d&apos;abord&#xa0;:</numerusform>
            <numerusform>%n textes sont plus longs que leurs éléments ne le permettent ; raccourcissez-les d&apos;abord&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranslationChecks</name>
    <message>
        <source>the text is the English text</source>
        <translation>le texte est le texte anglais</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text does not</source>
        <translation>l&apos;anglais se termine par «&#xa0;%1&#xa0;», le texte non</translation>
    </message>
    <message>
        <source>the text ends with &quot;%1&quot;, the English does not</source>
        <translation>le texte se termine par «&#xa0;%1&#xa0;», l&apos;anglais non</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text with &quot;%2&quot;</source>
        <translation>l&apos;anglais se termine par «&#xa0;%1&#xa0;», le texte par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the text starts with a space, the English does not</source>
        <translation>le texte commence par une espace, l&apos;anglais non</translation>
    </message>
    <message>
        <source>the text ends with a space, the English does not</source>
        <translation>le texte se termine par une espace, l&apos;anglais non</translation>
    </message>
    <message>
        <source>the text has a double space, the English does not</source>
        <translation>le texte a une double espace, l&apos;anglais non</translation>
    </message>
    <message>
        <source>the English is in capitals, the text is not</source>
        <translation>l&apos;anglais est en majuscules, le texte non</translation>
    </message>
    <message>
        <source>the text is in capitals, the English is not</source>
        <translation>le texte est en majuscules, l&apos;anglais non</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the English is missing from the text</source>
        <translation>«&#xa0;%1&#xa0;» de l&apos;anglais manque dans le texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas dans le dictionnaire</translation>
    </message>
    <message>
        <source>the same English text is mostly translated &quot;%1&quot;</source>
        <translation>le même texte anglais est le plus souvent traduit «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the same English text is also translated &quot;%1&quot;</source>
        <translation>le même texte anglais est aussi traduit «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not in the dictionary (%n times)</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» n&apos;est pas dans le dictionnaire (%n fois)</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» n&apos;est pas dans le dictionnaire (%n fois)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeController</name>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Développer</translation>
    </message>
    <message>
        <source>Expand &amp;All</source>
        <translation>&amp;Tout développer</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
</context>
<context>
    <name>UsbCutter</name>
    <message>
        <source>The USB cutter or its driver library (libKaldaUSB) was not found.</source>
        <translation>Le traceur USB ou la bibliothèque de son pilote (libKaldaUSB) est introuvable.</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB reply endpoint stalled: it refused to send.</source>
        <translation>Le point de terminaison USB de réponse du traceur est bloqué&#xa0;: il a refusé d&apos;envoyer.</translation>
    </message>
    <message>
        <source>USB cannot be used: %1.</source>
        <translation>L&apos;USB ne peut pas être utilisé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (its interface cannot be claimed): close that program and try again.</source>
        <translation>%1 est utilisé par un autre programme (son interface ne peut pas être réservée)&#xa0;: fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>%1: its interface cannot be claimed: %2.</source>
        <translation>%1&#xa0;: son interface ne peut pas être réservée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 does not take requests for replies.</source>
        <translation>%1 n&apos;accepte pas les demandes de réponse.</translation>
    </message>
    <message>
        <source>The USB cutter went away.</source>
        <translation>Le traceur USB a disparu.</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB command endpoint stalled: it refused what was sent.</source>
        <translation>Le point de terminaison USB de commande du traceur est bloqué&#xa0;: il a refusé ce qui a été envoyé.</translation>
    </message>
    <message>
        <source>There is no USB device %1: is the cutter connected and switched on?</source>
        <translation>Il n&apos;y a pas de périphérique USB %1&#xa0;: le traceur est-il connecté et allumé&#xa0;?</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The setting &quot;USB cutter IDs&quot; holds %1, which is no VID:PID (4 + 4 hex digits, as in 1209:c0de); it is left out.</source>
        <translation>Le paramètre &quot;USB cutter IDs&quot; contient %1, qui n&apos;est pas un VID:PID (4 + 4 chiffres hexadécimaux, comme 1209:c0de)&#xa0;; il est ignoré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no USB device: give VID:PID as 4 + 4 hex digits, as in 1209:c0de, optionally followed by :SERIAL</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un périphérique USB&#xa0;: donnez VID:PID en 4 + 4 chiffres hexadécimaux, comme 1209:c0de, éventuellement suivis de :SERIAL</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a serial number is printable ASCII without spaces</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un numéro de série est en ASCII imprimable sans espaces</translation>
    </message>
    <message>
        <source>There is no device file %1.</source>
        <translation>Il n&apos;y a pas de fichier de périphérique %1.</translation>
    </message>
    <message>
        <source>%1 is no USB printer-class device: such a file is a character device under /dev/usb/ (as /dev/usb/lp0).</source>
        <translation>%1 n&apos;est pas un périphérique USB de classe imprimante&#xa0;: un tel fichier est un périphérique caractère sous /dev/usb/ (comme /dev/usb/lp0).</translation>
    </message>
    <message>
        <source>USB cutter</source>
        <translation>Traceur USB</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>%1 (%2, bus %3 device %4)</source>
        <extracomment>a USB device: its name, VID:PID, and where it is connected</extracomment>
        <translation>%1 (%2, bus %3 périphérique %4)</translation>
    </message>
    <message>
        <source>The USB cutter %1 is not connected (or not switched on).</source>
        <translation>Le traceur USB %1 n&apos;est pas connecté (ou pas allumé).</translation>
    </message>
    <message>
        <source>No USB cutter was found: none is connected and switched on, and the maker&apos;s driver library (libKaldaUSB) is not installed.</source>
        <translation>Aucun traceur USB n&apos;a été trouvé&#xa0;: aucun n&apos;est connecté et allumé, et la bibliothèque de pilote du fabricant (libKaldaUSB) n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Other USB devices are connected (%1); one of them is taken for the cutter only when it is chosen in Configuration &gt; Configure Port (or with --usb-device).</source>
        <translation>D&apos;autres périphériques USB sont connectés (%1)&#xa0;; l&apos;un d&apos;eux n&apos;est pris pour le traceur que s&apos;il est choisi dans Paramètres &gt; Configurer le port (ou avec --usb-device).</translation>
    </message>
    <message numerus="yes">
        <source>%n USB cutters are connected (%1): choose one in Configuration &gt; Configure Port.</source>
        <translation>
            <numerusform>%n traceur USB est connecté (%1)&#xa0;: choisissez-en un dans Paramètres &gt; Configurer le port.</numerusform>
            <numerusform>%n traceurs USB sont connectés (%1)&#xa0;: choisissez-en un dans Paramètres &gt; Configurer le port.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device at bus %1 device %2 is no longer connected.</source>
        <translation>Le périphérique %2 du bus %1 n&apos;est plus connecté.</translation>
    </message>
    <message>
        <source>%1 is used by a kernel driver: Tessaro leaves it to that driver.</source>
        <translation>%1 est utilisé par un pilote du noyau&#xa0;: Tessaro le laisse à ce pilote.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 est utilisé par un autre programme&#xa0;: fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver cdc_acm: it is a serial device; choose its /dev/ttyACM port instead.</source>
        <translation>%1 est utilisé par le pilote du noyau cdc_acm&#xa0;: c&apos;est un périphérique série&#xa0;; choisissez plutôt son port /dev/ttyACM.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: it is a serial adapter; choose its /dev/ttyUSB port instead.</source>
        <translation>%1 est utilisé par le pilote du noyau %2&#xa0;: c&apos;est un adaptateur série&#xa0;; choisissez plutôt son port /dev/ttyUSB.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver usblp: choose its printer-class device file /dev/usb/lp* instead.</source>
        <translation>%1 est utilisé par le pilote du noyau usblp&#xa0;: choisissez plutôt son fichier de périphérique de classe imprimante /dev/usb/lp*.</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: Tessaro leaves it to that driver.</source>
        <translation>%1 est utilisé par le pilote du noyau %2&#xa0;: Tessaro le laisse à ce pilote.</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1 (it belongs to the group %2, mode %3).</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir le périphérique %1 du traceur USB (il appartient au groupe %2, mode %3).</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir le périphérique %1 du traceur USB.</translation>
    </message>
    <message>
        <source>Add a udev rule that gives the device to the group plugdev, as root in /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
then run &quot;udevadm control --reload-rules&quot;, plug the cutter in again, and make sure you are in the group plugdev (sudo adduser &quot;$USER&quot; plugdev; log in again). &quot;tessaro-cli usb-rule %2&quot; prints the rule.</source>
        <translation>Ajoutez une règle udev qui donne le périphérique au groupe plugdev, en tant que root, dans /etc/udev/rules.d/60-tessaro-cutter.rules&#xa0;:
%1
puis lancez &quot;udevadm control --reload-rules&quot;, rebranchez le traceur et assurez-vous d&apos;être dans le groupe plugdev (sudo adduser &quot;$USER&quot; plugdev, puis reconnectez-vous). &quot;tessaro-cli usb-rule %2&quot; affiche la règle.</translation>
    </message>
    <message>
        <source>The setting &quot;USB device&quot; is not used: %1</source>
        <translation>Le paramètre &quot;USB device&quot; n&apos;est pas utilisé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>&amp;Standard</source>
        <translation>Barre &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>Barre de &amp;communication</translation>
    </message>
    <message>
        <source>&amp;Rearrange</source>
        <translation>&amp;Réorganiser</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>Afficher les &amp;info-bulles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WorkbenchController</name>
    <message>
        <source>Ne&amp;xt Untranslated</source>
        <translation>Non traduit &amp;suivant</translation>
    </message>
    <message>
        <source>Next Untranslated|Go to the next item that is not translated yet</source>
        <translation>Non traduit suivant|Aller à l&apos;élément suivant qui n&apos;est pas encore traduit</translation>
    </message>
    <message>
        <source>Pre&amp;vious Untranslated</source>
        <translation>Non traduit &amp;précédent</translation>
    </message>
    <message>
        <source>Previous Untranslated|Go to the previous item that is not translated yet</source>
        <translation>Non traduit précédent|Aller à l&apos;élément précédent qui n&apos;est pas encore traduit</translation>
    </message>
    <message>
        <source>Fi&amp;lter Items</source>
        <translation>&amp;Filtrer les éléments</translation>
    </message>
    <message>
        <source>Filter|Show only the items that hold a text</source>
        <translation>Filtrer|Afficher seulement les éléments qui contiennent un texte</translation>
    </message>
    <message>
        <source>Filter items</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Show the items whose English, custom or new text holds this</source>
        <translation>Afficher les éléments dont le texte anglais, personnalisé ou nouveau contient ceci</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <extracomment>a choice of which items the tree shows: those not translated yet</extracomment>
        <translation>Non traduits</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Modifiés depuis le dernier enregistrement</translation>
    </message>
    <message>
        <source>Which items the tree shows</source>
        <translation>Les éléments que l&apos;arborescence affiche</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 translated</source>
        <translation>
            <numerusform>%n sur %1 traduit</numerusform>
            <numerusform>%n sur %1 traduits</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is translated.</source>
        <translation>Tous les éléments sont traduits.</translation>
    </message>
    <message>
        <source>Wrapped to the first untranslated item.</source>
        <translation>Retour au premier élément non traduit.</translation>
    </message>
    <message>
        <source>Wrapped to the last untranslated item.</source>
        <translation>Retour au dernier élément non traduit.</translation>
    </message>
    <message>
        <source>With findings</source>
        <extracomment>a choice of which items the tree shows: those the translation checks found something in</extracomment>
        <translation>Avec constats</translation>
    </message>
</context>
</TS>
