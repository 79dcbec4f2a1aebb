#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "document/custom_menu_file.h"
#include "test_support.h"
#include "ui/print_dialog.h"
#include "ui/print_list.h"
#include "ui/print_report.h"

Q_DECLARE_METATYPE(Document)

namespace {

const QString kCli = QStringLiteral(TESSARO_BIN_DIR "/tessaro-cli");

// ---- documents -------------------------------------------------------------------------------

MenuItem Item(int maxLength, const char *english, const char *custom, const char *typed = "")
{
    MenuItem item(maxLength, english);
    item.setCustomText(custom);
    item.setNewText(typed);
    return item;
}

Document MakeDocument(RecordList records)
{
    std::optional<Document> document = Document::fromRecords("MD100", std::move(records));
    if (!document)
        qFatal("bad fixture");
    return std::move(*document);
}

// `groups` groups of `items` items each, the texts numbered so every line is unique.
Document LongDocument(int groups, int items)
{
    RecordList records;
    for (int g = 0; g < groups; ++g) {
        records.emplace_back(MenuGroup("Group " + std::to_string(g), items));
        for (int i = 0; i < items; ++i) {
            // Built by appending: GCC 12 warns falsely (-Wrestrict) about to_string() + "." at -O3.
            std::string number = std::to_string(g);
            number.append(1, '.').append(std::to_string(i));
            records.emplace_back(Item(16, ("English " + number).c_str(), ("Custom " + number).c_str()));
        }
    }
    return MakeDocument(std::move(records));
}

Document LoadedWorkedExample()
{
    LoadResult loaded = loadCustomFile(kWorkedExamplePath, true);
    if (!loaded.document)
        qFatal("cannot load the worked example");
    return std::move(*loaded.document);
}

// The worked example's printed lines that hold text, in order, as pdftotext gives them.
const QStringList kWorkedExampleLines{
    "Tool (2 items)", "16 \"Pressure\"", "\"Druck\"", "8 \"Offset\"", "\"Versatz\"",
    "Media (1 items)", "12 \"Width\"", "\"Breite\"", "Page 1 of 1"};

// ---- the printout as text --------------------------------------------------------------------

QStringList LineTexts(const Printout &printout)
{
    QStringList lines;
    for (int line = 0; line < printout.lineCount(); ++line)
        lines << printout.text(line);
    return lines;
}

// ---- printing and reading the PDF back -------------------------------------------------------

QByteArray Run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

std::unique_ptr<QPrinter> PdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// Keeps the number of pages in `pages` as the report is painted.
ReportProgress CountingPages(int &pages)
{
    ReportProgress progress;
    progress.painting = [&pages](int, int pageCount) { pages = pageCount; };
    return progress;
}

// Prints `document` as the Print command does, to a PDF file; gives the number of pages.
int PrintToPdf(const Document &document, const QString &path)
{
    Printout printout;
    if (!assemblePrintout(document, printout))
        qFatal("the assembly stopped");
    int pages = 0;
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
    if (!printReport(printout, *printer, CountingPages(pages)))
        qFatal("cannot print to %s", qPrintable(path));
    return pages;
}

// The lines of `pdf` that hold text, as `pdftotext -layout` lays them out, with runs of spaces
// made one (pdftotext guesses the width of spaces from the text's position).
QStringList PdfLines(const QString &pdf, int page = 0)
{
    QStringList args{"-layout"};
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    const QString text = QString::fromUtf8(Run("pdftotext", args << pdf << "-"));
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines;
}

struct Word {
    QString text;
    double x = 0;  // left edge in points
    double y = 0;  // top edge in points
};

// The words of page 1 with their places (`pdftotext -bbox`).
QList<Word> PdfWords(const QString &pdf)
{
    QXmlStreamReader xml(Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    QList<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            const double x = xml.attributes().value("xMin").toDouble();
            const double y = xml.attributes().value("yMin").toDouble();
            words.append({xml.readElementText(), x, y});
        }
    }
    if (xml.hasError())
        qFatal("cannot read the words: %s", qPrintable(xml.errorString()));
    return words;
}

QString PdfInfo(const QString &pdf, const QString &field)
{
    for (const QByteArray &line : Run("pdfinfo", {pdf}).split('\n')) {
        if (line.startsWith(field.toUtf8() + ':'))
            return QString::fromUtf8(line.mid(field.size() + 1)).trimmed();
    }
    return {};
}

