// SPDX-License-Identifier: MIT
// What a screen reader hears: every picture-only control has a name and a description that
// follows its state, and the pictures a click changes can be pressed by the reader too.

#include "testwindow.h"

#include <QAccessible>

namespace {

QString accessible(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QStringLiteral("<none>");
}

} // namespace

// Each slot builds its own Editor, so no state carries from one test or data row to the next; each
// _data slot fills the rows that QtTest then runs its partner slot once per row with.
class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void pictureControls_data();
    void pictureControls();
    void iconDescriptionFollowsClicks();
    void previewsTellTheNumber();
    void tribeButtonsTellWhoTakesPart();
    void iconsArePressedAsToggles_data();
    void iconsArePressedAsToggles();
    void guestPictureIsPressedToStep();
    void picturesThatDoNothingOfferNoPress_data();
    void picturesThatDoNothingOfferNoPress();
    void numberLabelsTellWhatTheyShow_data();
    void numberLabelsTellWhatTheyShow();
};

// clang-format off
void TstAccessibility::pictureControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    // With nothing loaded, every icon is expected to use its tooltip as the accessible name and to
    // read "available" as its description.
    for (const Expected::IconRow &icon : Expected::Icons)
        QTest::newRow(icon.tooltip) << icon.control << icon.tooltip << "available";
    // The guest picture's name is expected to be the first guest card's tooltip, the card shown
    // before any click.
    QTest::newRow("guest") << "Nothing1" << Expected::GuestCards[0].tooltip << "Shown only; guest spells are not saved";
    QTest::newRow("landscape") << "Landscape" << "Landscape preview" << "Scheme 0";
    QTest::newRow("tree") << "Tree" << "Tree style preview" << "Style 0";
    QTest::newRow("banner") << "Image50" << "Tectora" << "";
    // One row per script box; the expected name is "Script number of " followed by that row's
    // tribe text, with an empty description.
    for (const Expected::ScriptRow &box : Expected::ScriptBoxes)
        QTest::newRow(box.box) << box.box << QStringLiteral("Script number of %1").arg(QLatin1StringView(box.tribe))
                               << "";
}
// clang-format on

void TstAccessibility::pictureControls()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    Editor editor;
    // Editor::get takes a C string, so the object name from the data row is converted to Latin-1
    // first.
    QWidget *w = editor.get(name.toLatin1().constData());
    QCOMPARE(accessible(w, QAccessible::Name), accessibleName);
    QCOMPARE(accessible(w, QAccessible::Description), description);
}

void TstAccessibility::iconDescriptionFollowsClicks()
{
    Editor editor;
    // Byte 2 holds 0x01, so Image2 is expected to read "available" while Image17 reads "not
    // available"; the descriptions follow the loaded bits rather than a default.
    editor.loadBytes(headerBytes({{2, 0x01}, {88, 4}}));
    auto *volcano = editor.get("Image2");
    auto *convert = editor.get("Image17");
    QCOMPARE(accessible(volcano, QAccessible::Description), QStringLiteral("available"));
    QCOMPARE(accessible(convert, QAccessible::Description), QStringLiteral("not available"));
    // A click changes the description to "not available" but leaves the name "Volcano" as it was.
    editor.click("Image2");
    QCOMPARE(accessible(volcano, QAccessible::Name), QStringLiteral("Volcano"));
    QCOMPARE(accessible(volcano, QAccessible::Description), QStringLiteral("not available"));
    // One click moves the guest picture to its next card, whose name carries the "(Cannot be
    // saved)" suffix.
    editor.click("Nothing1");
    QCOMPARE(accessible(editor.get("Nothing1"), QAccessible::Name), QStringLiteral("Bloodlust (Cannot be saved)"));
}

void TstAccessibility::previewsTellTheNumber()
{
    Editor editor;
    // Bytes 96 and 97 hold 40 and 9, and the descriptions are expected to read "Scheme 40" and
    // "Style 9".
    editor.loadBytes(headerBytes({{88, 4}, {96, 40}, {97, 9}}));
    QCOMPARE(accessible(editor.get("Landscape"), QAccessible::Description), QStringLiteral("Scheme 40"));
    QCOMPARE(accessible(editor.get("Tree"), QAccessible::Description), QStringLiteral("Style 9"));
    // After Command6 and then Command4, both descriptions are expected to read 0 again, so they
    // are refreshed on each change and not fixed at load.
    editor.click("Command6");
    editor.click("Command4");
    QCOMPARE(accessible(editor.get("Landscape"), QAccessible::Description), QStringLiteral("Scheme 0"));
    QCOMPARE(accessible(editor.get("Tree"), QAccessible::Description), QStringLiteral("Style 0"));
}

void TstAccessibility::tribeButtonsTellWhoTakesPart()
{
    Editor editor;
    // row.bars is indexed by count minus one, so a count of 4 reads bars[3]; a NoBar entry there
    // means "not taking part". The count must therefore be at least 1.
    const auto verifyTakingPart = [&editor](int count) {
        for (const Expected::TribeButtonRow &row : Expected::TribeButtons) {
            QWidget *button = editor.element("Tribe", row.index);
            QCOMPARE(accessible(button, QAccessible::Name), QString::fromLatin1(row.caption));
            QCOMPARE(accessible(button, QAccessible::Description), row.bars[size_t(count - 1)] != Expected::NoBar
                                                                       ? QStringLiteral("taking part")
                                                                       : QStringLiteral("not taking part"));
        }
    };
    // A fresh editor is expected to report four participants; a real mouse click on tribe button 1
    // is then expected to make it two.
    verifyTakingPart(4);
    QTest::mouseClick(editor.element("Tribe", 1), Qt::LeftButton);
    verifyTakingPart(2);
}

