// The document's history as the session keeps it: each change of texts is one named step that
// undoes and redoes as a whole, across items and across a save, and the modified flag follows it.

#include <QSignalSpy>
#include <QTest>

#include "feature_fixture.h"

namespace {

const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");

// Nodes of editing.cmf: Pressure (custom "Druck"), Offset (custom "Offset"), Width ("Breite").
enum Node { Root, Tool, Pressure, Offset, Empty, Media, Width, Fixed };

// A language text of `items` items in one group, each "Item N" with custom text "Custom N".
QByteArray manyItems(int items)
{
    QByteArray english = QByteArray::number(items) + " \"Group\"\r\n";
    QByteArray custom = english;
    for (int k = 1; k <= items; ++k) {
        english += "16 \"Item " + QByteArray::number(k) + "\"\r\n";
        custom += "16 \"Custom " + QByteArray::number(k) + "\"\r\n";
    }
    return english + "\r\n\r\n>\r\n" + custom + "\r\n\r\n>\r\nMD100\r\n";
}

} // namespace

class TestDocumentHistory final : public QObject, FeatureFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        startSession();
        load(kEditing);
    }
    void cleanup() { endSession(); }

    void stepsUndoAndRedoAcrossItems();
    void savedStateIsNotModified();
    void undoAfterSaveBringsTheOldTextBack();
    void nothingToChangeMakesNoStep();
    void manyTextsAreOneStep();
    void reloadIsAStep();
    void newDocumentStartsWithoutHistory();

private:
    QString sent(int node) const { return QString::fromLatin1(item(node).textToSend()); }
    QUndoStack &history() { return session_->history(); }
};

// Two edits and an import of two texts: each is one step named for what it did; undo walks
// back step by step across items, redo forward again.
void TestDocumentHistory::stepsUndoAndRedoAcrossItems()
{
    QSignalSpy changed(session_.get(), &DocumentSession::textsChanged);
    QVERIFY(session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, "Pression"}}));
    QVERIFY(session_->changeTexts(QStringLiteral("Edit \"Offset\""), {{Offset, "Decalage"}}));
    QVERIFY(session_->changeTexts(QStringLiteral("Import de.po"), {{Pressure, "Anpressdruck"}, {Width, "Weite"}}));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.last().at(0).value<QList<int>>(), (QList<int>{Pressure, Width}));
    QCOMPARE(history().undoText(), QStringLiteral("Import de.po"));

    struct State {
        const char *pressure;
        const char *offset;
        const char *width;
        const char *nextUndo;
    };
    const State walk[] = {
        {"Pression", "Decalage", "Breite", "Edit \"Offset\""},
        {"Pression", "Offset", "Breite", "Edit \"Pressure\""},
        {"Druck", "Offset", "Breite", ""},
    };
    for (const State &state : walk) {
        history().undo();
        QCOMPARE(sent(Pressure), QLatin1String(state.pressure));
        QCOMPARE(sent(Offset), QLatin1String(state.offset));
        QCOMPARE(sent(Width), QLatin1String(state.width));
        QCOMPARE(history().undoText(), QLatin1String(state.nextUndo));
    }
    QVERIFY(!session_->isModified());
    history().redo();
    history().redo();
    QCOMPARE(sent(Pressure), QStringLiteral("Pression"));
    QCOMPARE(sent(Offset), QStringLiteral("Decalage"));
    QVERIFY(session_->isModified());
    QCOMPARE(history().redoText(), QStringLiteral("Import de.po"));
}

// The modified flag follows the history: undoing back to the saved state is not modified,
// going past it either way is.
void TestDocumentHistory::savedStateIsNotModified()
{
    QSignalSpy modified(session_.get(), &DocumentSession::modifiedChanged);
    session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, "Pression"}});
    QVERIFY(session_->isModified());
    session_->markSaved();
    QVERIFY(!session_->isModified());
    session_->changeTexts(QStringLiteral("Edit \"Offset\""), {{Offset, "Decalage"}});
    QVERIFY(session_->isModified());
    history().undo();  // back to what was saved
    QVERIFY(!session_->isModified());
    history().undo();  // before the save
    QVERIFY(session_->isModified());
    history().redo();
    QVERIFY(!session_->isModified());
    QCOMPARE(modified.size(), 6);
}