// The pages of `pdf` at 50 dpi.
QList<QImage> PageImages(const QString &pdf, const QString &folder)
{
    const QString prefix = QDir(folder).filePath("page");
    Run("pdftoppm", {"-r", "50", "-png", pdf, prefix});
    QList<QImage> pages;
    const QStringList names = QDir(folder).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        pages << QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

constexpr double kPixelsPerMm = 50 / 25.4;

int Px(double mm)
{
    return static_cast<int>(mm * kPixelsPerMm);
}

bool IsDark(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 96;
}

// Rows between `fromMm` and `toMm` from the top that are dark across the width between the
// margins: a rule.
QList<int> RuleRows(const QImage &page, double fromMm, double toMm)
{
    QList<int> rows;
    for (int y = Px(fromMm); y <= Px(toMm) && y < page.height(); ++y) {
        int dark = 0;
        for (int x = Px(10) + 1; x < Px(200) - 1; ++x)
            dark += IsDark(page, x, y) ? 1 : 0;
        if (dark >= (Px(200) - Px(10) - 2) * 95 / 100)
            rows << y;
    }
    return rows;
}

// The report's rules lie along the header band's foot and the footer band's head: 10 mm
// margins, bands 10.58 mm high on an A4 page 297 mm high.
constexpr double kHeaderFootMm = 10 + 10.58;
constexpr double kFooterHeadMm = 297 - 10 - 10.58;

QList<int> HeaderRule(const QImage &page)
{
    return RuleRows(page, kHeaderFootMm - 1.5, kHeaderFootMm + 0.5);
}

QList<int> FooterRule(const QImage &page)
{
    return RuleRows(page, kFooterHeadMm - 0.5, kFooterHeadMm + 1.5);
}

// Anything dark in the rectangle, given in millimetres from the page's top-left corner.
bool AnythingDark(const QImage &page, double leftMm, double topMm, double rightMm, double bottomMm)
{
    for (int y = std::max(Px(topMm), 0); y < std::min(Px(bottomMm), page.height()); ++y) {
        for (int x = std::max(Px(leftMm), 0); x < std::min(Px(rightMm), page.width()); ++x) {
            if (IsDark(page, x, y))
                return true;
        }
    }
    return false;
}

// ---- the command line ------------------------------------------------------------------------

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

CliRun RunCli(const QStringList &args, const QProcessEnvironment &environment =
                                           QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kCli, args);
    if (!process.waitForFinished(120000))
        qFatal("tessaro-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Calls `seen` with every event `target` filters, from its making to its end.
class EventSpy final : public QObject {
public:
    EventSpy(QObject *target, std::function<void(QObject *, QEvent *)> seen)
        : target_(target)
        , seen_(std::move(seen))
    {
        target_->installEventFilter(this);
    }
    ~EventSpy() override { target_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        seen_(watched, event);
        return false;
    }

private:
    QObject *target_;
    std::function<void(QObject *, QEvent *)> seen_;
};

// Runs `check` once the event loop turns, as soon as a modal dialog (of `className`, if
// named) is up.
void WhenModalDialogShows(const std::function<void(QWidget *)> &check, const char *className = nullptr)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check, className] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog && (!className || dialog->inherits(className))) {
            timer->stop();
            timer->deleteLater();
            check(dialog);
        }
    });
    timer->start(10);
}

} // namespace

