<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright © 2026 The Tessaro developers. All rights reserved.</source>
        <translation>Copyright © 2026 Tessaro 開発者一同。無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>バージョン :</translation>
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
        <translation>不統一</translation>
    </message>
    <message>
        <source>Same as English</source>
        <extracomment>a check: the text is still its English text</extracomment>
        <translation>英語と同じ</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>句読点</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Capitals</source>
        <extracomment>a check: all capitals in the English and not in the text, or the other way round</extracomment>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>スペル</translation>
    </message>
    <message>
        <source>Ignored: %1</source>
        <translation>無視済み: %1</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the list of findings: the group and the item</extracomment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>C&amp;heck Translations</source>
        <translation>翻訳のチェック(&amp;H)</translation>
    </message>
    <message>
        <source>Check Translations|List what the translation checks find in the texts</source>
        <translation>翻訳のチェック|翻訳チェックでテキストに見つかった問題を一覧表示します</translation>
    </message>
    <message>
        <source>&amp;Go to Item</source>
        <translation>項目へ移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Ignore</source>
        <translation>無視しない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Show Ignored</source>
        <translation>無視した結果を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Translation Checks</source>
        <translation>翻訳チェック</translation>
    </message>
    <message>
        <source>Close the list of findings</source>
        <translation>検出結果の一覧を閉じます</translation>
    </message>
    <message>
        <source>Show i&amp;gnored</source>
        <translation>無視した結果を表示(&amp;G)</translation>
    </message>
    <message>
        <source>Findings: %1, ignored: %2</source>
        <translation>検出結果: %1 件、無視済み: %2 件</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>検出結果: %1 件</translation>
    </message>
    <message>
        <source>Too long</source>
        <extracomment>a check: the text is longer than its item allows</extracomment>
        <translation>長すぎる</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file</source>
        <translation>名前が UTF-8 ではありません。Tessaro が扱えるファイル名のエンコーディングは UTF-8 だけです。ファイル名を変更してください</translation>
    </message>
    <message>
        <source>Try &apos;tessaro-cli --help&apos;.</source>
        <translation>詳しくは &apos;tessaro-cli --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli %1 %2</source>
        <translation>使い方: tessaro-cli %1 %2</translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation>値を取りません</translation>
    </message>
    <message>
        <source>a value must follow it</source>
        <translation>この後に値が必要です</translation>
    </message>
    <message>
        <source>%1 has no such option</source>
        <translation>%1 にこのオプションはありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>one argument too many for %1 %2</source>
        <translation>%1 %2 には引数が 1 つ多すぎます</translation>
    </message>
    <message>
        <source>Give %1 to write over it in place all the same; stopped during the save, tessaro-cli would leave it damaged.</source>
        <translation>それでもその場で上書きするには %1 を指定してください。保存中に停止すると、tessaro-cli はファイルを壊れた状態で残します。</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>無効なデータです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR</source>
        <translation>&quot;%1&quot; は de、fr-CA、pt-BR のような言語タグではありません</translation>
    </message>
    <message>
        <source>the name must end in .xlf, .xliff, .po or .tmx to say the format</source>
        <translation>形式を示すため、名前の末尾は .xlf、.xliff、.po、.tmx のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>warning: no --language given: %1 names the custom texts&apos; language &quot;%2&quot; (not known)</source>
        <translation>警告: --language が指定されていません。%1 はカスタムテキストの言語を &quot;%2&quot; としています (不明な言語)</translation>
    </message>
    <message>
        <source>Nothing imported; %1 is not written.</source>
        <translation>何もインポートされませんでした。%1 は書き込まれていません。</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb alone: the USB device chosen in the window, else the driver library when it is
       installed, else the only known cutter connected; --usb-device never uses the library)
</source>
        <translation>使い方: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf
        tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf
LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 は /dev/ttyS0..3)
       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
       (--usb のみの場合: ウィンドウで選択した USB デバイス、なければドライバーライブラリ
       (インストールされている場合)、それもなければ接続されている唯一の既知のカッティング
       プロッター。--usb-device はライブラリを使用しません)
</translation>
    </message>
    <message>
        <source>one argument too many for %1 LINK %2</source>
        <translation>%1 LINK %2 には引数が 1 つ多すぎます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; は数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a positive number</source>
        <translation>&quot;%1&quot; は正の数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not none, hardware or xonxoff</source>
        <translation>&quot;%1&quot; は none、hardware、xonxoff のいずれでもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of milliseconds, 0 or more</source>
        <translation>&quot;%1&quot; は 0 以上のミリ秒数ではありません</translation>
    </message>
    <message>
        <source>LINK is missing (--port DEVICE or --usb)</source>
        <translation>LINK がありません (--port DEVICE または --usb)</translation>
    </message>
    <message>
        <source>only one link may be given, and --usb is given too</source>
        <translation>接続は 1 つしか指定できませんが、--usb も指定されています</translation>
    </message>
    <message>
        <source>--usb-driver and --usb-device exclude each other: the driver library cannot be told which device to use.</source>
        <translation>--usb-driver と --usb-device は同時に指定できません。ドライバーライブラリには使用するデバイスを指定できないためです。</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル &quot;%1&quot; に書き込めません。%2</translation>
    </message>
    <message>
        <source>The exchange was stopped.</source>
        <translation>通信は停止されました。</translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>カッティングプロッターからの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>the cutter&apos;s answer</source>
        <extracomment>where a language text that is not valid came from, in place of a file&apos;s name</extracomment>
        <translation>カッティングプロッターの応答</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>カッティングプロッターへの書き込みに失敗しました。</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>カスタム言語を書き込み、検証しました: %n 項目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>カスタム言語を書き込みました: %n 項目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Print &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; for FILE; with several files a line
each, led by &quot;FILE: &quot;, and the status the worst of them.
</source>
        <translation>FILE について &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; を表示します。複数のファイルでは
1 ファイルにつき 1 行で、先頭に &quot;FILE: &quot; が付き、終了ステータスはそのうち最も悪いものになります。
</translation>
    </message>
    <message>
        <source>Open FILE and save it to OUT as the editor would, without a backup copy. The new
text of every item starts as its custom text; with --no-init-new it starts empty.
With --in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>FILE を開き、エディターと同じように OUT に保存します (バックアップコピーは作りません)。
各項目の新しいテキストはカスタムテキストで始まります。--no-init-new を指定すると空で
始まります。--in-place を指定すると、新しいファイルを作成できないフォルダーにある OUT を
その場で上書きします。
</translation>
    </message>
    <message>
        <source>Write the cut file of FILE to OUT: the file that sets the custom language when it is
sent to the cutter. With --in-place, an OUT whose folder takes no new files is
written over in place.
</source>
        <translation>FILE のカットファイルを OUT に書き出します。カットファイルはカッティングプロッターに
送るとカスタム言語を設定するファイルです。--in-place を指定すると、新しいファイルを
作成できないフォルダーにある OUT をその場で上書きします。
</translation>
    </message>
    <message>
        <source>Take the translations of SOURCE over into FILE and save the result to OUT. With
--in-place, an OUT whose folder takes no new files is written over in place.
</source>
        <translation>SOURCE の翻訳を FILE に取り込み、結果を OUT に保存します。--in-place を指定すると、
新しいファイルを作成できないフォルダーにある OUT をその場で上書きします。
</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>データの翻訳中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>翻訳が完了しました。</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>翻訳する文字列が見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n 個の文字列が見つかり、翻訳されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>a command must be given</source>
        <translation>コマンドを指定してください</translation>
    </message>
    <message>
        <source>no such option</source>
        <translation>そのようなオプションはありません</translation>
    </message>
    <message>
        <source>no such command</source>
        <translation>そのようなコマンドはありません</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; を実行できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file %1. The printout could not be made.</source>
        <translation>ファイル %1 に書き込めません。印刷物を作成できませんでした。</translation>
    </message>
    <message>
        <source>--pdf OUT.pdf is missing</source>
        <translation>--pdf OUT.pdf がありません</translation>
    </message>
    <message>
        <source>one argument too many for print FILE --pdf OUT.pdf</source>
        <translation>print FILE --pdf OUT.pdf には引数が 1 つ多すぎます</translation>
    </message>
    <message>
        <source>List the USB cutters, whether they can be opened and why not.
</source>
        <translation>USB カッティングプロッターを一覧表示し、開けるかどうかと開けない理由を示します。
</translation>
    </message>
    <message>
        <source>Print a udev rule that gives the device (4 + 4 hex digits, as in 1209:c0de) to the
group plugdev.
</source>
        <translation>デバイス (1209:c0de のような 4 + 4 桁の 16 進数) をグループ plugdev に与える
udev ルールを表示します。
</translation>
    </message>
    <message>
        <source>No USB cutter was found.</source>
        <translation>USB カッティングプロッターが見つかりませんでした。</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>開けます</translation>
    </message>
    <message>
        <source>cannot be opened. %1</source>
        <translation>開けません。%1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>Other USB devices (used only when named with --usb-device, or added to the setting &quot;USB cutter IDs&quot;):</source>
        <translation>その他の USB デバイス (--usb-device で指定した場合、または設定 &quot;USB cutter IDs&quot; に追加した場合にのみ使用):</translation>
    </message>
    <message>
        <source>not VID:PID (4 + 4 hex digits, as in 1209:c0de)</source>
        <translation>VID:PID (1209:c0de のような 4 + 4 桁の 16 進数) ではありません</translation>
    </message>
    <message>
        <source>%1 takes western, hd44780-a00 or the name of a table file.</source>
        <translation>%1 には western、hd44780-a00、またはテーブルファイルの名前を指定します。</translation>
    </message>
    <message>
        <source>Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or
.xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in
.tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).
--charset names the display&apos;s characters the texts are written as: western (the
default), hd44780-a00 or a table file.
</source>
        <translation>FILE の項目を翻訳ツール用に書き出します。OUT の末尾が .xlf または .xliff なら
XLIFF 1.2、.po なら gettext PO、.tmx なら TMX 1.4b 翻訳メモリになります。
--language はカスタムテキストの言語を指定します (de、fr-CA、pt-BR)。
--charset はテキストを書き出すときのディスプレイの文字を指定します: western
(既定値)、hd44780-a00、またはテーブルファイル。
</translation>
    </message>
    <message>
        <source>Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,
2 trouble. --charset names the display&apos;s characters the texts are shown as.
</source>
        <translation>OLD から NEW への相違点を 1 行に 1 つずつ表示します。終了ステータス 0: 同じ、
