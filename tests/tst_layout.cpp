// SPDX-License-Identifier: MIT
// The main window as the user first sees it: every control's place, caption, tooltip and focus
// order, the menus, and the start-up state.

#include "maskedentry.h"
#include "testwindow.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>

// Each slot that needs a window builds its own Editor, so no slot sees another's clicks or state;
// each _data slot feeds its matching slot one row per control, tribe button or captioned control.
class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void tribeButtons_data();
    void tribeButtons();
    void windowIsFixedSize();
    void focusOrder();
    void menus();
    void startState();
    void tribeCountIsHiddenAndControlsFitTheClient();
    void captionsAreWhole_data();
    void captionsAreWhole();
    void layoutPicturesAreInTheStore();
};

// clang-format off
void TstLayout::controls_data()
{
    // Each row names the control and gives the class it must be, its parent's object name, its
    // geometry within that parent, and the exact caption and tooltip it must show.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");

    // The row's tag doubles as the expected object name; caption and tooltip default to empty, so
    // a row that gives neither requires the control to show no text and no tooltip at all.
    auto row = [](const char *name, const char *kind, const char *parent, int x, int y, int w, int h,
                  const char *caption = "", const char *tooltip = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent)
                            << QRect(x, y, w, h) << QString::fromLatin1(caption) << QString::fromLatin1(tooltip);
    };
    // Pixels: twips divided by 15.
    row("Image50", "PictureBox", "client", 8, 8, 457, 117);
    row("Image51", "PictureBox", "client", 104, 32, 28, 42);
    row("Image54", "PictureBox", "client", 288, 24, 44, 52);
    row("Frame1", "QGroupBox", "client", 8, 128, 193, 73, "Allies");
    // The two switch buttons must be built showing their off caption, the one listed for each
    // switch.
    row("Command2", "CaptionButton", "client", 208, 136, 57, 65, Expected::switchOf("Command2")->off);
    row("Command1", "CaptionButton", "client", 272, 136, 57, 65, Expected::switchOf("Command1")->off);
    row("Frame2", "QGroupBox", "client", 336, 128, 129, 321, "Spells");
    row("Frame4", "QGroupBox", "client", 8, 208, 193, 241, "Landscape");
    row("Frame3", "QGroupBox", "client", 208, 208, 121, 241, "Huts");
    row("Frame5", "QGroupBox", "client", 8, 456, 249, 57, "Tribes available to level");
    row("Frame6", "QGroupBox", "client", 264, 456, 201, 57, "Script Filenames (cpscr???.dat)");

    // The six ally boxes sit in two columns at x 8 and 96, three rows 20 pixels apart from y 16.
    row("BR", "QCheckBox", "Frame1", 8, 16, 86, 13, Expected::alliance("BR")->caption);
    row("BY", "QCheckBox", "Frame1", 8, 36, 86, 13, Expected::alliance("BY")->caption);
    row("BG", "QCheckBox", "Frame1", 8, 56, 86, 13, Expected::alliance("BG")->caption);
    row("YG", "QCheckBox", "Frame1", 96, 16, 93, 13, Expected::alliance("YG")->caption);
    row("RG", "QCheckBox", "Frame1", 96, 36, 93, 13, Expected::alliance("RG")->caption);
    row("RY", "QCheckBox", "Frame1", 96, 56, 93, 13, Expected::alliance("RY")->caption);

    // Spell icons form a grid three wide at x 8, 48 and 88, with rows 48 pixels apart from y 24;
    // each icon's tooltip is the one listed for that icon.
    row("Image7", "PictureBox", "Frame2", 8, 24, 30, 42, "", Expected::icon("Image7")->tooltip);
    row("Image1", "PictureBox", "Frame2", 48, 24, 30, 42, "", Expected::icon("Image1")->tooltip);
    row("Image2", "PictureBox", "Frame2", 88, 24, 30, 42, "", Expected::icon("Image2")->tooltip);
    row("Image8", "PictureBox", "Frame2", 8, 72, 30, 42, "", Expected::icon("Image8")->tooltip);
    row("Image3", "PictureBox", "Frame2", 48, 72, 30, 42, "", Expected::icon("Image3")->tooltip);
    row("Image4", "PictureBox", "Frame2", 88, 72, 30, 42, "", Expected::icon("Image4")->tooltip);
    row("Image13", "PictureBox", "Frame2", 8, 120, 30, 42, "", Expected::icon("Image13")->tooltip);
    row("Image5", "PictureBox", "Frame2", 48, 120, 30, 42, "", Expected::icon("Image5")->tooltip);
    row("Image6", "PictureBox", "Frame2", 88, 120, 30, 42, "", Expected::icon("Image6")->tooltip);
    row("Image14", "PictureBox", "Frame2", 8, 168, 30, 42, "", Expected::icon("Image14")->tooltip);
    row("Image9", "PictureBox", "Frame2", 48, 168, 30, 42, "", Expected::icon("Image9")->tooltip);
    row("Image10", "PictureBox", "Frame2", 88, 168, 30, 42, "", Expected::icon("Image10")->tooltip);
    row("Image52", "PictureBox", "Frame2", 8, 216, 30, 42, "", Expected::icon("Image52")->tooltip);
    row("Image11", "PictureBox", "Frame2", 48, 216, 30, 42, "", Expected::icon("Image11")->tooltip);
    row("Image12", "PictureBox", "Frame2", 88, 216, 30, 42, "", Expected::icon("Image12")->tooltip);
    // The guest-spell viewer fills one grid slot and shows the first guest card's tooltip, the
    // card it starts on.
    row("Nothing1", "PictureBox", "Frame2", 8, 264, 30, 42, "", Expected::GuestCards[0].tooltip);
    row("Image16", "PictureBox", "Frame2", 48, 264, 30, 42, "", Expected::icon("Image16")->tooltip);
    row("Image17", "PictureBox", "Frame2", 88, 264, 30, 42, "", Expected::icon("Image17")->tooltip);

    // Huts fill two columns at x 8 and 64, with rows 56 pixels apart from y 16.
    row("Image24", "PictureBox", "Frame3", 8, 16, 44, 49, "", Expected::icon("Image24")->tooltip);
    row("Image23", "PictureBox", "Frame3", 64, 16, 44, 49, "", Expected::icon("Image23")->tooltip);
    row("Image22", "PictureBox", "Frame3", 8, 72, 44, 49, "", Expected::icon("Image22")->tooltip);
    row("Image21", "PictureBox", "Frame3", 64, 72, 44, 49, "", Expected::icon("Image21")->tooltip);
    row("Image20", "PictureBox", "Frame3", 8, 128, 44, 49, "", Expected::icon("Image20")->tooltip);
    row("Image19", "PictureBox", "Frame3", 64, 128, 44, 49, "", Expected::icon("Image19")->tooltip);
    row("Image18", "PictureBox", "Frame3", 8, 184, 44, 49, "", Expected::icon("Image18")->tooltip);
    row("Image15", "PictureBox", "Frame3", 64, 184, 44, 49, "", Expected::icon("Image15")->tooltip);

    row("Command6", "CaptionButton", "Frame4", 8, 16, 81, 41, "NEXT LANDSCAPE", "Change colour scheme");
    // The comparison is exact, so the leading and inner spaces of this caption must match.
    row("Command4", "CaptionButton", "Frame4", 104, 16, 81, 41, "   NEXT   TREE STYLE", "Change colour scheme");
    row("Landscape", "PictureBox", "Frame4", 8, 64, 79, 63);
    row("Tree", "PictureBox", "Frame4", 104, 64, 79, 63);
    row("Command7", "CaptionButton", "Frame4", 8, 136, 81, 41, "PREVIOUS LANDSCAPE", "Change colour scheme");
    row("Command5", "CaptionButton", "Frame4", 104, 136, 81, 41, "PREVIOUS TREE STYLE", "Change colour scheme");
    // Both picker labels start empty; startState checks the same for every picker.
    row("Label1", "QLabel", "Frame4", 8, 184, 81, 49);
    row("Label3", "QLabel", "Frame4", 104, 184, 81, 49);

    row("Label2", "QLabel", "Frame6", 8, 16, 185, 17, "   Viriri          Rezezuv         Vuziv");
    // "000" is read only through the QLineEdit branch below, so a MaskedEntry that were not a
    // QLineEdit would report an empty caption and fail this row.
    row("MaskEdBox1", "MaskedEntry", "Frame6", 16, 32, 33, 17, "000");
    row("MaskEdBox2", "MaskedEntry", "Frame6", 80, 32, 33, 17, "000");
    row("MaskEdBox3", "MaskedEntry", "Frame6", 144, 32, 33, 17, "000");
}
// clang-format on

void TstLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);

    Editor editor;
    // Requiring exactly one match makes a missing control and a duplicated name both fail here,
    // before w is used.
    const QList<QWidget *> found = editor.window.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *w = found.constFirst();
    // The most-derived class name is compared, so a subclass of the expected kind fails too.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // Geometry is relative to the parent, so a control inside a frame is placed by the frame's
    // corner, not the client's.
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->toolTip(), tooltip);
    QString text;
    // Buttons are tried first, then group boxes; a PictureBox is excluded from the label branch so
    // its caption counts as empty, and any other kind leaves the text empty.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        text = b->text();
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        text = g->title();
    else if (auto *l = qobject_cast<QLabel *>(w); l && !qobject_cast<PictureBox *>(w))
        text = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        text = e->text();
    QCOMPARE(text, caption);
}

// clang-format off
void TstLayout::tribeButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // One left edge per tribe index; every button is 49 by 33 at y 16, so index 2 must sit at
    // 131,16.
    constexpr int Left[] = {8, 69, 131, 192};
    for (const Expected::TribeButtonRow &button : Expected::TribeButtons)
        QTest::newRow(button.caption) << button.index << QRect(Left[button.index], 16, 49, 33) << button.caption;
}
// clang-format on

void TstLayout::tribeButtons()
{
    QFETCH(int, index);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    Editor editor;
    // All four tribe buttons share the object name "Tribe" and are told apart only by their
    // "index" property.
    const auto buttons = editor.window.findChildren<QToolButton *>(QStringLiteral("Tribe"));
    QCOMPARE(buttons.size(), 4);
    QToolButton *button = nullptr;
    for (QToolButton *b : buttons)
        if (b->property("index").toInt() == index)
            button = b;
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Frame5"));
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), caption);
    QVERIFY(!button->icon().isNull());
    // The editor's barOf must report the button's own index back.
    QCOMPARE(editor.barOf(button), index);
}