class TestPrinting final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void assemblesLinesInTheirFormats();
    void assemblesEdgeCases_data();
    void assemblesEdgeCases();
    void printsTheWorkedExampleOnOneA4Page();
    void printsTheDisplaysCharacters();
    void printsItemLinesIndentedAsFormatted();
    void longDocumentRunsOverPagesWithBothRules();
    void pageBreaksAtTheBoundary_data();
    void pageBreaksAtTheBoundary();
    void veryLongTextInARow();
    void manyPagesEndWithTheLastItem();
    void documentWithoutNodesPrintsOnePage();
    void reportKeepsItsOwnPageAndCopies_data();
    void reportKeepsItsOwnPageAndCopies();
    void landscapePagesOfALongDocument();
    void dialogCancel_data();
    void dialogCancel();
    void previewCancelCloses();
    void dialogReportsAPrinterThatCannotStart();
    void previewShowsTheReportPages();
    void setupDialogsAnswerFalseOnCancel();
    void cliPrintWritesThePdf();
    void cliPrintFailures_data();
    void cliPrintFailures();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestPrinting::assemblesLinesInTheirFormats()
{
    struct Line {
        QString text;
        QString family;
        int points;
        bool bold;
    };
    const QString arial = "Arial";
    const QString kanji = "KANJI";
    // Offset has a typed text, which goes to the cutter instead of its custom text.
    const QList<Line> expected{
        {"Tool (2 items)", arial, 12, true},
        {"", arial, 12, true},
        {" 16 \"Pressure\"", kanji, 9, false},
        {"    \"Druck\"", kanji, 9, false},
        {"  8 \"Offset\"", kanji, 9, false},
        {"    \"Versatz\"", kanji, 9, false},
        {"", kanji, 9, false},
        {"", kanji, 9, false},
        {"Media (1 items)", arial, 12, true},
        {"", arial, 12, true},
        {" 12 \"Width\"", kanji, 9, false},
        {"    \"Breite\"", kanji, 9, false},
    };
    Printout printout;
    const Document before = LongDocument(3, 3);
    const Document document = WorkedExampleTree();
    QVERIFY(assemblePrintout(before, printout));  // left over from before
    QVERIFY(assemblePrintout(document, printout));

    QCOMPARE(printout.lineCount(), expected.size());
    QCOMPARE(Printout::colour(), QColor(Qt::black));
    for (int index = 0; index < printout.lineCount(); ++index) {
        const Line &line = expected[index];
        QCOMPARE(printout.text(index), line.text);
        // An empty line looks like the line above it.
        const QFont font = printout.font(printout.style(index));
        QCOMPARE(font.families(), QStringList{line.family});
        QCOMPARE(font.pointSize(), line.points);
        QCOMPARE(font.weight() == QFont::Bold, line.bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
}

void TestPrinting::assemblesEdgeCases_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty new and custom texts")
        << MakeDocument({MenuGroup("G", 1), Item(5, "Mode", "")})
        << QStringList{"G (1 items)", "", "  5 \"Mode\"", "    \"\""};
    QTest::newRow("maximum length of 100 and more")
        << MakeDocument({MenuGroup("G", 3), Item(99, "a", "b"), Item(100, "c", "d"),
                         Item(12345, "e", "f")})
        << QStringList{"G (3 items)", "", " 99 \"a\"", "    \"b\"", "100 \"c\"", "    \"d\"",
                       "12345 \"e\"", "    \"f\""};
    QTest::newRow("group without items between groups")
        << MakeDocument({MenuGroup("Empty", 0), MenuGroup("Next", 1), Item(8, "x", "y")})
        << QStringList{"Empty (0 items)", "", "", "", "Next (1 items)", "", "  8 \"x\"", "    \"y\""};
    QTest::newRow("group without items at the end")
        << MakeDocument({MenuGroup("One", 1), Item(8, "x", "y"), MenuGroup("Last", 0)})
        << QStringList{"One (1 items)", "", "  8 \"x\"", "    \"y\"", "", "", "Last (0 items)", ""};
    QTest::newRow("quotes inside texts stay as they are")
        << MakeDocument({MenuGroup("Say \"so\"", 1), Item(10, "a \"b\"", "\"")})
        << QStringList{"Say \"so\" (1 items)", "", " 10 \"a \"b\"\"", "    \"\"\""};
    QTest::newRow("bytes of the cutter's character set")
        << MakeDocument({MenuGroup("\xc4nderung", 1), Item(6, "Width", "Gr\xf6\xdf" "e")})
        << QStringList{QString::fromLatin1("\xc4nderung (1 items)"), "", "  6 \"Width\"",
                       QString::fromLatin1("    \"Gr\xf6\xdf" "e\"")};
    QTest::newRow("the root alone") << Document() << QStringList{};
    QTest::newRow("no node at all") << Document::withoutNodes() << QStringList{};
}

void TestPrinting::assemblesEdgeCases()
{
    QFETCH(Document, document);
    QFETCH(QStringList, lines);
    Printout printout;
    QVERIFY(assemblePrintout(document, printout));
    QCOMPARE(LineTexts(printout), lines);
}

// Under another table of the display's characters the list shows that table's characters, in
// a font that has them, on paper as on screen.
void TestPrinting::printsTheDisplaysCharacters()
{
    const Document document =
        MakeDocument({MenuGroup("\xC2\xB0\xD9", 1), Item(16, "\xB6\xAF\xC0\xB0", "\xD2\xC6\xAD\xB0")});
    const QStringList lines{"ﾂｰﾙ (1 items)", "", " 16 \"ｶｯﾀｰ\"", "    \"ﾒﾆｭｰ\""};
    Printout printout;
    QVERIFY(assemblePrintout(document, printout, {}, DisplayCharset::hd44780A00()));
    QCOMPARE(LineTexts(printout), lines);
    QVERIFY(!printout.font(printout.style(2)).families().contains("KANJI"));

    const QString pdf = path("katakana.pdf");
    const std::unique_ptr<QPrinter> printer = PdfPrinter(pdf);
    QVERIFY(printReport(printout, *printer));
    QCOMPARE(PdfLines(pdf), (QStringList{"ﾂｰﾙ (1 items)", "16 \"ｶｯﾀｰ\"", "\"ﾒﾆｭｰ\"", "Page 1 of 1"}));
}

void TestPrinting::printsTheWorkedExampleOnOneA4Page()
{
    const QString pdf = path("worked.pdf");
    QCOMPARE(PrintToPdf(LoadedWorkedExample(), pdf), 1);
    QCOMPARE(PdfLines(pdf), kWorkedExampleLines);
    QCOMPARE(PdfInfo(pdf, "Title"), QString("Tessaro"));
    QVERIFY2(PdfInfo(pdf, "Page size").endsWith("(A4)"), qPrintable(PdfInfo(pdf, "Page size")));
    QCOMPARE(PdfInfo(pdf, "Pages"), QString("1"));
}

void TestPrinting::printsItemLinesIndentedAsFormatted()
{
    // Spaces are not drawn, so their widths show in where the words start.
    const QString pdf = path("indent.pdf");
    PrintToPdf(MakeDocument({MenuGroup("G", 4), Item(16, "Pressure", "Druck"), Item(8, "Offset", "O"),
                             Item(5, "Mode", ""), Item(100, "Hundred", "H")}),
               pdf);
    const QList<Word> words = PdfWords(pdf);
    const auto x = [&words](const QString &text) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&text](const Word &word) { return word.text == text; });
        if (found == words.end())
            qFatal("no word %s", qPrintable(text));
        return found->x;
    };
    const double left = x("G");             // the text area's left edge
    const double space = x("16") - left;    // " 16": one space before the number
    QVERIFY(space > 1.0);
    QVERIFY(qAbs(x("8") - left - 2 * space) < 0.1);       // "  8"
    QVERIFY(qAbs(x("100") - left) < 0.1);                 // "100": no space at all
    QVERIFY(qAbs(x("\"Druck\"") - left - 4 * space) < 0.1);  // four spaces before the text
    QVERIFY(qAbs(x("\"\"") - left - 4 * space) < 0.1);      // empty texts: four spaces and ""
}