1: 相違あり、2: 問題が発生。--charset はテキストを表示するときのディスプレイの文字を指定します。
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no check; the checks are %2</source>
        <translation>&quot;%1&quot; はチェックの名前ではありません。チェックは %2 です</translation>
    </message>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>グループ %1、項目 %2 (%3)</translation>
    </message>
    <message>
        <source>spelling needs --language to say the dictionary</source>
        <translation>spelling には辞書を指定する --language が必要です</translation>
    </message>
    <message>
        <source>no spelling dictionary for &quot;%1&quot; is installed</source>
        <translation>&quot;%1&quot; のスペル辞書がインストールされていません</translation>
    </message>
    <message>
        <source>Write the printout of the item list of FILE to OUT as a PDF.
--charset names the display&apos;s characters the texts are printed as.
</source>
        <translation>FILE の項目一覧の印刷物を PDF として OUT に書き出します。
--charset は、印刷するテキストに使うディスプレイの文字を指定します。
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
        <translation>IN (XLIFF または PO) の翻訳を FILE の項目に取り込み、結果を OUT に保存します。
IN のエクスポート以降に FILE で変更された項目は、そのテキストを保持します。IN に別の
テキストがある場合、そのテキストは取り込まれず、競合として一覧表示されます。
終了ステータス 0: すべて取り込み済み。1: 拒否されたテキストと競合するテキストを一覧表示し、
残りを OUT に保存。2: IN を読み込めないかユニットを含まず、OUT は書き込まれません。
--in-place を指定すると、新しいファイルを作成できないフォルダーにある OUT を
その場で上書きします。--charset はテキストを読み込むときのディスプレイの文字を
指定します: western (既定値)、hd44780-a00、またはテーブルファイル。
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
        <translation>各 FILE の翻訳をチェックし、検出結果を 1 件につき 1 行で表示します:
FILE:LINE: check: グループ &quot;Tool&quot;、項目 2 (&quot;Offset&quot;): message
LINE はカスタムブロック内の項目の行です。チェック: inconsistent (同じ英語が異なる訳に
なっている)、untranslated-same、punctuation、spaces、case、numbers、too-long
(項目で許される長さを超えるテキスト)、および spelling。spelling は --language CODE を
指定した場合にのみ実行されます (CODE の辞書がインストールされている必要があります)。
これにより、スクリプトはどのマシンでも同じ検出結果を得られます。--checks NAME,... を
指定すると、指定したチェックだけを実行します。
--charset はテキストを読み込むときのディスプレイの文字を指定します。
終了ステータス 0: 検出結果なし、1: 検出結果あり、2: ファイルを読み込めないか言語テキストでない、
または CODE の辞書やそのテーブルがない。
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
        <translation>使い方: tessaro-cli COMMAND ARGUMENTS

コマンド:
  check FILE...                  &quot;&lt;G&gt; groups, &lt;I&gt; items, revision &lt;R&gt;&quot; を表示。複数の
                                 ファイルでは 1 ファイル 1 行で先頭に &quot;FILE: &quot; が付き、
                                 終了ステータスは最も悪いもの。項目に対して長すぎる
                                 テキストは一覧表示し、終了ステータス 1
  save FILE OUT [--no-init-new]  FILE を開いて OUT に保存 (バックアップなし)
  cutfile FILE OUT               FILE のカットファイルを OUT に書き出す
  print FILE --pdf OUT           FILE の印刷物を PDF として OUT に書き出す
  translate FILE SOURCE OUT      SOURCE の翻訳を FILE に取り込み、OUT に保存。
                                 項目に対して長すぎるテキストは一覧表示して取り込まず、
                                 終了ステータス 1
  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx
                                 FILE の項目を翻訳ツール用に書き出す (XLIFF 1.2、PO、
                                 または翻訳済み項目の TMX 1.4b)。CODE はカスタム
                                 テキストの言語 (de、pt-BR。既定値は und)
  import FILE IN OUT             IN (XLIFF または PO) の翻訳を FILE に取り込み、OUT に
                                 保存。拒否されたテキストは一覧表示。終了ステータス
                                 0: すべて取り込み、1: 一部拒否 (OUT には残りを保存)、
                                 2: 何も読み込めなかった
  diff OLD NEW                   OLD から NEW への相違点を 1 行に 1 つ表示。終了
                                 ステータス 0: 同じ、1: 相違あり、2: 問題が発生
  lint FILE... [--language CODE] [--checks NAME,...]
                                 翻訳チェックの検出結果を 1 件につき 1 行で表示。spelling
                                 は --language を指定した場合のみ。終了ステータス
                                 0: なし、1: 検出結果あり、2: 問題が発生
  read LINK OUT                  カッティングプロッターから両方の言語を読み込み、
                                 OUT に保存
  write LINK FILE                FILE のカスタム言語をカッティングプロッターに書き込み、
                                 読み戻して比較 (--no-verify: 比較しない。
                                 --verify-delay MS: 読み戻す前に MS ミリ秒待つ。
                                 既定値 2000)
      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]
            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN
      その他: --quiet (標準エラー出力に進行状況を表示しない)、
            --transcript FILE (すべてのバイトを時刻付きで記録)
  usb-list                       USB カッティングプロッターを一覧表示し、開けるかどうかと
                                 開けない理由を示す
  usb-rule VID:PID               デバイスをグループ plugdev に与える udev ルールを表示
  --help                         このテキストを表示。COMMAND --help で COMMAND の
                                 使い方を表示
  --version                      バージョンを表示

FILE はカスタムメニューファイル (.cmf) または言語テキストを含む任意のファイルです。
export、import、diff、lint、print は --charset TABLE を受け付けます。TABLE はテキストの書き出し、
読み込み、表示に使うディスプレイの文字です: western (既定値)、hd44780-a00、または
テーブルファイル。
既存の OUT は 1 回の操作で置き換えられ、書きかけの状態で残ることはありません。OUT の
フォルダーに新しいファイルを作成できない場合は、その場で上書きするしかなく、保存中に
停止するとファイルが壊れます。そのため save、cutfile、translate、import は --in-place が
指定されない限り実行を拒否します。
終了ステータス: 0 成功、1 無効なデータ (または別のリビジョンのカッティングプロッター、
または書き込んだものと異なる内容を保持しているカッティングプロッター)、2 読み書き
できないファイル、3 接続を開けなかった、タイムアウトした、停止された (Ctrl+C)、
または失敗した、64 誤った使い方 (どの引数がなぜ誤っているかを 1 行で表示)。OUT は
操作全体が成功した場合にのみ書き込まれます (import: 上記参照)。オプションはコマンドの
後のどこにでも置けます。&quot;--&quot; の後の引数はすべてファイル名です。
</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over</source>
        <translation>
            <numerusform>テキスト %n 件を取り込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone: not translated in the source</source>
        <translation>
            <numerusform>%n 件は翻訳元で未翻訳のため、そのままにしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not taken: too long</source>
        <translation>
            <numerusform>%n 件は長すぎるため、取り込みませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the outcome of a translation, one count: &quot;3 not taken: too long.&quot;</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>the outcome of a translation, two counts: &quot;5 texts taken over; 3 not taken: too long.&quot;</extracomment>
        <translation>%1。%2。</translation>
    </message>
    <message>
        <source>%1; %2; %3.</source>
        <extracomment>the outcome of a translation, three counts: taken over, left alone, too long</extracomment>
        <translation>%1。%2。%3。</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CutterExchange</name>
    <message>
        <source>Initializing cutter</source>
        <translation>カッティングプロッターを初期化しています</translation>
    </message>
    <message>
        <source>Reading english language</source>
        <translation>英語を読み込んでいます</translation>
    </message>
    <message>
        <source>Reading custom language</source>
        <translation>カスタム言語を読み込んでいます</translation>
    </message>
    <message>
        <source>Reading cutter model</source>
        <translation>カッティングプロッターの機種を読み込んでいます</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;</source>
        <translation>グループ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>group &quot;%1&quot;, item %2 (&quot;%3&quot;)</source>
        <translation>グループ &quot;%1&quot;、項目 %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>The custom menu data is not valid for this rom revision !</source>
        <translation>カスタムメニューデータはこの ROM リビジョンには無効です。</translation>
    </message>
    <message>
        <source>Custom menu data version :</source>
        <translation>カスタムメニューデータのバージョン :</translation>
    </message>
    <message>
        <source>Cutter firmware version :</source>
        <translation>カッティングプロッターのファームウェアバージョン :</translation>
    </message>
    <message>
        <source>Writing custom language</source>
        <translation>カスタム言語を書き込んでいます</translation>
    </message>
    <message>
        <source>Verifying custom language</source>
        <translation>カスタム言語を検証しています</translation>
    </message>
    <message>
        <source>The link to the cutter reported &quot;%1&quot; while the exchange was at &quot;%2&quot;: a fault in Tessaro.</source>
        <translation>カッティングプロッターとの接続が、通信の &quot;%2&quot; の段階で &quot;%1&quot; を報告しました。これは Tessaro の不具合です。</translation>
    </message>
    <message>
        <source>The cutter answered before &quot;%1&quot; was sent: it is out of step with the program (it may have sent a prompt twice).</source>
        <translation>カッティングプロッターが &quot;%1&quot; の送信前に応答しました。プログラムと同期が取れていません (プロンプトを 2 回送信した可能性があります)。</translation>
    </message>
    <message>
        <source>The cutter&apos;s reply to &quot;%1&quot; was longer than any reply it gives.</source>
        <translation>カッティングプロッターの &quot;%1&quot; への応答が、本来返されるどの応答よりも長くなっています。</translation>
    </message>
    <message>
        <source>The line to the cutter was lost during the write: the cutter may now hold only part of the custom language. Write it again.</source>
        <translation>書き込み中にカッティングプロッターとの回線が切断されました。カッティングプロッターにはカスタム言語の一部しか保存されていない可能性があります。もう一度書き込んでください。</translation>
    </message>
    <message numerus="yes">
        <source>The cutter did not answer &quot;%1&quot; within %n seconds.</source>
        <translation>
            <numerusform>カッティングプロッターが %n 秒以内に &quot;%1&quot; に応答しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line did not take what was sent within %n seconds.</source>
        <translation>
            <numerusform>回線が %n 秒以内に送信データを受け付けませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The cutter&apos;s answer to &quot;QUERY.&quot; holds no revision.</source>
        <translation>カッティングプロッターの &quot;QUERY.&quot; への応答にリビジョンが含まれていません。</translation>
    </message>
    <message>
        <source>%1: the cutter holds a group there</source>
        <translation>%1: カッティングプロッターではここがグループです</translation>
    </message>
    <message>
        <source>%1: the cutter holds an item there</source>
        <translation>%1: カッティングプロッターではここが項目です</translation>
    </message>
    <message numerus="yes">
        <source>%1: sent with %n items, the cutter holds %2</source>
        <translation>
            <numerusform>%1: %n 項目で送信しましたが、カッティングプロッターでは %2 項目です</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: sent with maximum length %2, the cutter holds %3</source>
        <translation>%1: 最大長 %2 で送信しましたが、カッティングプロッターでは %3 です</translation>
    </message>
    <message>
        <source>%1: sent &quot;%2&quot;, the cutter holds &quot;%3&quot;</source>
        <translation>%1: &quot;%2&quot; を送信しましたが、カッティングプロッターでは &quot;%3&quot; です</translation>
    </message>
    <message numerus="yes">
        <source>the cutter holds %n records, %1 were sent</source>
        <translation>
            <numerusform>カッティングプロッターには %n 件のレコードがありますが、送信したのは %1 件です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the custom language read back breaks off after %1 of %n records</source>
        <translation>
            <numerusform>読み戻したカスタム言語が %n 件中 %1 件のレコードで途切れています</numerusform>
        </translation>
    </message>
    <message>
        <source>the custom language read back is not a valid block</source>
        <translation>読み戻したカスタム言語は有効なブロックではありません</translation>
    </message>
    <message>
        <source>The custom language read back from the cutter differs from what was written (1 difference).</source>
        <translation>カッティングプロッターから読み戻したカスタム言語が、書き込んだ内容と異なります (相違点 1 件)。</translation>
    </message>
    <message numerus="yes">
        <source>The custom language read back from the cutter differs from what was written (%n differences).</source>
        <translation>
            <numerusform>カッティングプロッターから読み戻したカスタム言語が、書き込んだ内容と異なります (相違点 %n 件)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CutterLink</name>
    <message>
        <source>There is no serial port %1.</source>
        <translation>シリアルポート %1 はありません。</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program, or you may not use it: on Linux the user must be in the group that owns the device, usually dialout (log in again after joining it).</source>
        <translation>ポート %1 は別のプログラムが使用中か、使用する権限がありません。Linux では、ユーザーがデバイスを所有するグループ (通常は dialout) に属している必要があります (参加後にログインし直してください)。</translation>
    </message>
    <message>
        <source>The port %1 is already open.</source>
        <translation>ポート %1 は既に開かれています。</translation>
    </message>
    <message>
        <source>The USB connection to the cutter was lost: the cutter went away or was switched off.</source>
        <translation>カッティングプロッターとの USB 接続が切断されました。カッティングプロッターが取り外されたか、電源が切られました。</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no serial port is chosen yet</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>No serial port is chosen yet: choose one with Configuration &gt; Configure Port.</source>
        <translation>シリアルポートがまだ選択されていません。[設定] &gt; [ポートの設定] で選択してください。</translation>
    </message>
    <message>
        <source>The port %1 does not exist.</source>
        <translation>ポート %1 は存在しません。</translation>
    </message>
    <message numerus="yes">
        <source>The cutter kept DSR low (not ready to receive) for %n seconds.</source>
        <translation>
            <numerusform>カッティングプロッターが %n 秒間 DSR を Low (受信準備未完了) のままにしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The port did not take what was sent: %1</source>
        <translation>ポートが送信データを受け付けませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>The cutter took %1 of the %n bytes sent.</source>
        <translation>
            <numerusform>カッティングプロッターが受け取ったのは、送信した %n バイトのうち %1 バイトだけです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB connection to the cutter failed while sending.</source>
        <translation>送信中にカッティングプロッターとの USB 接続に失敗しました。</translation>
    </message>
    <message>
        <source>the USB cutter cannot be opened again. %1</source>
        <translation>USB カッティングプロッターをもう一度開くことができません。%1</translation>
    </message>
    <message>
        <source>%1 cannot be opened again: %2.</source>
        <translation>%1 をもう一度開くことができません: %2。</translation>
    </message>
    <message>
        <source>The written language could not be read back: %1</source>
        <translation>書き込んだ言語を読み戻せませんでした: %1</translation>
    </message>
    <message>
        <source>The line to the cutter was hung up or the port went away.</source>
        <translation>カッティングプロッターとの回線が切断されたか、ポートがなくなりました。</translation>
    </message>
    <message>
        <source>The port reported an error: %1</source>
        <translation>ポートがエラーを報告しました: %1</translation>
    </message>
    <message>
        <source>Access to communicationsport denied</source>
        <translation>通信ポートへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>USB Communication Error</source>
        <translation>USB 通信エラー</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>You may not open %1: it belongs to the group %2. Join that group (sudo adduser &quot;$USER&quot; %2) and log in again.</source>
        <translation>%1 を開く権限がありません。このデバイスはグループ %2 に属しています。このグループに参加して (sudo adduser &quot;$USER&quot; %2) ログインし直してください。</translation>
    </message>