void TstLayout::windowIsFixedSize()
{
    Editor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
    // The window is shown and exposed first, so the client size is measured after layout; equal
    // minimum and maximum sizes then make the window fixed.
    QCOMPARE(editor.window.centralWidget()->size(), QSize(473, 518));
    QCOMPARE(editor.window.minimumSize(), editor.window.maximumSize());
    QVERIFY(!(editor.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(editor.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!editor.window.windowIcon().isNull());
    QCOMPARE(editor.window.windowTitle(), QStringLiteral("Glimmerdeck"));
}

void TstLayout::focusOrder()
{
    Editor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
    // Focus arrives through events after activation, so QTRY_COMPARE waits until BR, the first
    // stop, holds it.
    QApplication::setActiveWindow(&editor.window);
    QTRY_COMPARE(QApplication::focusWidget(), editor.get("BR"));

    // Nineteen Tabs end back on BR, so the chain must wrap after the last script box; controls
    // missing from the list, such as the pictures, must never take focus.
    const QStringList expected = {"BY",         "BG",         "YG",         "RG",       "RY",
                                  "Command2",   "Command1",   "Command6",   "Command4", "Command7",
                                  "Command5",   "Tribe0",     "Tribe1",     "Tribe2",   "Tribe3",
                                  "MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "BR"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget holds focus at that moment, following the chain as a
        // user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        QString name = w->objectName();
        // Tribe buttons share one name, so the index is appended to tell them apart, giving Tribe0
        // to Tribe3.
        if (name == u"Tribe")
            name += QString::number(w->property("index").toInt());
        visited << name;
    }
    QCOMPARE(visited, expected);
}

void TstLayout::menus()
{
    Editor editor;
    auto *bar = editor.window.menuBar();
    const auto menus = bar->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("File1"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("Edit1"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Help"));
    QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("Help1"));

    // Each item with its access letter and its keys.
    auto items = [](QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << a->objectName() + u'=' + (a->isSeparator() ? QStringLiteral("-") : a->text())
                        + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)"))
                        + (a->shortcuts().isEmpty() ? QString() : u' ' + a->shortcuts().constFirst().toString());
        return list;
    };
    QCOMPARE(items(menus[0]->menu()),
             (QStringList{"Save1=&Save (disabled) Ctrl+S", "Load1=&Load Ctrl+O",
                          "OpenFolder1=Open &Folder… Ctrl+Shift+O", "Line=-", "Exit1=E&xit Ctrl+Q"}));
    QCOMPARE(items(menus[1]->menu()),
             (QStringList{"Undo1=&Undo (disabled) Ctrl+Z", "Redo1=&Redo (disabled) Ctrl+Shift+Z"}));
    // Redo's second shortcut, Ctrl+Y, is checked apart because items() prints only the first.
    QVERIFY(menus[1]->menu()->actions()[1]->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QCOMPARE(items(menus[2]->menu()), (QStringList{"Help2=&Help F1", "About1=&About"}));
}

void TstLayout::startState()
{
    Editor editor;
    // Every icon starts with tag "2" and its own picture, the look of an available icon, even
    // though the header checked below is all zero.
    for (const Expected::IconRow &icon : Expected::Icons) {
        auto *box = editor.get<PictureBox>(icon.control);
        QCOMPARE(box->tag(), QStringLiteral("2"));
        QCOMPARE(box->pictureName(), QString::fromLatin1(icon.own));
        QVERIFY2(!box->pixmap().isNull(), icon.control);
    }
    // The guest viewer starts on the first card's picture with an empty tag, unlike the icons' "1"
    // or "2".
    QCOMPARE(editor.get<PictureBox>("Nothing1")->pictureName(), QString::fromLatin1(Expected::GuestCards[0].picture));
    QCOMPARE(editor.get<PictureBox>("Nothing1")->tag(), QString());
    for (const Expected::PickerRow &picker : Expected::Pickers) {
        // Each preview starts on element 0 of its picture array, named as the picker's pictures
        // followed by "(0)".
        QCOMPARE(editor.get<PictureBox>(picker.preview)->pictureName(),
                 QString::fromLatin1(picker.pictures) + QStringLiteral("(0)"));
        QCOMPARE(editor.get<QLabel>(picker.label)->text(), QString());
    }
    // The tribe count label starts at "4".
    QCOMPARE(editor.get<QLabel>(Expected::Tribes.label)->text(), QStringLiteral("4"));
    for (const Expected::AllianceRow &alliance : Expected::Alliances)
        QVERIFY2(!editor.get<QCheckBox>(alliance.box)->isChecked(), alliance.box);
    for (const Expected::ScriptRow &box : Expected::ScriptBoxes)
        QCOMPARE(editor.get<QLineEdit>(box.box)->text(), QStringLiteral("000"));
    // Before any load the header is 616 zero bytes and no file is current.
    QCOMPARE(editor.window.header().copyOut(), QByteArray(616, '\0'));
    QVERIFY(editor.window.currentFile().isEmpty());
}

// The tribe count label is never on screen, and every control shown lies within the client area.
void TstLayout::tribeCountIsHiddenAndControlsFitTheClient()
{
    Editor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
    // The label exists but is not shown; the loop below skips hidden widgets, so it is not held to
    // the client area.
    QVERIFY(!editor.get<QLabel>("Tribes")->isVisible());
    const QRect client = editor.window.centralWidget()->rect();
    for (QWidget *w : editor.window.centralWidget()->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        // Mapping to the client gives a nested control's place in client coordinates: a box at
        // 8,24 in Frame2 at 336,128 lands at 344,152.
        const QRect onClient(w->mapTo(editor.window.centralWidget(), QPoint(0, 0)), w->size());
        QVERIFY2(client.contains(onClient), qPrintable(w->objectName()));
    }
}

// clang-format off
void TstLayout::captionsAreWhole_data()
{
    QTest::addColumn<QString>("name");
    // Rows cover the six ally boxes, the six frames and Label2.
    for (const Expected::AllianceRow &alliance : Expected::Alliances)
        QTest::newRow(alliance.box) << QString::fromLatin1(alliance.box);
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Label2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}
// clang-format on

// No caption is cut off at the window's face and size: a check box or label is at least as wide as
// it asks to be, and a frame's title fits within the frame.
void TstLayout::captionsAreWhole()
{
    QFETCH(QString, name);
    Editor editor;
    QWidget *w = editor.window.findChild<QWidget *>(name);
    QVERIFY(w);
    // A frame loses a 16-pixel allowance from its width for the title; a check box gets only the
    // style's contents rectangle beside its tick; Label2 keeps its whole width.
    int room = w->width();
    QString caption;
    if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        caption = frame->title();
        room -= 16;
    } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
        caption = box->text();
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = caption;
        room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    } else {
        // Only Label2 reaches this branch among the rows above.
        caption = qobject_cast<QLabel *>(w)->text();
    }
    // The caption is measured in the widget's own font, so a font set on the control counts.
    const int wanted = w->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(wanted <= room, qPrintable(QStringLiteral("%1 px wanted, %2 px given").arg(wanted).arg(room)));
}

// Every picture entry that the layout's rows may name is one the picture store has a file for: an
// entry of its own, or the first element of an array.
void TstLayout::layoutPicturesAreInTheStore()
{
    // An entry passes when either lookup returns a file: the entry by itself, or its element 0;
    // the failure message names the entry.
    for (const char *entry : WindowLayout::PictureEntries) {
        const QLatin1StringView name(entry);
        QVERIFY2(!PictureStore::fileOf(name).isEmpty() || !PictureStore::fileOf(name, 0).isEmpty(), entry);
    }
}

// QTEST_MAIN creates the application object that each slot's window needs and runs every private
// slot in turn.
QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