void TestPrinting::longDocumentRunsOverPagesWithBothRules()
{
    Document document = LongDocument(6, 20);
    // One English text far wider than the page wraps within the text area.
    const std::string wide = "Wide" + std::string(40, ' ') + "start" + std::string(150, 'W') + "end";
    *document.itemAt(2) = Item(250, wide.c_str(), "Custom 0.0");
    const QString pdf = path("long.pdf");
    const int pages = PrintToPdf(document, pdf);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(PdfInfo(pdf, "Pages"), QString::number(pages));

    // The text runs on from page to page in order, nothing lost or repeated; each page ends
    // with its number, and a group that goes on repeats its heading.
    QStringList printed;
    int continued = 0;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = PdfLines(pdf, page);
        QVERIFY2(lines.size() > 1, qPrintable(QString("page %1 is empty").arg(page)));
        QCOMPARE(lines.takeLast(), QString("Page %1 of %2").arg(page).arg(pages));
        // An item's English line is never the last line of a page without its text.
        QVERIFY2(!QRegularExpression("^\\d+ \"English").match(lines.constLast()).hasMatch(),
                 qPrintable(QString("page %1 ends with %2").arg(page).arg(lines.constLast())));
        if (lines.constFirst().endsWith(" (continued)")) {
            ++continued;
            QVERIFY(QRegularExpression("^\\d+ \"English").match(lines.at(1)).hasMatch());
            lines.removeFirst();
        }
        printed << lines;
    }
    QVERIFY(continued > 0);
    QCOMPARE(printed.first(), QString("Group 0 (20 items)"));
    QCOMPARE(printed.last(), QString("\"Custom 5.19\""));
    QCOMPARE(printed.filter(QRegularExpression("^\"Custom ")).size(), 120);
    QCOMPARE(printed.filter(QRegularExpression("^Group 3 \\(20 items\\)$")).size(), 1);
    // The wide text's end is on another line than its start.
    const QStringList ends = printed.filter("WWWend\"");
    QCOMPARE(ends.size(), 1);
    QVERIFY2(!ends.first().contains("start"), qPrintable(ends.first()));
    QCOMPARE(printed.filter("start").size(), 1);

    const QList<QImage> images = PageImages(pdf, dir_->path());
    QCOMPARE(images.size(), pages);
    for (int page = 0; page < pages; ++page) {
        const QImage &image = images[page];
        const QString where = QString("page %1").arg(page + 1);
        // The header band's rule at its bottom edge, the footer band's at its top edge.
        QVERIFY2(!HeaderRule(image).isEmpty(), qPrintable(where));
        QVERIFY2(!FooterRule(image).isEmpty(), qPrintable(where));
        // Nothing else is ruled, and nothing is drawn in the margins or inside the bands but
        // the page number at the footer's right end.
        QCOMPARE(RuleRows(image, 0, 297).size(), HeaderRule(image).size() + FooterRule(image).size());
        QVERIFY2(!AnythingDark(image, 0, 0, 210, kHeaderFootMm - 1.5), qPrintable(where));
        QVERIFY2(!AnythingDark(image, 0, kFooterHeadMm + 1.5, 150, 297), qPrintable(where));
        QVERIFY2(AnythingDark(image, 170, kFooterHeadMm + 1.5, 200, 297 - 10), qPrintable(where));
        QVERIFY2(!AnythingDark(image, 0, 297 - 10 + 0.5, 210, 297), qPrintable(where));
        // (Half a millimetre of slack for the rules' ends, which fall between pixels.)
        QVERIFY2(!AnythingDark(image, 0, 0, 10 - 0.5, 297), qPrintable(where));
        QVERIFY2(!AnythingDark(image, 200 + 0.5, 0, 210, 297), qPrintable(where));
    }
}