</context>
<context>
    <name>DisplayCharset</name>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>欧文 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>日本語LCD (HD44780 A00)</translation>
    </message>
    <message>
        <source>%1 is a control character</source>
        <translation>%1 は制御文字です</translation>
    </message>
    <message>
        <source>%1 is not a character</source>
        <translation>%1 は文字ではありません</translation>
    </message>
    <message>
        <source>%1 is kept for the bytes a display shows no character for</source>
        <translation>%1 はディスプレイが文字を表示しないバイトのために予約されています</translation>
    </message>
    <message>
        <source>expected a byte and its character, as in &quot;0xB6 U+30AB&quot;</source>
        <translation>&quot;0xB6 U+30AB&quot; のように、バイトとその文字が必要です</translation>
    </message>
    <message>
        <source>byte %1 is below 0x80: bytes 0x00 to 0x7F are the same on every display</source>
        <translation>バイト %1 は 0x80 未満です。バイト 0x00 から 0x7F はどのディスプレイでも同じです</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, too large for a table of characters</source>
        <translation>%1: 1 MiB を超えています。文字テーブルとしては大きすぎます</translation>
    </message>
    <message>
        <source>byte %1 is mapped already, on line %2</source>
        <translation>バイト %1 は %2 行目で既に割り当てられています</translation>
    </message>
    <message>
        <source>%1 is mapped already, from byte %2 on line %3</source>
        <translation>%1 は %3 行目でバイト %2 に既に割り当てられています</translation>
    </message>
    <message>
        <source>%1 is the character of byte %2, which keeps its Western character</source>
        <translation>%1 はバイト %2 の文字です。このバイトは欧文の文字のままです</translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>group %1, item %2 (%3)</source>
        <translation>グループ %1、項目 %2 (%3)</translation>
    </message>
    <message>
        <source>revision changed: %1 -&gt; %2</source>
        <translation>リビジョンの変更: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>group added: %1 (%n items)</source>
        <translation>
            <numerusform>グループの追加: %1 (%n 項目)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group removed: %1 (%n items)</source>
        <translation>
            <numerusform>グループの削除: %1 (%n 項目)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item added: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>項目の追加: %1、最大 %n バイト、テキスト %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>item removed: %1, at most %n bytes, text %2</source>
        <translation>
            <numerusform>項目の削除: %1、最大 %n バイト、テキスト %2</numerusform>
        </translation>
    </message>
    <message>
        <source>renamed: %1 -&gt; %2</source>
        <translation>名前の変更: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>length changed: %1 %2 -&gt; %3</source>
        <translation>長さの変更: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>text changed: %1 %2 -&gt; %3</source>
        <translation>テキストの変更: %1 %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message numerus="yes">
        <source>%1: %n of %2 translated</source>
        <translation>
            <numerusform>%1: %n/%2 翻訳済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Too long: %1 bytes, at most %2</source>
        <translation>長すぎます: %1 バイト (最大 %2)</translation>
    </message>
