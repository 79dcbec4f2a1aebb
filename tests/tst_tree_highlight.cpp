/*
 * Checks lookOf, which picks how the tree draws a menu item from the item's custom text, its typed
 * new text and three switches passed as a brace list. looks_data builds one row per case, and
 * looks sets that row's custom and typed texts on an item whose English text is "Width". It then
 * compares the look with the first switch on against the row's expected look, and checks that with
 * that switch off the look is Normal.
 */
#include <QTest>

#include "editing/tree_highlight.h"

// Registers ItemLook with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(ItemLook)

class TestTreeHighlight final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_data();
    void looks();
};

void TestTreeHighlight::looks_data()
{
    QTest::addColumn<bool>("recentOnly");
    QTest::addColumn<bool>("loadedInitNew");
    QTest::addColumn<QByteArray>("custom");  // English is always "Width"
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<ItemLook>("look");
    // recent only off, loaded without init
    QTest::newRow("changed") << false << false << QByteArray("Breite") << QByteArray("Largeur") << ItemLook::Bold;
    // When recentOnly is off, an empty typed text still gives Bold, because a custom text that
    // differs from the English one marks the item on its own.
    QTest::newRow("customised only") << false << false << QByteArray("Breite") << QByteArray() << ItemLook::Bold;
    // recent only off, loaded with init
    QTest::newRow("init: changed") << false << true << QByteArray("Breite") << QByteArray("Largeur")
                                   << ItemLook::BoldColoured;
    // When the texts were loaded with init, emptying the typed text counts as a real change
    // (BoldColoured). Only a typed text equal to the custom text drops back to Bold, as the next
    // row shows.
    QTest::newRow("init: emptied, customised") << false << true << QByteArray("Breite") << QByteArray()
                                               << ItemLook::BoldColoured;
    QTest::newRow("init: as loaded, customised") << false << true << QByteArray("Breite") << QByteArray("Breite")
                                                 << ItemLook::Bold;
    // A custom text equal to the English text gives Normal whether or not anything was typed, as
    // this row and the next show.
    QTest::newRow("not customised") << false << true << QByteArray("Width") << QByteArray("Width") << ItemLook::Normal;
    QTest::newRow("not customised, no init") << false << false << QByteArray("Width") << QByteArray() << ItemLook::Normal;
    // a typed text equal to the English one on a customised item is still a change
    QTest::newRow("changed back to English") << false << false << QByteArray("Breite") << QByteArray("Width")
                                             << ItemLook::Bold;
    // recent only on
    QTest::newRow("recent: changed") << true << true << QByteArray("Breite") << QByteArray("Largeur") << ItemLook::Bold;
    // When recentOnly is on, only a typed text that differs from the custom text counts. Both a
    // customised-only item and an emptied box give Normal.
    QTest::newRow("recent: customised only") << true << true << QByteArray("Breite") << QByteArray("Breite")
                                             << ItemLook::Normal;
    QTest::newRow("recent: emptied") << true << true << QByteArray("Breite") << QByteArray() << ItemLook::Normal;
    // The texts are compared with case: "breite" differs from "Breite", so the item is Bold.
    QTest::newRow("case matters") << true << false << QByteArray("Breite") << QByteArray("breite") << ItemLook::Bold;
}

void TestTreeHighlight::looks()
{
    QFETCH(bool, recentOnly);
    QFETCH(bool, loadedInitNew);
    QFETCH(QByteArray, custom);
    QFETCH(QByteArray, typed);
    QFETCH(ItemLook, look);
    // Every row starts from an item made the same way. Only the custom and typed columns vary
    // between rows.
    MenuItem item(12, "Width");
    item.setCustomText(custom.toStdString());
    item.setNewText(typed.toStdString());
    // The first field of the brace list is switched on here, and the other two come from the row.
    QCOMPARE(lookOf(item, {true, recentOnly, loadedInitNew}), look);
    // With highlighting off nothing is ever highlighted.
    QCOMPARE(lookOf(item, {false, recentOnly, loadedInitNew}), ItemLook::Normal);
}

QTEST_APPLESS_MAIN(TestTreeHighlight)
#include "tst_tree_highlight.moc"