void TestPrinting::pageBreaksAtTheBoundary_data()
{
    QTest::addColumn<int>("fullPages");  // pages filled exactly with items
    QTest::addColumn<int>("itemsOver");  // items more than that
    QTest::newRow("a page exactly full") << 1 << 0;
    QTest::newRow("one item over a page") << 1 << 1;
    QTest::newRow("two pages exactly full") << 2 << 0;
    QTest::newRow("one item over two pages") << 2 << 1;
}

// A group longer than a page: as many items as fill its pages give those pages; one more
// starts a page of its own, which repeats the group's heading.
void TestPrinting::pageBreaksAtTheBoundary()
{
    QFETCH(int, fullPages);
    QFETCH(int, itemsOver);

    // How many items fill a page: the first also holds the group's heading, a further one
    // the heading repeated.
    const QString reference = path("reference.pdf");
    QVERIFY(PrintToPdf(LongDocument(1, 400), reference) > 2);
    const auto itemsOn = [&reference](int page) {
        return PdfLines(reference, page).filter(QRegularExpression("^\"Custom ")).size();
    };
    const int onFirst = itemsOn(1);
    const int onFurther = itemsOn(2);
    QVERIFY(onFirst > 10 && onFurther >= onFirst);

    const int filled = onFirst + (fullPages - 1) * onFurther;
    const int items = filled + itemsOver;
    const int pages = fullPages + itemsOver;
    const QString pdf = path("boundary.pdf");
    QCOMPARE(PrintToPdf(LongDocument(1, items), pdf), pages);
    const QStringList first = PdfLines(pdf, 1);
    QCOMPARE(first.at(first.size() - 2), QString("\"Custom 0.%1\"").arg(onFirst - 1));
    const QStringList last = PdfLines(pdf, pages);
    QCOMPARE(last.constLast(), QString("Page %1 of %1").arg(pages));
    QCOMPARE(last.at(last.size() - 2), QString("\"Custom 0.%1\"").arg(items - 1));
    if (pages > 1) {
        QCOMPARE(last.first(), QString("Group 0 (%1 items) (continued)").arg(items));
        const int firstOnLast = itemsOver ? filled : filled - onFurther;
        QCOMPARE(last.at(1), QString("16 \"English 0.%1\"").arg(firstOnLast));
    }
}

// A text far longer than a page runs on over the pages, row after row, nothing lost, and the
// item after it follows it.
void TestPrinting::veryLongTextInARow()
{
    QStringList words;
    for (int word = 0; word < 3000; ++word)
        words << QString("w%1").arg(word, 4, 10, QChar('0'));
    const std::string text = words.join(' ').toStdString();
    const QString pdf = path("long-text.pdf");
    const int pages = PrintToPdf(
        MakeDocument({MenuGroup("G", 2), Item(16, "Long", text.c_str()), Item(8, "After", "Next")}), pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = PdfLines(pdf, page);
        QCOMPARE(lines.takeLast(), QString("Page %1 of %2").arg(page).arg(pages));
        printed << lines;
    }
    const int from = printed.indexOf("16 \"Long\"");
    const int after = printed.indexOf("8 \"After\"");
    QVERIFY(from >= 0 && after > from + 2);
    QString joined = printed.mid(from + 1, after - from - 1).join(' ');
    QVERIFY(joined.startsWith('"') && joined.endsWith('"'));
    joined = joined.mid(1, joined.size() - 2);
    QCOMPARE(joined.split(' '), words);
    QCOMPARE(printed.at(after + 1), QString("\"Next\""));
}