// A save turns typed texts into custom texts; a step undone after it still gives the item the
// text it sent before the step, and redone the text of the step.
void TestDocumentHistory::undoAfterSaveBringsTheOldTextBack()
{
    session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, "Pression"}});
    session_->model().mergeNewTexts(false);  // what a save does to the records
    session_->markSaved();
    QCOMPARE(QString::fromLatin1(item(Pressure).customText()), QStringLiteral("Pression"));
    QCOMPARE(QString::fromLatin1(item(Pressure).newText()), QString());

    history().undo();
    QCOMPARE(sent(Pressure), QStringLiteral("Druck"));
    QVERIFY(item(Pressure).isChanged());  // differs from the file: shown as changed
    QVERIFY(session_->isModified());
    history().redo();
    QCOMPARE(sent(Pressure), QStringLiteral("Pression"));
    QVERIFY(!session_->isModified());
}

void TestDocumentHistory::nothingToChangeMakesNoStep()
{
    const QByteArray druck = QByteArray(item(Pressure).newText().data(), item(Pressure).newText().size());
    QVERIFY(!session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, druck.toStdString()}}));
    QVERIFY(!session_->changeTexts(QStringLiteral("Nothing"), {}));
    QVERIFY(!session_->changeTexts(QStringLiteral("Not an item"), {{Tool, "Outil"}, {Root, "MD"}}));
    QCOMPARE(history().count(), 0);
    QVERIFY(!session_->isModified());
}

// Hundreds of texts at once (an import, Undo All) are one step, told to the tree at once.
void TestDocumentHistory::manyTextsAreOneStep()
{
    QVERIFY(session_->loadText(manyItems(300)));
    std::vector<TextChange> changes;
    for (int node = 2; node <= 301; ++node)
        changes.push_back({node, "Text " + std::to_string(node)});
    QSignalSpy reset(&session_->model(), &QAbstractItemModel::dataChanged);
    QVERIFY(session_->changeTexts(QStringLiteral("Import big.po"), std::move(changes)));
    QCOMPARE(history().count(), 1);
    QVERIFY(reset.size() < 300);
    QCOMPARE(sent(301), QStringLiteral("Text 301"));
    QCOMPARE(session_->model().progress().whole().translated, 300);
    history().undo();
    QCOMPARE(sent(2), QStringLiteral("Custom 1"));
    QCOMPARE(sent(301), QStringLiteral("Custom 300"));
    QVERIFY(!session_->isModified());
}

// Another version of the file as a step: undone, the document and its edits come back.
void TestDocumentHistory::reloadIsAStep()
{
    session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, "Pression"}});
    const QByteArray other = ReadFile(kEditing).replace("\"Breite\"", "\"Weite\"");
    const BuildResult built = buildDocument(std::string_view(other.constData(), other.size()), true);
    QVERIFY(built.document);
    QSignalSpy replaced(session_.get(), &DocumentSession::documentReplaced);
    session_->replaceDocumentAsStep(QStringLiteral("Reload"), *built.document);
    session_->markSaved();
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(sent(Width), QStringLiteral("Weite"));
    QCOMPARE(sent(Pressure), QStringLiteral("Druck"));
    QVERIFY(!session_->isModified());

    history().undo();
    QCOMPARE(replaced.size(), 2);
    QCOMPARE(sent(Width), QStringLiteral("Breite"));
    QCOMPARE(sent(Pressure), QStringLiteral("Pression"));
    QVERIFY(session_->isModified());
    QCOMPARE(history().undoText(), QStringLiteral("Edit \"Pressure\""));
}

void TestDocumentHistory::newDocumentStartsWithoutHistory()
{
    session_->changeTexts(QStringLiteral("Edit \"Pressure\""), {{Pressure, "Pression"}});
    load(kEditing);
    QCOMPARE(history().count(), 0);
    QVERIFY(!history().canUndo());
    QVERIFY(!session_->isModified());
}

QTEST_MAIN(TestDocumentHistory)
#include "tst_document_history.moc"
