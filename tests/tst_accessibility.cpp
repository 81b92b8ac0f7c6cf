// SPDX-License-Identifier: MIT
// What a screen reader hears: every picture-only control has a name and a description that
// follows its state.

#include "testwindow.h"

#include <QAccessible>

namespace {

QString accessible(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QStringLiteral("<none>");
}

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void pictureControls_data();
    void pictureControls();
    void iconDescriptionFollowsClicks();
    void previewsTellTheNumber();
    void tribeButtonsTellWhoTakesPart();
};

void TstAccessibility::pictureControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::newRow("Blast") << "Image16" << "Blast" << "available";
    QTest::newRow("Balloon Hut") << "Image15" << "Balloon Hut" << "available";
    QTest::newRow("guest") << "Nothing1" << "Guest Spells (Cannot be saved)" << "Shown only; guest spells are not saved";
    QTest::newRow("landscape") << "Landscape" << "Landscape preview" << "Scheme 0";
    QTest::newRow("tree") << "Tree" << "Tree style preview" << "Style 0";
    QTest::newRow("banner") << "Image50" << "Tectora" << "";
    QTest::newRow("script box") << "MaskEdBox2" << "Script number of Rezezuv" << "";
}

void TstAccessibility::pictureControls()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    Editor editor;
    QWidget *w = editor.get(name.toLatin1().constData());
    QCOMPARE(accessible(w, QAccessible::Name), accessibleName);
    QCOMPARE(accessible(w, QAccessible::Description), description);
}

void TstAccessibility::iconDescriptionFollowsClicks()
{
    Editor editor;
    editor.loadBytes(headerBytes({{2, 0x01}, {88, 4}}));
    auto *volcano = editor.get("Image2");
    auto *convert = editor.get("Image17");
    QCOMPARE(accessible(volcano, QAccessible::Description), QStringLiteral("available"));
    QCOMPARE(accessible(convert, QAccessible::Description), QStringLiteral("not available"));
    editor.click("Image2");
    QCOMPARE(accessible(volcano, QAccessible::Name), QStringLiteral("Volcano"));
    QCOMPARE(accessible(volcano, QAccessible::Description), QStringLiteral("not available"));
    editor.click("Nothing1");
    QCOMPARE(accessible(editor.get("Nothing1"), QAccessible::Name), QStringLiteral("Bloodlust (Cannot be saved)"));
}

void TstAccessibility::previewsTellTheNumber()
{
    Editor editor;
    editor.loadBytes(headerBytes({{88, 4}, {96, 40}, {97, 9}}));
    QCOMPARE(accessible(editor.get("Landscape"), QAccessible::Description), QStringLiteral("Scheme 40"));
    QCOMPARE(accessible(editor.get("Tree"), QAccessible::Description), QStringLiteral("Style 9"));
    editor.click("Command6");
    editor.click("Command4");
    QCOMPARE(accessible(editor.get("Landscape"), QAccessible::Description), QStringLiteral("Scheme 0"));
    QCOMPARE(accessible(editor.get("Tree"), QAccessible::Description), QStringLiteral("Style 0"));
}

void TstAccessibility::tribeButtonsTellWhoTakesPart()
{
    Editor editor;
    auto description = [&](int index) { return accessible(editor.element("Tribe", index), QAccessible::Description); };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(description(i), QStringLiteral("taking part"));
    QTest::mouseClick(editor.element("Tribe", 1), Qt::LeftButton);
    QCOMPARE(accessible(editor.element("Tribe", 1), QAccessible::Name), QStringLiteral("Viriri"));
    QCOMPARE(description(0), QStringLiteral("taking part"));
    QCOMPARE(description(1), QStringLiteral("taking part"));
    QCOMPARE(description(2), QStringLiteral("not taking part"));
    QCOMPARE(description(3), QStringLiteral("not taking part"));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