// A document of some thousand items prints on as many pages as it needs, its last item on the
// last page.
void TestPrinting::manyPagesEndWithTheLastItem()
{
    const QString pdf = path("many.pdf");
    const int pages = PrintToPdf(LongDocument(3, 1000), pdf);
    QVERIFY2(pages > 50, qPrintable(QString::number(pages)));
    QCOMPARE(PdfInfo(pdf, "Pages"), QString::number(pages));
    const QStringList last = PdfLines(pdf, pages);
    QCOMPARE(last.constLast(), QString("Page %1 of %1").arg(pages));
    QCOMPARE(last.at(last.size() - 2), QString("\"Custom 2.999\""));
    QCOMPARE(PdfLines(pdf, pages - 1).constLast(), QString("Page %1 of %2").arg(pages - 1).arg(pages));
}

void TestPrinting::documentWithoutNodesPrintsOnePage()
{
    const QString pdf = path("empty.pdf");
    QCOMPARE(PrintToPdf(Document::withoutNodes(), pdf), 1);
    const QList<QImage> images = PageImages(pdf, dir_->path());
    QCOMPARE(images.size(), 1);
    QVERIFY(!HeaderRule(images[0]).isEmpty());
    QVERIFY(!FooterRule(images[0]).isEmpty());
    QVERIFY(!AnythingDark(images[0], 0, kHeaderFootMm + 0.5, 210, kFooterHeadMm - 0.5));
}

void TestPrinting::reportKeepsItsOwnPageAndCopies_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("size");
    QTest::newRow("portrait") << int(QPageLayout::Portrait) << "595 x 842";
    QTest::newRow("landscape") << int(QPageLayout::Landscape) << "842 x 595";
}

void TestPrinting::reportKeepsItsOwnPageAndCopies()
{
    // What Print Setup or Page Setup may have chosen does not change the report, but for the
    // orientation, which Page Setup is there for.
    QFETCH(int, orientation);
    QFETCH(QString, size);
    const QString pdf = path("settings.pdf");
    const std::unique_ptr<QPrinter> printer = PdfPrinter(pdf);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(static_cast<QPageLayout::Orientation>(orientation));
    printer->setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    printer->setCopyCount(3);
    printer->setDocName("other");
    Printout printout;
    const Document document = LoadedWorkedExample();
    QVERIFY(assemblePrintout(document, printout));
    QVERIFY(printReport(printout, *printer));

    QCOMPARE(printer->copyCount(), 1);
    QCOMPARE(printer->docName(), QString("Tessaro"));
    const QPageLayout layout = printer->pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(int(layout.orientation()), orientation);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    QVERIFY2(PdfInfo(pdf, "Page size").startsWith(size), qPrintable(PdfInfo(pdf, "Page size")));
    QCOMPARE(PdfLines(pdf), kWorkedExampleLines);
}

// In landscape the pages are wider than high, the text uses their width, and a long document
// keeps its items whole from page to page as in portrait.
void TestPrinting::landscapePagesOfALongDocument()
{
    const QString pdf = path("landscape.pdf");
    const std::unique_ptr<QPrinter> printer = PdfPrinter(pdf);
    printer->setPageOrientation(QPageLayout::Landscape);
    Printout printout;
    const Document document = LongDocument(4, 20);
    QVERIFY(assemblePrintout(document, printout));
    int pages = 0;
    QVERIFY(printReport(printout, *printer, CountingPages(pages)));
    QVERIFY(pages > 1);
    QCOMPARE(PdfInfo(pdf, "Pages"), QString::number(pages));
    const QList<QImage> images = PageImages(pdf, dir_->path());
    QCOMPARE(images.size(), pages);
    QVERIFY(images[0].width() > images[0].height());
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PdfLines(pdf, page);
        QCOMPARE(lines.constLast(), QString("Page %1 of %2").arg(page).arg(pages));
        QVERIFY(!QRegularExpression("^\\d+ \"English").match(lines.at(lines.size() - 2)).hasMatch());
    }
}

void TestPrinting::dialogCancel_data()
{
    // Cancel is pressed in `step` when the bar shows `at`; in no step, never.
    QTest::addColumn<QString>("step");  // "list", "layout" or "last page"
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("how");  // "button", "escape" or "close"
    QTest::addColumn<bool>("printed");

    const int last = LongDocument(2, 3).nodeCount() - 1;
    QTest::newRow("not cancelled") << QString() << 0 << "button" << true;
    QTest::newRow("at the first node") << "list" << 1 << "button" << false;
    QTest::newRow("at the last node") << "list" << last << "button" << false;
    QTest::newRow("Esc while laying out the pages") << "layout" << 5 << "escape" << false;
    QTest::newRow("window closed on the last page") << "last page" << 0 << "close" << false;
    QTest::newRow("button on the last page") << "last page" << 0 << "button" << false;
}