</context>
<context>
    <name>DocumentReports</name>
    <message>
        <source>Invalid data.</source>
        <translation>無効なデータです。</translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>Save changes ?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes (&quot;Undo Import de.po&quot;)</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo|Undo last action</source>
        <translation>元に戻す|最後の操作を元に戻します</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>すべて元に戻す(&amp;A)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>&amp;Kanji Keyboard</source>
        <translation>漢字キーボード(&amp;K)</translation>
    </message>
    <message numerus="yes">
        <source>%n Groups</source>
        <translation>
            <numerusform>%n グループ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Group %1 of %2, %n Items</source>
        <translation>
            <numerusform>グループ %1/%2、%n 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 of %2, Item %3 of %4</source>
        <translation>グループ %1/%2、項目 %3/%4</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 はディスプレイの文字にありません (%2)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Redo|Redo what was undone</source>
        <translation>やり直し|元に戻した操作をやり直します</translation>
    </message>
    <message numerus="yes">
        <source>No room: this item takes at most %n bytes</source>
        <translation>
            <numerusform>これ以上入力できません: この項目は最大 %n バイトです</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the item&apos;s English text</extracomment>
        <translation>&quot;%1&quot; の編集</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Undo All</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>「すべて元に戻す」</translation>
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
        <translation>XLIFF のエクスポート|翻訳ツール用に項目を XLIFF としてエクスポートします</translation>
    </message>
    <message>
        <source>&amp;PO...</source>
        <translation>&amp;PO...</translation>
    </message>
    <message>
        <source>Export PO|Export the items for a translation tool as a gettext PO file</source>
        <translation>PO のエクスポート|翻訳ツール用に項目を gettext PO ファイルとしてエクスポートします</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Import|Take the translations of an XLIFF or PO file into New text</source>
        <translation>インポート|XLIFF または PO ファイルの翻訳を「新規」テキストに取り込みます</translation>
    </message>
    <message>
        <source>&amp;Compare With File...</source>
        <translation>ファイルと比較(&amp;C)...</translation>
    </message>
    <message>
        <source>Compare|Show what differs between this document and a file</source>
        <translation>比較|このドキュメントとファイルの相違点を表示します</translation>
    </message>
    <message>
        <source>Language of the custom texts:</source>
        <translation>カスタムテキストの言語:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag such as de, fr-CA or pt-BR.</source>
        <translation>&quot;%1&quot; は de、fr-CA、pt-BR のような言語タグではありません。</translation>
    </message>
    <message>
        <source>Export XLIFF</source>
        <translation>XLIFF のエクスポート</translation>
    </message>
    <message>
        <source>Export PO</source>
        <translation>PO のエクスポート</translation>
    </message>
    <message>
        <source>XLIFF Files (*.xlf *.xliff)</source>
        <translation>XLIFF ファイル (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>PO Files (*.po)</source>
        <translation>PO ファイル (*.po)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Import Translations</source>
        <translation>翻訳のインポート</translation>
    </message>
    <message>
        <source>Translation Files (*.xlf *.xliff *.po)</source>
        <translation>翻訳ファイル (*.xlf *.xliff *.po)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>before what is odd about a line of a translator&apos;s file, as a compiler writes it</extracomment>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>カスタムメニューファイル (*.cmf)</translation>
    </message>
    <message>
        <source>%1 and this document are the same.</source>
        <translation>%1 とこのドキュメントは同じです。</translation>
    </message>
    <message>
        <source>What changed from %1 to this document:</source>
        <translation>%1 からこのドキュメントへの変更点:</translation>
    </message>
    <message>
        <source>Import %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file imported</extracomment>
        <translation>%1 のインポート</translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>header: the revision line holds the control byte %1, which the file cannot carry</source>
        <translation>ヘッダー: リビジョン行に制御バイト %1 が含まれていますが、このファイルには格納できません</translation>
    </message>
    <message>
        <source>%1: the group&apos;s name holds the control byte %2, which the file cannot carry</source>
        <translation>%1: グループ名に制御バイト %2 が含まれていますが、このファイルには格納できません</translation>
    </message>
    <message>
        <source>%1: the English text holds the control byte %2, which the file cannot carry</source>
        <translation>%1: 英語テキストに制御バイト %2 が含まれていますが、このファイルには格納できません</translation>
    </message>
    <message>
        <source>%1: the translation holds the control byte %2, which the file cannot carry</source>
        <translation>%1: 翻訳に制御バイト %2 が含まれていますが、このファイルには格納できません</translation>
    </message>
    <message>
        <source>not UTF-8 at byte %1</source>
        <translation>バイト %1 が UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a string continues nothing</source>
        <translation>文字列の前に、それが続くキーワードがありません</translation>
    </message>
    <message>
        <source>%1 is not a PO keyword</source>
        <translation>%1 は PO のキーワードではありません</translation>
    </message>
    <message>
        <source>%1 is given twice in one entry</source>
        <translation>%1 が 1 つのエントリに 2 回指定されています</translation>
    </message>
    <message>
        <source>a string must be in double quotes</source>
        <translation>文字列は二重引用符で囲む必要があります</translation>
    </message>
    <message>
        <source>a double quote inside a string must be written \&quot;</source>
        <translation>文字列内の二重引用符は \&quot; と書く必要があります</translation>
    </message>
    <message>
        <source>a string ends in a lone backslash</source>
        <translation>文字列が単独のバックスラッシュで終わっています</translation>
    </message>
    <message>
        <source>\%1 is not an escape of PO strings</source>
        <translation>\%1 は PO 文字列のエスケープではありません</translation>
    </message>
    <message>
        <source>plural forms have no place in menu texts</source>
        <translation>メニューテキストに複数形は使えません</translation>
    </message>
    <message>
        <source>the entry has no msgstr</source>
        <translation>エントリに msgstr がありません</translation>
    </message>
    <message>
        <source>the entry has no msgid</source>
        <translation>エントリに msgid がありません</translation>
    </message>
    <message>
        <source>the header&apos;s charset is the placeholder &quot;CHARSET&quot;: the file is read as UTF-8</source>
        <translation>ヘッダーの charset がプレースホルダー &quot;CHARSET&quot; のままです。ファイルを UTF-8 として読み込みます</translation>
    </message>
    <message>
        <source>the charset %1 is not known</source>
        <translation>文字セット %1 は不明です</translation>
    </message>
    <message>
        <source>the entry&apos;s text is not %1</source>
        <translation>エントリのテキストが %1 ではありません</translation>
    </message>
    <message>
        <source>the DOCTYPE declares entities, which an XLIFF file does not need</source>
        <translation>DOCTYPE がエンティティを宣言していますが、XLIFF ファイルには不要です</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>入れ子が深すぎます</translation>
    </message>
    <message>
        <source>this is not an XLIFF 1.2 file (its root is not &lt;xliff&gt; of %1)</source>
        <translation>XLIFF 1.2 ファイルではありません (ルートが %1 の &lt;xliff&gt; ではありません)</translation>
    </message>
    <message>
        <source>the file begins as %1 but does not go on as it</source>
        <translation>ファイルは %1 として始まっていますが、その形式で続いていません</translation>
    </message>
    <message>
        <source>a NUL byte, which a PO file cannot hold</source>
        <translation>NUL バイトがあります。PO ファイルには NUL バイトを含められません</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes, more than any translation tool writes</source>
        <translation>属性が %1 個を超える要素があります。どの翻訳ツールもこれほど多くの属性は書き出しません</translation>
    </message>
</context>
<context>
    <name>FileController</name>
    <message>
        <source>Open Custom Menu File</source>
        <translation>カスタムメニューファイルを開く</translation>
    </message>
    <message>
        <source>Custom Menu Files (*.cmf)</source>
        <translation>カスタムメニューファイル (*.cmf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <source>New|Start an empty document</source>
        <translation>新規作成|空のドキュメントを作成します</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open|Open a custom menu file</source>
        <translation>開く|カスタムメニューファイルを開きます</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save|Save the custom menu file</source>
        <translation>上書き保存|カスタムメニューファイルを保存します</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As|Save the custom menu file under another name</source>
        <translation>名前を付けて保存|カスタムメニューファイルを別の名前で保存します</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit|Exit Tessaro</source>
        <translation>終了|Tessaro を終了します</translation>
    </message>
    <message>
        <source>Write To &amp;Disk...</source>
        <translation>ディスクに書き出し(&amp;D)...</translation>
    </message>
    <message>
        <source>Write Disk|Write custom language to disk</source>
        <translation>ディスクに書き出し|カスタム言語をディスクに書き出します</translation>
    </message>
    <message>
        <source>Save Custom Menu File As</source>
        <translation>カスタムメニューファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>Custom Menu File (*.cmf)</source>
        <translation>カスタムメニューファイル (*.cmf)</translation>
    </message>
    <message>
        <source>The folder %1 takes no new files, so the file is overwritten in place; if the program is stopped during the save the file is damaged. Save anyway?</source>
        <translation>フォルダー %1 には新しいファイルを作成できないため、ファイルをその場で上書きします。保存中にプログラムが停止すると、ファイルが壊れます。保存しますか?</translation>
    </message>
    <message>
        <source>Write file to disk</source>
        <translation>ファイルをディスクに書き出し</translation>
    </message>
    <message>
        <source>DMPL cutfiles (*.dmp)</source>
        <translation>DMPL カットファイル (*.dmp)</translation>
    </message>
    <message>
        <source>HPGL cutfiles (*.hgl)</source>
        <translation>HPGL カットファイル (*.hgl)</translation>
    </message>
    <message>
        <source>General cutfiles (*.plt)</source>
        <translation>一般カットファイル (*.plt)</translation>
    </message>
    <message>
        <source>All cutfiles (*.dmp *.hgl *.plt)</source>
        <translation>すべてのカットファイル (*.dmp *.hgl *.plt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>There was an error writing data to the disk.</source>
        <translation>ディスクへのデータの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>名前 %1 は UTF-8 ではありません。Tessaro が扱えるファイル名のエンコーディングは UTF-8 だけです。ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>Only one file at a time can be edited.</source>
        <translation>一度に編集できるファイルは 1 つだけです。</translation>
    </message>
    <message>
        <source>%1 was removed by another program.

Keep Mine saves this document there again.</source>
        <translation>%1 は別のプログラムによって削除されました。

[こちらを保持] を選ぶと、このドキュメントをそこにもう一度保存します。</translation>
    </message>
    <message>
        <source>%1 was changed by another program.

Reload it (the changes made here are lost), keep this document (Keep Mine saves it there, and the other program&apos;s version is kept as the backup copy), or compare the two first.</source>
        <translation>%1 は別のプログラムによって変更されました。

再読み込みする (ここで行った変更は失われます) か、このドキュメントを保持する ([こちらを保持] でそこに保存し、別のプログラムの版はバックアップコピーとして残ります) か、先に両者を比較してください。</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>こちらを保持(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>%1, item %2 (%3): &quot;%4&quot; on the disk, &quot;%5&quot; here</source>
        <translation>%1、項目 %2 (%3): ディスク上は &quot;%4&quot;、ここでは &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 on the disk and this document are the same.</source>
        <translation>ディスク上の %1 とこのドキュメントは同じです。</translation>
    </message>
    <message>
        <source>What changed from %1 on the disk to this document:</source>
        <translation>ディスク上の %1 からこのドキュメントへの変更点:</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>メニューをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>%1 cannot be found; it is taken off the recent files.</source>
        <translation>%1 が見つかりません。最近使ったファイルの一覧から削除します。</translation>
    </message>
    <message>
        <source>The file was saved. %1</source>
        <translation>ファイルを保存しました。%1</translation>
    </message>
    <message>
        <source>The cut file is not written.</source>
        <translation>カットファイルは書き出されていません。</translation>
    </message>
    <message>
        <source>&amp;Reload (discard your changes)</source>
        <translation>再読み込み (変更を破棄)(&amp;R)</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>the name of a step in Edit &gt; Undo</extracomment>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation>ファイル %1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>It is a pipe that nothing reads from.</source>
        <translation>読み取る側のないパイプです。</translation>
    </message>
    <message>
        <source>It was replaced by something else while it was being saved.</source>
        <translation>保存中に別のものに置き換えられました。</translation>
    </message>
    <message>
        <source>Only part of it could be written.</source>
        <translation>一部しか書き込めませんでした。</translation>
    </message>
    <message>
        <source>The old content could not be put back either; the file is damaged.</source>
        <translation>元の内容も復元できませんでした。ファイルは壊れています。</translation>
    </message>
    <message>
        <source>Its folder %1 takes no new files, so the file could only be written over in place, and a save stopped halfway would damage it.</source>
        <translation>フォルダー %1 には新しいファイルを作成できないため、ファイルはその場で上書きするしかなく、保存が途中で止まるとファイルが壊れます。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file.</source>
        <translation>ソケットであり、ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>It is a block device, which a save never writes into.</source>
        <translation>ブロックデバイスであり、保存時に書き込むことはありません。</translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation>ファイル %1 を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot open file %1. It is a folder.</source>
        <translation>ファイル %1 を開けません。フォルダーです。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is larger than 256 MiB, more than any language text can be.</source>
        <translation>%1 は 256 MiB を超えています。言語テキストがこれほど大きくなることはありません。</translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation>ファイル %1 を読み込めません。%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The settings could not be written down.</source>
        <translation>設定を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The owner and permissions of %1 could not be kept. %2</source>
        <translation>%1 の所有者とアクセス許可を保持できませんでした。%2</translation>
    </message>
    <message>
        <source>%1 now belongs to you: its owner could not be kept. %2</source>
        <translation>%1 の所有者を保持できなかったため、現在はあなたの所有になっています。%2</translation>
    </message>
    <message>
        <source>The permissions of %1 could not be kept. %2</source>
        <translation>%1 のアクセス許可を保持できませんでした。%2</translation>
    </message>
    <message>
        <source>Another program changed it while it was being saved; its version is left as it is.</source>
        <translation>保存中に別のプログラムがこのファイルを変更しました。そのプログラムの版はそのまま残されています。</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>&amp;Translate From...</source>
        <translation>別のファイルから翻訳(&amp;T)...</translation>
    </message>
    <message>
        <source>Translate|Translate from another custom language file</source>
        <translation>翻訳|別のカスタム言語ファイルから翻訳します</translation>
    </message>
    <message>
        <source>No item contains &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; を含む項目はありません。</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the beginning ?</source>
        <translation>Tessaro はドキュメントの末尾に達しました。先頭から検索を続けますか?</translation>
    </message>
    <message>
        <source>Tessaro has reached the end of the document. Do you want to continue searching at the end ?</source>
        <translation>Tessaro はドキュメントの先頭に達しました。末尾から検索を続けますか?</translation>
    </message>
    <message>
        <source>There was an error while trying to translate the data.</source>
        <translation>データの翻訳中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not find any string to translate.</source>
        <translation>翻訳する文字列が見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n strings found and translated.</source>
        <translation>
            <numerusform>%n 個の文字列が見つかり、翻訳されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 strings found and translated.</source>
        <extracomment>more than two thousand million texts taken over</extracomment>
        <translation>%1 個の文字列が見つかり、翻訳されました。</translation>
    </message>
    <message>
        <source>Translation finished.</source>
        <translation>翻訳が完了しました。</translation>
    </message>
    <message>
        <source>Translate From %1</source>
        <extracomment>the name of a step in Edit &gt; Undo; %1 is the file translated from</extracomment>
        <translation>%1 からの翻訳</translation>
    </message>
    <message numerus="yes">
        <source>%n texts taken over.</source>
        <translation>
            <numerusform>テキスト %n 件を取り込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts left alone: not translated in the source.</source>
        <translation>
            <numerusform>テキスト %n 件は翻訳元で未翻訳のため、そのままにしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts not taken: too long.</source>
        <translation>
            <numerusform>テキスト %n 件は長すぎるため、取り込みませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken, too long: %1</source>
        <translation>長すぎるため取り込まなかったもの: %1</translation>
    </message>
    <message>
        <source>Left alone, not translated in the source: %1</source>
        <translation>翻訳元で未翻訳のためそのままにしたもの: %1</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>検索する文字列(&amp;N):</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別する(&amp;C)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>検索する方向</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>次を検索(&amp;F)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>HelpController</name>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>ヘルプの使い方(&amp;H)</translation>
    </message>
    <message>
        <source>Kalda Home &amp;Page</source>
        <translation>Kalda ホームページ(&amp;P)</translation>
    </message>
    <message>
        <source>Surf to Kalda&apos;s home page</source>
        <translation>Kalda のホームページを表示します</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Options|Configure program options</source>
        <translation>オプション|プログラムのオプションを設定します</translation>
    </message>
    <message>
        <source>The manual of Tessaro cannot be found.</source>
        <translation>Tessaro のマニュアルが見つかりません。</translation>
    </message>
    <message>
        <source>%1 could not be opened: this desktop has no program set up to open it. Copy the address into a web browser.</source>
        <translation>%1 を開けませんでした。このデスクトップには、これを開くプログラムが設定されていません。アドレスを Web ブラウザーにコピーしてください。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessaro Help</source>
        <translation>Tessaro ヘルプ</translation>
    </message>
    <message>
        <source>This manual is written in English.</source>
        <translation>このマニュアルは英語で書かれています。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ItemPanel</name>
    <message>
        <source>Group : %1</source>
        <translation>グループ : %1</translation>
    </message>
    <message>
        <source>&amp;New : (max length : %1)</source>
        <translation>新規(&amp;N) : (最大長 : %1)</translation>
    </message>
    <message>
        <source>&amp;New :</source>
        <translation>新規(&amp;N) :</translation>
    </message>
    <message>
        <source>Current length : %1</source>
        <translation>現在の長さ : %1</translation>
    </message>
    <message>
        <source>Info on Kalda website</source>
        <translation>Kalda Web サイトの情報</translation>
    </message>
    <message>
        <source>English :</source>
        <translation>英語 :</translation>
    </message>
    <message>
        <source>Custom :</source>
        <translation>カスタム :</translation>
    </message>
</context>
<context>
    <name>KanjiKeyboard</name>
    <message>
        <source>Kanji Keyboard</source>
        <translation>漢字キーボード</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a key of the on-screen keyboard, as printed on a keyboard</extracomment>
        <translation>改行</translation>
    </message>
    <message>
        <source>Caps</source>
        <extracomment>a key of the on-screen keyboard: Caps Lock</extracomment>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a key of the on-screen keyboard</extracomment>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>大きいフォント(&amp;L)</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source>Configure &amp;Port...</source>
        <translation>ポートの設定(&amp;P)...</translation>
    </message>
    <message>
        <source>Port|Configure communications port</source>
        <translation>ポート|通信ポートを設定します</translation>
    </message>
    <message>
        <source>&amp;Autodetect Baudrate</source>
        <translation>ボーレートの自動検出(&amp;A)</translation>
    </message>
    <message>
        <source>Autobaud|Autodetect baudrate of cutter</source>
        <translation>自動ボーレート|カッターのボーレートを自動検出します</translation>
    </message>
    <message>
        <source>&amp;Read From Cutter</source>
        <translation>カッターから読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Read|Read languages from cutter</source>
        <translation>読み込み|カッターから言語を読み込みます</translation>
    </message>
    <message>
        <source>&amp;Write To Cutter</source>
        <translation>カッターに書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>Write|Write custom language to cutter</source>
        <translation>書き込み|カッターにカスタム言語を書き込みます</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>the command that stops an exchange with the cutter</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop|Stop communications</source>
        <translation>停止|通信を停止します</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading from the cutter failed.</source>
        <translation>カッティングプロッターからの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The cutter&apos;s answer</source>
        <translation>カッティングプロッターの応答</translation>
    </message>
    <message>
        <source>Writing to the cutter failed.</source>
        <translation>カッティングプロッターへの書き込みに失敗しました。</translation>
    </message>
    <message numerus="yes">
        <source>Custom language written and verified: %n items.</source>
        <translation>
            <numerusform>カスタム言語を書き込み、検証しました: %n 項目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Custom language written: %n items.</source>
        <translation>
            <numerusform>カスタム言語を書き込みました: %n 項目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is written to the cutter.</source>
        <translation>カッティングプロッターには何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Standard</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Communication</source>
        <extracomment>the name of a toolbar</extracomment>
        <translation>通信</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>項目(&amp;I)</translation>
    </message>
    <message>
        <source>Western</source>
        <extracomment>the status bar&apos;s short name of the display&apos;s characters</extracomment>
        <translation>欧文</translation>
    </message>
    <message>
        <source>Japanese LCD</source>
        <translation>日本語LCD</translation>
    </message>
    <message>
        <source>Display characters: %1</source>
        <translation>ディスプレイの文字: %1</translation>
    </message>
    <message>
        <source>%1 (table not read)</source>
        <extracomment>the status bar&apos;s word that the chosen table of the display&apos;s characters could not be read</extracomment>
        <translation>%1 (テーブル読み込み失敗)</translation>
    </message>
    <message>
        <source>The display characters could not be read (%1): Western is used.</source>
        <translation>ディスプレイの文字を読み込めませんでした (%1)。欧文を使用します。</translation>
    </message>
    <message>
        <source>The settings could not be read, so the defaults are used: %1</source>
        <translation>設定を読み込めなかったため、既定値を使用します: %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1</source>
        <translation>設定を保存できません: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>共通(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Automatically connect to USB when available</source>
        <translation>USB が使用可能なら自動的に接続する(&amp;A)</translation>
    </message>
    <message>
        <source>Detect USB connection and use it when available.</source>
        <translation>USB 接続を検出し、使用可能ならそれを使います。</translation>
    </message>
    <message>
        <source>&amp;Highlite modified items</source>
        <translation>変更した項目を強調表示する(&amp;H)</translation>
    </message>
    <message>
        <source>Highlite customized items on the Items-list in the left panel.</source>
        <translation>左パネルの項目一覧で、カスタマイズした項目を強調表示します。</translation>
    </message>
    <message>
        <source>Recent changes only</source>
        <translation>最近の変更のみ</translation>
    </message>
    <message>
        <source>Only highlite changes made in the most recent session.</source>
        <translation>直近のセッションで行った変更だけを強調表示します。</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>書き込み後に検証する(&amp;V)</translation>
    </message>
    <message>
        <source>After writing to the cutter, read the custom language back<byte value="xd"/>
and compare it with what was written.</source>
        <translation>カッティングプロッターに書き込んだ後、カスタム言語を読み戻して<byte value="xd"/>
書き込んだ内容と比較します。</translation>
    </message>
    <message>
        <source>Open the &amp;manual in a web browser</source>
        <translation>マニュアルを Web ブラウザーで開く(&amp;M)</translation>
    </message>
    <message>
        <source>Help shows the manual in the desktop&apos;s web browser.<byte value="xd"/>
Off, or where no browser can be started, Tessaro<byte value="xd"/>
shows it in a help window of its own.</source>
        <translation>ヘルプはマニュアルをデスクトップの Web ブラウザーで表示します。<byte value="xd"/>
オフのとき、またはブラウザーを起動できないときは、<byte value="xd"/>
Tessaro 独自のヘルプウィンドウで表示します。</translation>
    </message>
    <message>
        <source>Always create &amp;backup copy (.bak)</source>
        <translation>常にバックアップコピー (.bak) を作成する(&amp;B)</translation>
    </message>
    <message>
        <source>Copies the previous version as a backup copy<byte value="xd"/>
every time you save the data. Each new backup<byte value="xd"/>
copy replaces the previous backup copy.</source>
        <translation>データを保存するたびに、以前のバージョンを<byte value="xd"/>
バックアップコピーとして残します。新しい<byte value="xd"/>
バックアップコピーは前のものを置き換えます。</translation>
    </message>
    <message>
        <source>Initialize &amp;New-field</source>
        <translation>「新規」欄を初期化する(&amp;N)</translation>
    </message>
    <message>
        <source>When loading/reading custom menu language info,<byte value="xd"/>
fill in both Custom and New field</source>
        <translation>カスタムメニュー言語の情報を読み込むときに、<byte value="xd"/>
「カスタム」欄と「新規」欄の両方に入力します</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>保存のオプション</translation>
    </message>
    <message>
        <source>Load options</source>
        <translation>読み込みのオプション</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Program &amp;language:</source>
        <translation>プログラムの言語(&amp;L):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>デスクトップの言語</translation>
    </message>
    <message>
        <source>The language of Tessaro&apos;s menus, dialogs and messages.</source>
        <translation>Tessaro のメニュー、ダイアログ、メッセージの言語です。</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tessaro.</source>
        <translation>新しい言語は Tessaro の次回起動時から使用されます。</translation>
    </message>
    <message>
        <source>Display Characters</source>
        <translation>ディスプレイの文字</translation>
    </message>
    <message>
        <source>Character Tables (*.txt)</source>
        <translation>文字テーブル (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Chec&amp;ks</source>
        <translation>チェック(&amp;K)</translation>
    </message>
    <message>
        <source>Tools &gt; Check Translations looks for</source>
        <translation>[ツール] &gt; [翻訳のチェック] で調べる内容</translation>
    </message>
    <message>
        <source>&amp;Inconsistent translations</source>
        <translation>不統一な翻訳(&amp;I)</translation>
    </message>
    <message>
        <source>The same English text translated differently.</source>
        <translation>同じ英語テキストが異なる訳になっているもの。</translation>
    </message>
    <message>
        <source>Texts &amp;equal to their English</source>
        <translation>英語と同じテキスト(&amp;E)</translation>
    </message>
    <message>
        <source>A text left as its English where the item needs a translation.</source>
        <translation>翻訳が必要な項目で、英語のまま残っているテキスト。</translation>
    </message>
    <message>
        <source>Final p&amp;unctuation</source>
        <translation>末尾の句読点(&amp;U)</translation>
    </message>
    <message>
        <source>A final &quot;:&quot;, &quot;...&quot;, &quot;?&quot; or &quot;!&quot; of the English missing from the text, or added.</source>
        <translation>英語の末尾の &quot;:&quot;、&quot;...&quot;、&quot;?&quot;、&quot;!&quot; がテキストにないもの、または英語にないのに付いているもの。</translation>
    </message>
    <message>
        <source>E&amp;xtra spaces</source>
        <translation>余分なスペース(&amp;X)</translation>
    </message>
    <message>
        <source>Leading, trailing or doubled spaces that the English does not have.</source>
        <translation>英語にはない、先頭、末尾、または連続したスペース。</translation>
    </message>
    <message>
        <source>All capi&amp;tals</source>
        <translation>すべて大文字(&amp;T)</translation>
    </message>
    <message>
        <source>The English in capitals and the text not, or the other way round.</source>
        <translation>英語がすべて大文字でテキストがそうでないもの、またはその逆。</translation>
    </message>
    <message>
        <source>Numbe&amp;rs and units</source>
        <translation>数値と単位(&amp;R)</translation>
    </message>
    <message>
        <source>A number of the English, with its unit, missing from the text.</source>
        <translation>英語にある数値 (単位を含む) がテキストにないもの。</translation>
    </message>
    <message>
        <source>Spellin&amp;g</source>
        <translation>スペル(&amp;G)</translation>
    </message>
    <message>
        <source>Words that are not in the dictionary of the spelling language.</source>
        <translation>スペルチェックの言語の辞書にない単語。</translation>
    </message>
    <message>
        <source>S&amp;pelling language:</source>
        <translation>スペルチェックの言語(&amp;P):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatic: the language of the custom texts given at export,<byte value="xd"/>
else the desktop&apos;s language.</source>
        <translation>自動: エクスポート時に指定したカスタムテキストの言語、<byte value="xd"/>
なければデスクトップの言語です。</translation>
    </message>
    <message>
        <source>&amp;Display characters:</source>
        <translation>ディスプレイの文字(&amp;D):</translation>
    </message>
    <message>
        <source>Western (ISO 8859-1)</source>
        <translation>欧文 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>Japanese LCD (HD44780 A00)</source>
        <translation>日本語LCD (HD44780 A00)</translation>
    </message>
    <message>
        <source>Table file...</source>
        <extracomment>the entry of a list that asks for a file</extracomment>
        <translation>テーブルファイル...</translation>
    </message>
    <message>
        <source>The characters the cutter&apos;s display shows for the codes 128 to 255,<byte value="xd"/>
in which Tessaro shows and types the menu texts.<byte value="xd"/>
The texts themselves do not change.</source>
        <translation>カッティングプロッターのディスプレイがコード 128 から 255 に表示する文字です。<byte value="xd"/>
Tessaro はこの文字でメニューテキストを表示し、入力します。<byte value="xd"/>
テキストそのものは変わりません。</translation>
    </message>
    <message>
        <source>Texts t&amp;oo long</source>
        <translation>長すぎるテキスト(&amp;O)</translation>
    </message>
    <message>
        <source>A text longer than its item allows: the cutter refuses a language holding one.</source>
        <translation>項目で許される長さを超えるテキスト。そのようなテキストを含む言語は、カッティングプロッターが受け付けません。</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Communication Setup</source>
        <translation>通信の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3; a device path may be typed</source>
        <translation>COM1 から COM4 は /dev/ttyS0 から /dev/ttyS3 です。デバイスのパスを入力することもできます</translation>
    </message>
    <message>
        <source>None</source>
        <comment>parity</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>None</source>
        <comment>flow control</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Xon / Xoff</source>
        <translation>ソフトウェア (Xon / Xoff)</translation>
    </message>
    <message>
        <source>Communication Port :</source>
        <translation>通信ポート :</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>ストップビット :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>データビット :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>フロー制御 :</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>USB(&amp;U)</translation>
    </message>
    <message>
        <source>The USB cutter to use</source>
        <translation>使用する USB カッティングプロッター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The only USB cutter connected</source>
        <translation>接続されている唯一の USB カッティングプロッター</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>Other USB devices:</source>
        <translation>その他の USB デバイス:</translation>
    </message>
    <message>
        <source>USB: %1 (not connected)</source>
        <translation>USB: %1 (未接続)</translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>Print Preview|Show the printout before printing</source>
        <translation>印刷プレビュー|印刷前に印刷結果を表示します</translation>
    </message>
    <message>
        <source>P&amp;rint Setup ...</source>
        <translation>プリンターの設定(&amp;R)...</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>the tooltip of Print Setup, the printer&apos;s settings</extracomment>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>ページ設定(&amp;U)...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>ページ設定</translation>
    </message>
</context>
<context>
    <name>PrintList</name>
    <message numerus="yes">
        <source>%1 (%n items)</source>
        <translation>
            <numerusform>%1 (%n 項目)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preparing the list ...</source>
        <translation>一覧を準備しています...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>%2 ページ中 %1 ページを印刷しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>プリンターで印刷を開始できませんでした。</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>プリンターの設定</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated on the next page</extracomment>
        <translation>%1 (続き)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 is not a speed the serial port runs at; it takes %2.</source>
        <translation>%1 はシリアルポートが対応している速度ではありません。対応している速度は %2 です。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation>%1 はプロセス %2 が使用中です。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation>%1 はプロセス %2 (%3) が使用中です。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 on the host %3.</source>
        <translation>%1 はホスト %3 上のプロセス %2 が使用中です。</translation>
    </message>
    <message>
        <source>%1 is locked by another program: its lock file %2 cannot be read (%3).</source>
        <translation>%1 は別のプログラムによってロックされています。ロックファイル %2 を読み込めません (%3)。</translation>
    </message>
    <message>
        <source>Check that the cable or the adapter is plugged in, or choose the cutter&apos;s port in Configuration &gt; Configure Port.</source>
        <translation>ケーブルまたはアダプターが接続されていることを確認するか、[設定] &gt; [ポートの設定] でカッティングプロッターのポートを選択してください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which holds it for itself alone.</source>
        <translation>%1 は別のプログラムが排他的に使用中です。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>%1 is in use by another program, which has locked it.</source>
        <translation>%1 は別のプログラムが使用中で、ロックされています。</translation>
    </message>
</context>
<context>
    <name>SerialPortComponent</name>
    <message>
        <source>Unable to open com port</source>
        <translation>COM ポートを開けません</translation>
    </message>
    <message>
        <source>Unable to set com state</source>
        <translation>COM ポートの状態を設定できません</translation>
    </message>
    <message>
        <source>Unable to set com timeouts</source>
        <translation>COM ポートのタイムアウトを設定できません</translation>
    </message>
    <message>
        <source>Unable to read com stat</source>
        <translation>COM ポートの状態を読み取れません</translation>
    </message>
    <message>
        <source>Unable to write to port</source>
        <translation>ポートに書き込めません</translation>
    </message>
    <message>
        <source>Unable to read from port</source>
        <translation>ポートから読み取れません</translation>
    </message>
    <message>
        <source>Unable to purge com</source>
        <translation>COM ポートをクリアできません</translation>
    </message>
</context>
<context>
    <name>SpellingController</name>
    <message>
        <source>No spelling dictionary for %1: spelling is not checked.</source>
        <translation>%1 のスペル辞書がありません。スペルはチェックされません。</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>候補なし</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>辞書に追加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Not while the cutter is busy: wait, or press Stop.</source>
        <translation>カッティングプロッターの処理中は実行できません。待つか、[停止] を押してください。</translation>
    </message>
    <message>
        <source>Busy</source>
        <extracomment>the state of the window: the cutter has it, or it takes commands</extracomment>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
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
        <translation>使い方: tessaro [FILE]

Tessaro は Kalda カッティングプロッターのフロントパネルのカスタムメニュー言語を編集します。
FILE は開くカスタムメニューファイル (.cmf) です。Tessaro が既に実行中の場合は、
そのウィンドウが前面に表示され、FILE は開かれません。

オプション:
  --help     このテキストを表示します
  --version  バージョンを表示します
</translation>
    </message>
    <message>
        <source>Tessaro cannot start.</source>
        <translation>Tessaro を起動できません。</translation>
    </message>
    <message>
        <source>The name %1 is not UTF-8, the only encoding of file names that Tessaro takes; rename the file.</source>
        <translation>名前 %1 は UTF-8 ではありません。Tessaro が扱えるファイル名のエンコーディングは UTF-8 だけです。ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>Tessaro is running already, but the running copy cannot be reached (%1). If it does not respond, end it and start Tessaro again.</source>
        <translation>Tessaro は既に実行中ですが、実行中の Tessaro に接続できません (%1)。応答しない場合は、それを終了してから Tessaro をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>TextImport</name>
    <message>
        <source>a tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>制御文字 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, at most %1</source>
        <translation>
            <numerusform>%n バイト (最大 %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>with an id no item has</source>
        <translation>どの項目にもない ID を持つ</translation>
    </message>
    <message>
        <source>with an English text no item has</source>
        <translation>どの項目にもない英語テキストを持つ</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <extracomment>a text of a translator&apos;s file that was refused: its English text stands in several items</extracomment>
        <translation>あいまい</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>重複して指定</translation>
    </message>
    <message>
        <source>of another English text</source>
        <translation>別の英語テキストのもの</translation>
    </message>
    <message>
        <source>marked fuzzy</source>
        <translation>fuzzy のマーク付き</translation>
    </message>
    <message>
        <source>not marked as translated</source>
        <translation>翻訳済みのマークなし</translation>
    </message>
    <message>
        <source>with an entity reference the file does not define</source>
        <translation>ファイルで定義されていない実体参照を含む</translation>
    </message>
    <message>
        <source>with a tab, line break or control character</source>
        <translation>タブ、改行、または制御文字を含む</translation>
    </message>
    <message>
        <source>with &apos;&gt;&apos;</source>
        <translation>&apos;&gt;&apos; を含む</translation>
    </message>
    <message>
        <source>too long</source>
        <extracomment>a text of a translator&apos;s file that was refused: longer than its item takes</extracomment>
        <translation>長すぎる</translation>
    </message>
    <message numerus="yes">
        <source>%n with an id no item has</source>
        <translation>
            <numerusform>どの項目にもない ID を持つもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an English text no item has</source>
        <translation>
            <numerusform>どの項目にもない英語テキストを持つもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ambiguous</source>
        <extracomment>how many texts of a translator&apos;s file were refused because their English text stands in several items</extracomment>
        <translation>
            <numerusform>あいまいなもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n given twice</source>
        <translation>
            <numerusform>重複して指定されたもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of another English text</source>
        <translation>
            <numerusform>別の英語テキストのもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marked fuzzy</source>
        <translation>
            <numerusform>fuzzy のマーク付き %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not marked as translated</source>
        <translation>
            <numerusform>翻訳済みのマークなし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with an entity reference the file does not define</source>
        <translation>
            <numerusform>ファイルで定義されていない実体参照を含むもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a tab, line break or control character</source>
        <translation>
            <numerusform>タブ、改行、または制御文字を含むもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with &apos;&gt;&apos;</source>
        <translation>
            <numerusform>&apos;&gt;&apos; を含むもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <extracomment>how many texts of a translator&apos;s file were refused because they are longer than their items take</extracomment>
        <translation>
            <numerusform>長すぎるもの %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB, far more than any menu needs</source>
        <translation>ファイルが 64 MiB を超えています。どのメニューに必要な量よりもはるかに大きなサイズです</translation>
    </message>
    <message>
        <source>the file holds no text to import</source>
        <translation>ファイルにインポートするテキストがありません</translation>
    </message>
    <message>
        <source>the file has %1</source>
        <translation>ファイルでは %1</translation>
    </message>
    <message numerus="yes">
        <source>the English text %1 stands in %n items</source>
        <translation>
            <numerusform>英語テキスト %1 が %n 個の項目にあります</numerusform>
        </translation>
    </message>
    <message>
        <source>state %1</source>
        <extracomment>the state attribute of an XLIFF &lt;target&gt;, as in: state &quot;needs-translation&quot;</extracomment>
        <translation>state 属性 %1</translation>
    </message>
    <message>
        <source>1 unit without a usable id was matched by its English text.</source>
        <translation>使用可能な ID のないユニット 1 件を、英語テキストで照合しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n units without a usable id were matched by their English text.</source>
        <translation>
            <numerusform>使用可能な ID のないユニット %n 件を、英語テキストで照合しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>(no id)</source>
        <translation>(ID なし)</translation>
    </message>
    <message>
        <source>ambiguous: %1</source>
        <translation>あいまい: %1</translation>
    </message>
    <message>
        <source>with %1 (the cutter&apos;s texts hold none)</source>
        <translation>%1 を含む (カッティングプロッターのテキストでは使用できません)</translation>
    </message>
    <message>
        <source>%1 is not a character of the display (%2)</source>
        <translation>%1 はディスプレイの文字にありません (%2)</translation>
    </message>
    <message>
        <source>with a character the display lacks</source>
        <translation>ディスプレイにない文字を含む</translation>
    </message>
    <message numerus="yes">
        <source>%n with a character the display lacks</source>
        <translation>
            <numerusform>ディスプレイにない文字を含むもの %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>the file was made for the display characters %1; its texts are read as %2</source>
        <translation>ファイルはディスプレイの文字 %1 用に作成されています。テキストは %2 として読み込みます</translation>
    </message>
    <message>
        <source>1 text imported.</source>
        <translation>テキスト 1 件をインポートしました。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts imported.</source>
        <translation>
            <numerusform>テキスト %n 件をインポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text unchanged.</source>
        <translation>テキスト 1 件は変更がありませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts unchanged.</source>
        <translation>
            <numerusform>テキスト %n 件は変更がありませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text not imported: changed in the document since the export.</source>
        <translation>テキスト 1 件は、エクスポート以降にドキュメントで変更されていたため、インポートしませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts not imported: changed in the document since the export.</source>
        <translation>
            <numerusform>テキスト %n 件は、エクスポート以降にドキュメントで変更されていたため、インポートしませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text refused: %1.</source>
        <extracomment>%1 lists the reasons: &quot;1 too long, 1 given twice&quot;</extracomment>
        <translation>テキスト 1 件を拒否しました: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n texts refused: %1.</source>
        <translation>
            <numerusform>テキスト %n 件を拒否しました: %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not say which texts it was exported with, so changes made in the document since then could not be checked.</source>
        <translation>ファイルにはエクスポート時のテキストが記録されていないため、それ以降にドキュメントで行われた変更を確認できませんでした。</translation>
    </message>
    <message>
        <source>1 unit does not say which text it was exported with, so changes made in the document since then could not be checked for it.</source>
        <translation>ユニット 1 件にはエクスポート時のテキストが記録されていないため、そのユニットについては、それ以降にドキュメントで行われた変更を確認できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n units do not say which text they were exported with, so changes made in the document since then could not be checked for them.</source>
        <translation>
            <numerusform>ユニット %n 件にはエクスポート時のテキストが記録されていないため、それらのユニットについては、それ以降にドキュメントで行われた変更を確認できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>changed in the document since the export (document: %1, file: %2)</source>
        <extracomment>%1 is the item&apos;s text in the document, %2 the text of the translator&apos;s file</extracomment>
        <translation>エクスポート以降にドキュメントで変更済み (ドキュメント: %1、ファイル: %2)</translation>
    </message>
</context>
<context>
    <name>TextProblem</name>
    <message>
        <source>the line %1 has no space between its number and its text</source>
        <translation>行 %1 で、番号とテキストの間にスペースがありません</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>the English block ends without an empty line after the group %1</source>
        <translation>英語ブロックが、グループ %1 の後に空行がないまま終わっています</translation>
    </message>
    <message>
        <source>the custom block ends without an empty line after the group %1</source>
        <translation>カスタムブロックが、グループ %1 の後に空行がないまま終わっています</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 says %n items, %2 follow</source>
        <translation>
            <numerusform>グループ %1 は %n 項目としていますが、続いているのは %2 項目です</numerusform>
        </translation>
    </message>
    <message>
        <source>the English block ends without its closing empty line</source>
        <translation>英語ブロックが、最後の空行がないまま終わっています</translation>
    </message>
    <message>
        <source>the custom block ends without its closing empty line</source>
        <translation>カスタムブロックが、最後の空行がないまま終わっています</translation>
    </message>
    <message>
        <source>the English block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>英語ブロックが空です。&quot;&gt;&quot; の前に空行が必要です</translation>
    </message>
    <message>
        <source>the custom block is empty: it needs an empty line before the &quot;&gt;&quot;</source>
        <translation>カスタムブロックが空です。&quot;&gt;&quot; の前に空行が必要です</translation>
    </message>
    <message>
        <source>a group where the English block has an item (line %1)</source>
        <translation>英語ブロックでは項目である位置にグループがあります (行 %1)</translation>
    </message>
    <message>
        <source>an item where the English block has a group (line %1)</source>
        <translation>英語ブロックではグループである位置に項目があります (行 %1)</translation>
    </message>
    <message numerus="yes">
        <source>the group %1 has %n items, in the English block %2 (line %3)</source>
        <translation>
            <numerusform>グループ %1 は %n 項目ですが、英語ブロックでは %2 項目です (行 %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>maximum length %1, in the English block %2 (line %3)</source>
        <translation>最大長は %1 ですが、英語ブロックでは %2 です (行 %3)</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the English block</source>
        <translation>英語ブロックが &quot;&gt;&quot; の行で終わっていません</translation>
    </message>
    <message>
        <source>no line with &quot;&gt;&quot; ends the custom block</source>
        <translation>カスタムブロックが &quot;&gt;&quot; の行で終わっていません</translation>
    </message>
    <message numerus="yes">
        <source>the custom block has %n records, the English block %1</source>
        <translation>
            <numerusform>カスタムブロックには %n 件のレコードがありますが、英語ブロックには %1 件あります</numerusform>
        </translation>
    </message>
    <message>
        <source>no revision line after the second block</source>
        <translation>2 番目のブロックの後にリビジョン行がありません</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1、%2 行目: %3</translation>
    </message>
</context>
<context>
    <name>TooLong</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was written: %n texts are longer than their items allow, and the cutter refuses a language holding one. Shorten them first:</source>
        <translation>
            <numerusform>何も書き込まれませんでした。テキスト %n 件が、項目で許される長さを超えています。そのようなテキストを含む言語は、カッティングプロッターが受け付けません。先にこれらを短くしてください:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TooLongTexts</name>
    <message>
        <source>Group &quot;%1&quot;, item &quot;%2&quot;</source>
        <extracomment>an item: the name of its group, its English text</extracomment>
        <translation>グループ &quot;%1&quot;、項目 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3</source>
        <extracomment>a text too long for its item: the item, the text&apos;s length, the item&apos;s room</extracomment>
        <translation>%1: %2 バイト (最大 %3)</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take. They are kept whole; shorten them before writing to the cutter or to disk:</source>
        <translation>
            <numerusform>テキスト %n 件が、項目で許される長さを超えています。テキストはそのまま保持されます。カッティングプロッターまたはディスクに書き込む前に短くしてください:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts are longer than their items take; shorten them first:</source>
        <translation>
            <numerusform>テキスト %n 件が、項目で許される長さを超えています。先に短くしてください:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranslationChecks</name>
    <message>
        <source>the text is the English text</source>
        <translation>テキストが英語テキストのままです</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text does not</source>
        <translation>英語は &quot;%1&quot; で終わっていますが、テキストはそうではありません</translation>
    </message>
    <message>
        <source>the text ends with &quot;%1&quot;, the English does not</source>
        <translation>テキストは &quot;%1&quot; で終わっていますが、英語はそうではありません</translation>
    </message>
    <message>
        <source>the English ends with &quot;%1&quot;, the text with &quot;%2&quot;</source>
        <translation>英語は &quot;%1&quot; で終わっていますが、テキストは &quot;%2&quot; で終わっています</translation>
    </message>
    <message>
        <source>the text starts with a space, the English does not</source>
        <translation>テキストはスペースで始まっていますが、英語はそうではありません</translation>
    </message>
    <message>
        <source>the text ends with a space, the English does not</source>
        <translation>テキストはスペースで終わっていますが、英語はそうではありません</translation>
    </message>
    <message>
        <source>the text has a double space, the English does not</source>
        <translation>テキストには連続したスペースがありますが、英語にはありません</translation>
    </message>
    <message>
        <source>the English is in capitals, the text is not</source>
        <translation>英語はすべて大文字ですが、テキストはそうではありません</translation>
    </message>
    <message>
        <source>the text is in capitals, the English is not</source>
        <translation>テキストはすべて大文字ですが、英語はそうではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the English is missing from the text</source>
        <translation>英語にある &quot;%1&quot; がテキストにありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary</source>
        <translation>&quot;%1&quot; は辞書にありません</translation>
    </message>
    <message>
        <source>the same English text is mostly translated &quot;%1&quot;</source>
        <translation>同じ英語テキストはほとんど &quot;%1&quot; と訳されています</translation>
    </message>
    <message>
        <source>the same English text is also translated &quot;%1&quot;</source>
        <translation>同じ英語テキストは &quot;%1&quot; とも訳されています</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is not in the dictionary (%n times)</source>
        <translation>
            <numerusform>&quot;%1&quot; は辞書にありません (%n 回)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreeController</name>
    <message>
        <source>&amp;Expand</source>
        <translation>展開(&amp;E)</translation>
    </message>
    <message>
        <source>Expand &amp;All</source>
        <translation>すべて展開(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Collapse</source>
        <translation>折りたたみ(&amp;C)</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたみ</translation>
    </message>
</context>
<context>
    <name>UsbCutter</name>
    <message>
        <source>The USB cutter or its driver library (libKaldaUSB) was not found.</source>
        <translation>USB カッティングプロッターまたはそのドライバーライブラリ (libKaldaUSB) が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB reply endpoint stalled: it refused to send.</source>
        <translation>カッティングプロッターの USB 応答エンドポイントがストールしました。送信を拒否しています。</translation>
    </message>
    <message>
        <source>USB cannot be used: %1.</source>
        <translation>USB を使用できません: %1。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>%1 is in use by another program (its interface cannot be claimed): close that program and try again.</source>
        <translation>%1 は別のプログラムが使用中です (インターフェイスを確保できません)。そのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1: its interface cannot be claimed: %2.</source>
        <translation>%1: インターフェイスを確保できません: %2。</translation>
    </message>
    <message>
        <source>%1 does not take requests for replies.</source>
        <translation>%1 は応答の要求を受け付けません。</translation>
    </message>
    <message>
        <source>The USB cutter went away.</source>
        <translation>USB カッティングプロッターが取り外されました。</translation>
    </message>
    <message>
        <source>The cutter&apos;s USB command endpoint stalled: it refused what was sent.</source>
        <translation>カッティングプロッターの USB コマンドエンドポイントがストールしました。送信データを拒否しています。</translation>
    </message>
    <message>
        <source>There is no USB device %1: is the cutter connected and switched on?</source>
        <translation>USB デバイス %1 がありません。カッティングプロッターが接続され、電源が入っていますか?</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1 に失敗しました: %2。</translation>
    </message>
    <message>
        <source>The setting &quot;USB cutter IDs&quot; holds %1, which is no VID:PID (4 + 4 hex digits, as in 1209:c0de); it is left out.</source>
        <translation>設定 &quot;USB cutter IDs&quot; に含まれる %1 は VID:PID (1209:c0de のような 4 + 4 桁の 16 進数) ではないため、無視します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no USB device: give VID:PID as 4 + 4 hex digits, as in 1209:c0de, optionally followed by :SERIAL</source>
        <translation>&quot;%1&quot; は USB デバイスではありません。VID:PID を 1209:c0de のような 4 + 4 桁の 16 進数で指定してください (後に :SERIAL を付けることもできます)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a serial number is printable ASCII without spaces</source>
        <translation>&quot;%1&quot;: シリアル番号はスペースを含まない印字可能な ASCII 文字です</translation>
    </message>
    <message>
        <source>There is no device file %1.</source>
        <translation>デバイスファイル %1 がありません。</translation>
    </message>
    <message>
        <source>%1 is no USB printer-class device: such a file is a character device under /dev/usb/ (as /dev/usb/lp0).</source>
        <translation>%1 は USB プリンタークラスのデバイスではありません。そのようなファイルは /dev/usb/ の下にあるキャラクターデバイスです (/dev/usb/lp0 など)。</translation>
    </message>
    <message>
        <source>USB cutter</source>
        <translation>USB カッティングプロッター</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>%1 (%2, bus %3 device %4)</source>
        <extracomment>a USB device: its name, VID:PID, and where it is connected</extracomment>
        <translation>%1 (%2、バス %3 デバイス %4)</translation>
    </message>
    <message>
        <source>The USB cutter %1 is not connected (or not switched on).</source>
        <translation>USB カッティングプロッター %1 が接続されていません (または電源が入っていません)。</translation>
    </message>
    <message>
        <source>No USB cutter was found: none is connected and switched on, and the maker&apos;s driver library (libKaldaUSB) is not installed.</source>
        <translation>USB カッティングプロッターが見つかりませんでした。電源の入った状態で接続されているものがなく、メーカーのドライバーライブラリ (libKaldaUSB) もインストールされていません。</translation>
    </message>
    <message>
        <source>Other USB devices are connected (%1); one of them is taken for the cutter only when it is chosen in Configuration &gt; Configure Port (or with --usb-device).</source>
        <translation>その他の USB デバイスが接続されています (%1)。これらは [設定] &gt; [ポートの設定] で (または --usb-device で) 選択した場合にのみ、カッティングプロッターとして使用されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n USB cutters are connected (%1): choose one in Configuration &gt; Configure Port.</source>
        <translation>
            <numerusform>USB カッティングプロッターが %n 台接続されています (%1)。[設定] &gt; [ポートの設定] で 1 台を選択してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The device at bus %1 device %2 is no longer connected.</source>
        <translation>バス %1 デバイス %2 のデバイスは接続されていません。</translation>
    </message>
    <message>
        <source>%1 is used by a kernel driver: Tessaro leaves it to that driver.</source>
        <translation>%1 はカーネルドライバーが使用しています。Tessaro はそのドライバーに任せます。</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 は別のプログラムが使用中です。そのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver cdc_acm: it is a serial device; choose its /dev/ttyACM port instead.</source>
        <translation>%1 はカーネルドライバー cdc_acm が使用しています。これはシリアルデバイスです。代わりにその /dev/ttyACM ポートを選択してください。</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: it is a serial adapter; choose its /dev/ttyUSB port instead.</source>
        <translation>%1 はカーネルドライバー %2 が使用しています。これはシリアルアダプターです。代わりにその /dev/ttyUSB ポートを選択してください。</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver usblp: choose its printer-class device file /dev/usb/lp* instead.</source>
        <translation>%1 はカーネルドライバー usblp が使用しています。代わりにそのプリンタークラスのデバイスファイル /dev/usb/lp* を選択してください。</translation>
    </message>
    <message>
        <source>%1 is used by the kernel driver %2: Tessaro leaves it to that driver.</source>
        <translation>%1 はカーネルドライバー %2 が使用しています。Tessaro はそのドライバーに任せます。</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1 (it belongs to the group %2, mode %3).</source>
        <translation>USB カッティングプロッターのデバイス %1 を開く権限がありません (グループ %2、モード %3)。</translation>
    </message>
    <message>
        <source>You may not open the USB cutter&apos;s device %1.</source>
        <translation>USB カッティングプロッターのデバイス %1 を開く権限がありません。</translation>
    </message>
    <message>
        <source>Add a udev rule that gives the device to the group plugdev, as root in /etc/udev/rules.d/60-tessaro-cutter.rules:
%1
then run &quot;udevadm control --reload-rules&quot;, plug the cutter in again, and make sure you are in the group plugdev (sudo adduser &quot;$USER&quot; plugdev; log in again). &quot;tessaro-cli usb-rule %2&quot; prints the rule.</source>
        <translation>root として /etc/udev/rules.d/60-tessaro-cutter.rules に、デバイスをグループ plugdev に与える udev ルールを追加してください:
%1
次に &quot;udevadm control --reload-rules&quot; を実行し、カッティングプロッターを接続し直して、自分がグループ plugdev に属していることを確認してください (sudo adduser &quot;$USER&quot; plugdev を実行し、ログインし直します)。&quot;tessaro-cli usb-rule %2&quot; でルールを表示できます。</translation>
    </message>
    <message>
        <source>The setting &quot;USB device&quot; is not used: %1</source>
        <translation>設定 &quot;USB device&quot; は使用されません: %1</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>通信(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rearrange</source>
        <translation>再配置(&amp;R)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>ステータスバー(&amp;B)</translation>
    </message>
    <message>
        <source>Show &amp;Hints</source>
        <translation>ヒントを表示(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WorkbenchController</name>
    <message>
        <source>Ne&amp;xt Untranslated</source>
        <translation>次の未翻訳(&amp;X)</translation>
    </message>
    <message>
        <source>Next Untranslated|Go to the next item that is not translated yet</source>
        <translation>次の未翻訳|まだ翻訳されていない次の項目に移動します</translation>
    </message>
    <message>
        <source>Pre&amp;vious Untranslated</source>
        <translation>前の未翻訳(&amp;V)</translation>
    </message>
    <message>
        <source>Previous Untranslated|Go to the previous item that is not translated yet</source>
        <translation>前の未翻訳|まだ翻訳されていない前の項目に移動します</translation>
    </message>
    <message>
        <source>Fi&amp;lter Items</source>
        <translation>項目の絞り込み(&amp;L)</translation>
    </message>
    <message>
        <source>Filter|Show only the items that hold a text</source>
        <translation>絞り込み|テキストを含む項目だけを表示します</translation>
    </message>
    <message>
        <source>Filter items</source>
        <translation>項目の絞り込み</translation>
    </message>
    <message>
        <source>Show the items whose English, custom or new text holds this</source>
        <translation>英語、カスタム、または新しいテキストにこの文字列を含む項目を表示します</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <extracomment>a choice of which items the tree shows: those not translated yet</extracomment>
        <translation>未翻訳</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>前回の保存以降に変更</translation>
    </message>
    <message>
        <source>Which items the tree shows</source>
        <translation>ツリーに表示する項目</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 translated</source>
        <translation>
            <numerusform>%n/%1 翻訳済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is translated.</source>
        <translation>すべての項目が翻訳済みです。</translation>
    </message>
    <message>
        <source>Wrapped to the first untranslated item.</source>
        <translation>最初の未翻訳の項目に戻りました。</translation>
    </message>
    <message>
        <source>Wrapped to the last untranslated item.</source>
        <translation>最後の未翻訳の項目に戻りました。</translation>
    </message>
    <message>
        <source>With findings</source>
        <extracomment>a choice of which items the tree shows: those the translation checks found something in</extracomment>
        <translation>検出結果あり</translation>
    </message>
</context>
</TS>