// clang-format off
void TstAccessibility::iconsArePressedAsToggles_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("step");
    // Both standard action names appear as rows, so pressing and toggling must each behave like a
    // click.
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("Volcano, pressed") << QByteArray("Image2") << press << 2 << 0x01 << "Volcano unavailable";
    QTest::newRow("Volcano, toggled") << QByteArray("Image2") << toggle << 2 << 0x01 << "Volcano unavailable";
    // Mask 0x80 picks one bit of byte 5, which shows that only the masked bit is tested and
    // changed, not the whole byte.
    QTest::newRow("Balloon Hut, toggled") << QByteArray("Image15") << toggle << 5 << 0x80 << "Balloon Hut unavailable";
}
// clang-format on

// A spell or hut picture is a button that is checked while it is available; pressing or toggling
// it does what a click does, as one step to undo.
void TstAccessibility::iconsArePressedAsToggles()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, action);
    QFETCH(int, offset);
    QFETCH(int, mask);
    QFETCH(QString, step);
    Editor editor;
    // The row's bit is set at load, so the control must start checked before any action is done.
    editor.loadBytes(headerBytes({{offset, quint8(mask)}, {88, 4}}));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor.get(control.constData()));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->state().checkable);
    QVERIFY(iface->state().checked);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(action));

    // The first action must clear exactly the masked bit, uncheck the button, change its
    // description and add one undo step.
    actions->doAction(action);
    QCOMPARE(editor.byte(offset) & mask, 0);
    QVERIFY(!iface->state().checked);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("not available"));
    // Undo1's text is "&Undo " plus the step, e.g. "&Undo Volcano unavailable", which proves the
    // action went through the same undoable path as a click.
    QCOMPARE(editor.window.findChild<QAction *>(QStringLiteral("Undo1"))->text(), QStringLiteral("&Undo ") + step);

    // A second action must restore the bit, so byte & mask equals mask again and the button is
    // checked once more.
    actions->doAction(action);
    QCOMPARE(editor.byte(offset) & mask, mask);
    QVERIFY(iface->state().checked);
}

// The guest picture is a button whose press steps to the next guest spell and saves nothing.
void TstAccessibility::guestPictureIsPressedToStep()
{
    Editor editor;
    editor.loadBytes(headerBytes({{88, 4}}));
    // This snapshot of the header is compared after the presses to prove that stepping through
    // guest cards writes nothing.
    const QByteArray before = editor.window.header().copyOut();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor.get("Nothing1"));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The guest picture is not checkable and offers press but not toggle.
    QVERIFY(!iface->state().checkable);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // Starting on card 0, four presses visit cards 1, 2 and 3 and then wrap back to 0.
    for (const int card : {1, 2, 3, 0}) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(Expected::GuestCards[card].tooltip));
    }
    QCOMPARE(editor.window.header().copyOut(), before);
}

// clang-format off
void TstAccessibility::picturesThatDoNothingOfferNoPress_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("banner") << QByteArray("Image50");
    QTest::newRow("landscape preview") << QByteArray("Landscape");
    QTest::newRow("tree preview") << QByteArray("Tree");
    QTest::newRow("small figure") << QByteArray("Image51");
}
// clang-format on

void TstAccessibility::picturesThatDoNothingOfferNoPress()
{
    QFETCH(QByteArray, control);
    Editor editor;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor.get(control.constData()));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    // actionInterface may be null for a graphic; that is treated as an empty action list, so
    // either outcome passes as long as press and toggle are absent.
    const QStringList actions = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    QVERIFY(!actions.contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!actions.contains(QAccessibleActionInterface::toggleAction()));
}

// A label's name for screen readers says what it is and also the character or number it shows.
// clang-format off
void TstAccessibility::numberLabelsTellWhatTheyShow_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: nothing loaded
    QTest::addColumn<QString>("landscape");
    QTest::addColumn<QString>("tree");
    QTest::newRow("start") << QByteArray() << "Landscape scheme" << "Tree style";
    // 10 in the landscape byte is expected to appear as the character "a", while 6 in the tree
    // byte appears as "6".
    QTest::newRow("loaded") << headerBytes({{88, 2}, {96, 10}, {97, 6}}) << "Landscape scheme: a" << "Tree style: 6";
    // headerBytes() with no overrides is expected to show 0 after a colon, unlike the start row,
    // where nothing is loaded and no value is appended.
    QTest::newRow("zero") << headerBytes() << "Landscape scheme: 0" << "Tree style: 0";
}
// clang-format on

void TstAccessibility::numberLabelsTellWhatTheyShow()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, landscape);
    QFETCH(QString, tree);
    Editor editor;
    // The start row loads nothing, so the labels are checked in their never-loaded form.
    if (!file.isEmpty())
        editor.loadBytes(file);
    QCOMPARE(accessible(editor.get("Label1"), QAccessible::Name), landscape);
    QCOMPARE(accessible(editor.get("Label3"), QAccessible::Name), tree);
}

// QTEST_MAIN creates the application and runs every private slot; the moc include supplies the
// meta-object for this Q_OBJECT class, which is declared in a .cpp file.
QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