void TestPrinting::dialogCancel()
{
    QFETCH(QString, step);
    QFETCH(int, at);
    QFETCH(QString, how);
    QFETCH(bool, printed);

    const Document document = LongDocument(2, 3);
    const QString pdf = path("dialog.pdf");
    const std::unique_ptr<QPrinter> printer = PdfPrinter(pdf);
    PrintProgressDialog dialog(document, *printer);
    QCOMPARE(dialog.windowTitle(), QString("Print"));
    auto *cancel = dialog.findChild<QPushButton *>("cmdCancel");
    auto *progress = dialog.findChild<QProgressBar *>("pbProgress");
    auto *label = dialog.findChild<QLabel *>("lblStatus");
    QVERIFY(cancel && progress && label);
    QCOMPARE(cancel->text(), QString("Cancel"));

    // The steps as the dialog shows them: preparing the list goes over its nodes, then over
    // its lines as the pages are laid out; then the pages are printed.
    Printout lines;
    QVERIFY(assemblePrintout(document, lines));
    const auto stepShown = [&]() -> QString {
        if (label->text() == "Printing page 1 of 1 ...")
            return "last page";
        if (label->text() != "Preparing the list ...")
            return "unknown";
        if (progress->maximum() == document.nodeCount() - 1)
            return "list";
        return progress->maximum() == lines.lineCount() ? "layout" : "unknown";
    };
    connect(progress, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value != at || stepShown() != step || dialog.cancelled())
            return;
        QVERIFY(cancel->isEnabled());
        if (how == "button")
            cancel->click();
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    // The user's own Cancel ends without a message.
    QString message;
    auto *messages = new QTimer(&dialog);
    connect(messages, &QTimer::timeout, messages, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->reject();
        }
    });
    messages->start(10);
    const int result = dialog.exec();

    QCOMPARE(message, QString());
    QCOMPARE(result, printed ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.cancelled(), !step.isEmpty());
    // A cancelled PDF is no PDF: nothing is left of it.
    QCOMPARE(QFile::exists(pdf), printed);
    if (printed) {
        QCOMPARE(PdfLines(pdf).first(), QString("Group 0 (3 items)"));
        QCOMPARE(PdfLines(pdf).constLast(), QString("Page 1 of 1"));
        QCOMPARE(PdfLines(pdf).at(PdfLines(pdf).size() - 2), QString("\"Custom 1.2\""));
    } else if (step == "list" && at < document.nodeCount() - 1) {
        // Cancelled before the list was complete: it is not kept.
        QVERIFY(dialog.printout().isEmpty());
    }
}

// Cancel in the progress the preview shows while it makes its pages closes the preview.
void TestPrinting::previewCancelCloses()
{
    const Document document = LongDocument(4, 20);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);

    // As soon as the progress shows, its Cancel is pressed on the first page.
    bool pressed = false;
    EventSpy spy(qApp, [&pressed](QObject *watched, QEvent *event) {
        auto *dialog = qobject_cast<PrintProgressDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return;
        auto *progress = dialog->findChild<QProgressBar *>("pbProgress");
        auto *label = dialog->findChild<QLabel *>("lblStatus");
        QObject::connect(progress, &QProgressBar::valueChanged, dialog, [=, &pressed] {
            if (!pressed && label->text().startsWith("Printing page 1 of")) {
                pressed = true;
                dialog->findChild<QPushButton *>("cmdCancel")->click();
            }
        });
    });
    // A preview still open two turns of the event loop after its progress has gone was not
    // closed by the Cancel: it is closed here, and the test fails.
    bool stayedOpen = false;
    int turnsOpen = 0;
    QTimer guard;
    connect(&guard, &QTimer::timeout, &guard, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        turnsOpen = pressed && preview ? turnsOpen + 1 : 0;
        if (turnsOpen >= 2) {
            stayedOpen = true;
            preview->close();
        }
    });
    guard.start(10);
    showPrintPreview(document, printer, nullptr);
    QVERIFY(pressed);
    QVERIFY(!stayedOpen);
}

void TestPrinting::dialogReportsAPrinterThatCannotStart()
{
    const std::unique_ptr<QPrinter> printer = PdfPrinter(path("no such folder/out.pdf"));
    const Document document = LoadedWorkedExample();
    PrintProgressDialog dialog(document, *printer);
    QString caption;
    QString text;
    auto *timer = new QTimer(&dialog);
    connect(timer, &QTimer::timeout, timer, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->reject();
        }
    });
    timer->start(10);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(caption, QString("Error"));
    QCOMPARE(text, QString("The printer could not start printing."));
    QVERIFY(!dialog.cancelled());
}

void TestPrinting::previewShowsTheReportPages()
{
    const Document document = LongDocument(4, 20);
    const int pages = PrintToPdf(document, path("preview.pdf"));
    QVERIFY(pages > 1);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    int shown = -1;
    // The preview shows once its pages are made, under a progress of their own.
    WhenModalDialogShows([&shown](QWidget *dialog) {
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            shown = preview->pageCount();
        dialog->close();
    }, "QPrintPreviewDialog");
    showPrintPreview(document, printer, nullptr);
    QCOMPARE(shown, pages);
    QCOMPARE(printer.docName(), QString("Tessaro"));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

void TestPrinting::setupDialogsAnswerFalseOnCancel()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const auto &show : {showPrintDialog, showPrintSetup, showPageSetup}) {
        bool shown = false;
        WhenModalDialogShows([&shown](QWidget *dialog) {
            shown = qobject_cast<QDialog *>(dialog) != nullptr;
            dialog->close();
        });
        QCOMPARE(show(printer, nullptr), false);
        QVERIFY(shown);
    }
}

void TestPrinting::cliPrintWritesThePdf()
{
    const QString pdf = path("cli.pdf");
    // Without any display the command still prints.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        bare.remove(name);
    for (const QStringList &args : {QStringList{"print", kWorkedExamplePath, "--pdf", pdf},
                                    QStringList{"print", "--pdf", pdf, kWorkedExamplePath}}) {
        const CliRun run = RunCli(args, bare);
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(PdfLines(pdf), kWorkedExampleLines);
        QCOMPARE(PdfInfo(pdf, "Title"), QString("Tessaro"));
        QVERIFY(QFile::remove(pdf));
    }
}

void TestPrinting::cliPrintFailures_data()
{
    QTest::addColumn<QStringList>("args");  // IN stands for a valid file, BAD for invalid data
    QTest::addColumn<bool>("outExists");    // OUT is there before the command runs
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    QTest::newRow("no arguments") << QStringList{} << false << 64
                                  << "tessaro-cli: print: FILE is missing\nTry 'tessaro-cli --help'.\n";
    QTest::newRow("no --pdf") << QStringList{"IN", "OUT"} << false << 64 << "tessaro-cli: print: --pdf OUT.pdf is missing\n";
    QTest::newRow("--pdf without OUT") << QStringList{"IN", "--pdf"} << false << 64
                                       << "tessaro-cli: --pdf: a value must follow it\n";
    QTest::newRow("no FILE") << QStringList{"--pdf", "OUT"} << false << 64 << "tessaro-cli: print: FILE is missing\n";
    QTest::newRow("two files") << QStringList{"IN", "IN", "--pdf", "OUT"} << false << 64
                               << ": one argument too many for print FILE --pdf OUT.pdf\n";
    QTest::newRow("invalid data") << QStringList{"BAD", "--pdf", "OUT"} << false << 1
                                  << "Invalid data.\n";
    QTest::newRow("invalid data, OUT there") << QStringList{"BAD", "--pdf", "OUT"} << true << 1
                                             << "Invalid data.\n";
    QTest::newRow("missing file") << QStringList{"none.cmf", "--pdf", "OUT"} << true << 2
                                  << "none.cmf";
    QTest::newRow("a folder as FILE") << QStringList{".", "--pdf", "OUT"} << false << 2 << "folder";
    QTest::newRow("OUT in a missing folder") << QStringList{"IN", "--pdf", "missing/out.pdf"}
                                             << false << 2 << "out.pdf";
}

void TestPrinting::cliPrintFailures()
{
    QFETCH(QStringList, args);
    QFETCH(bool, outExists);
    QFETCH(int, status);
    QFETCH(QString, err);

    WriteFile(path("bad.cmf"), QByteArray(WorkedExampleFile()).replace(">\r\n", ""));
    QStringList cliArgs{"print"};
    for (const QString &arg : args) {
        if (arg == "IN")
            cliArgs << kWorkedExamplePath;
        else if (arg == "BAD")
            cliArgs << path("bad.cmf");
        else if (arg == "--pdf")
            cliArgs << arg;
        else
            cliArgs << QDir::cleanPath(path(arg));
    }
    const QString out = path("OUT");
    if (outExists)
        WriteFile(out, "precious");
    const CliRun run = RunCli(cliArgs);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err.toUtf8()), run.err.constData());
    QVERIFY(run.out.isEmpty());
    // OUT is never written on failure: absent stays absent, an old file keeps its bytes.
    QCOMPARE(ReadFile(out), outExists ? QByteArray("precious") : QByteArray("<missing>"));
    QVERIFY(!QFile::exists(path("missing")));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
