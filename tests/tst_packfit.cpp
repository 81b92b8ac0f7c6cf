// SPDX-License-Identifier: MIT
// The pack view's table as a whole: it fits a 1600 px screen, the file names stay in view however
// far it is scrolled, a header's click selects its column, sorting is a command, the headers show
// names or pictures, and columns are hidden and shown again.

#include "packfixture.h"
#include "packheader.h"
#include "packnames.h"
#include "packproxy.h"

#include <QAccessible>
#include <QPalette>
#include <QStyle>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTemporaryFile>

#include <cmath>

namespace {

constexpr int FogByte = 98, FogBit = 0x01;
constexpr int TribesByte = 88;

// The screen the tests run on when the platform lets them choose it: 1600 x 1000 at 96 dpi.
constexpr int ScreenWidth = 1600, ScreenHeight = 1000;

// A palette of light text on dark grounds, as a dark desktop theme gives.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return dark;
}

// How far apart two colours stand for the eye: the ratio of their relative luminances, from 1
// (the same) to 21 (black and white).
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A main window with scripted prompts and a folder of three headers: tribe counts 2, 3 and 4, fog
// on in the second only.
class FitFixture : public PackFixture
{
public:
    FitFixture()
    {
        writeLevels({headerBytes({{TribesByte, 2}}), headerBytes({{TribesByte, 3}, {FogByte, FogBit}}),
                     headerBytes({{TribesByte, 4}})});
    }

    PackHeader *header() const { return static_cast<PackHeader *>(table()->horizontalHeader()); }
    const QSortFilterProxyModel *sorted() const
    {
        return qobject_cast<const QSortFilterProxyModel *>(table()->model());
    }
    PackNames *names() const { return pack()->findChild<PackNames *>(QStringLiteral("PackNames")); }

    template<typename T = QAction>
    T *get(const char *name) const
    {
        T *found = pack()->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qWarning("no %s in the pack window", name);
        return found;
    }

    // Clicks the lower part of a column's header, where its name or picture is.
    void clickHeader(const QString &name, Qt::KeyboardModifiers keys = Qt::NoModifier) const
    {
        const int section = column(name);
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, keys,
                          QPoint(header()->sectionViewportPosition(section) + header()->sectionSize(section) / 2,
                                 header()->height() - 12));
    }

    // Right-clicks a column's header, as the desktop sends it, and returns the menu it opened.
    QMenu *headerMenu(const QString &name) const
    {
        const int section = column(name);
        table()->scrollTo(table()->model()->index(0, section));
        const QPoint at(header()->sectionViewportPosition(section) + 2, header()->height() - 12);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(header()->viewport(), &event);
        auto *menu = pack()->findChild<QMenu *>(QStringLiteral("PackHeaderMenu"));
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // Chooses the entry of an open menu named by its object name, by the arrow keys and Enter.
    static bool choose(QMenu *menu, const char *entry)
    {
        for (int i = 0; i < menu->actions().size(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() && menu->activeAction()->objectName() == QLatin1StringView(entry)) {
                QTest::keyClick(menu, Qt::Key_Return);
                return true;
            }
        }
        return false;
    }

    // How many pixels of a column's header stand out 3:1 from its ground: in the strip at its
    // foot that holds the sort arrow, or above it, where its name or picture is.
    int ink(int section, bool arrowStrip) const
    {
        table()->scrollTo(table()->model()->index(0, section));
        const QImage image = header()->viewport()->grab().toImage();
        const int left = header()->sectionViewportPosition(section), width = header()->sectionSize(section);
        const int foot = header()->height() - 9;
        const QRect area = arrowStrip ? QRect(left + 2, foot, width - 4, 8) : QRect(left + 2, 24, width - 4, foot - 26);
        const QColor ground = image.pixelColor(area.topLeft());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += contrast(image.pixelColor(x, y), ground) >= 3;
        return count;
    }

    // The columns every cell of which is selected.
    QList<int> selectedColumns() const
    {
        QList<int> columns;
        for (int c = 0; c < table()->model()->columnCount(); ++c)
            if (table()->selectionModel()->isColumnSelected(c))
                columns << c;
        return columns;
    }
};

} // namespace

class TstPackFit : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void headerClickSelectsColumns_data();
    void headerClickSelectsColumns();
    void sortIsACommand_data();
    void sortIsACommand();
    void aSecondSortKeepsTheFirstForTies();
    void namesStayInView();
    void showNames();
    void columnsHideAndShow_data();
    void columnsHideAndShow();
    void boxesShowInEveryPalette_data();
    void boxesShowInEveryPalette();
};

// clang-format off
void TstPackFit::fitsTheScreen_data()
{
    QTest::addColumn<bool>("names");
    QTest::addColumn<int>("levels");
    QTest::newRow("pictures")            << false << 3;
    QTest::newRow("names")               << true  << 3;
    QTest::newRow("thirty levels, high") << false << 30;
}
// clang-format on

// At the default font the whole table, row numbers, frame and scroll bar included, fits a screen
// 1600 px wide beside a window frame, and the window opens as wide as the table and as high as its
// rows need.
void TstPackFit::fitsTheScreen()
{
    QFETCH(bool, names);
    QFETCH(int, levels);
    FitFixture f;
    for (int n = 4; n <= levels; ++n)
        f.editor.write(headerBytes({}), QStringLiteral("LEVL%1.HDR").arg(n, 4, 10, QChar(u'0')));
    QVERIFY(f.open());
    f.get("PackShowNames")->setChecked(names);
    const int needed = f.table()->neededWidth();
    QVERIFY2(needed <= ScreenWidth - 16, qPrintable(QString::number(needed)));
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->availableGeometry().width() < ScreenWidth)
        QSKIP("the platform gave no screen of 1600 px to open the window on");
    QVERIFY2(f.pack()->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(f.pack()->width()).arg(needed)));
    QTRY_COMPARE(f.table()->horizontalScrollBar()->maximum(), 0);
    if (!names)
        QTRY_COMPARE(f.table()->verticalScrollBar()->maximum(), 0);
}

// clang-format off
void TstPackFit::headerClickSelectsColumns_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("click") << Qt::KeyboardModifiers() << QStringList{"Tribes"};
    QTest::newRow("Shift+click") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QStringList{"FOG", "GOD", "Landscape", "Tree style", "Tribes", "Blue + Red"};
    QTest::newRow("Ctrl+click") << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList{"FOG", "Blue + Red"};
}
// clang-format on

// A click on a header selects its column and sorts nothing; Shift extends the selection from the
// column clicked before, Ctrl adds a column to it.
void TstPackFit::headerClickSelectsColumns()
{
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(QStringList, selected);
    FitFixture f;
    QVERIFY(f.open());
    f.clickHeader(QStringLiteral("FOG"));
    f.clickHeader(keys ? QStringLiteral("Blue + Red") : QStringLiteral("Tribes"), keys);
    QList<int> expected;
    for (const QString &name : selected)
        expected << f.column(name);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(f.selectedColumns(), expected);
    QCOMPARE(f.columnTexts(QStringLiteral("File")), (QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"}));
    QCOMPARE(f.sorted()->sortColumn(), -1);
}

// clang-format off
void TstPackFit::sortIsACommand_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+T") << "keys";
    QTest::newRow("the header's menu") << "menu";
}
// clang-format on

// Ctrl+T sorts by the current cell's column and the header's menu by its column; the same again
// sorts the other way. The header's arrow shows which, and no file changes.
void TstPackFit::sortIsACommand()
{
    QFETCH(QString, way);
    FitFixture f;
    QVERIFY(f.open());
    const int tribes = f.column(QStringLiteral("Tribes"));
    const QByteArray before = readFile(f.editor.dir.filePath(QStringLiteral("LEVL0001.HDR")));
    const auto sort = [&] {
        if (way == u"keys") {
            QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
        } else {
            QMenu *menu = f.headerMenu(QStringLiteral("Tribes"));
            QVERIFY(menu);
            QVERIFY(FitFixture::choose(menu, "PackHeaderSort"));
        }
    };
    f.table()->setCurrentIndex(f.table()->model()->index(0, tribes));
    sort();
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", "3", "4"}));
    QCOMPARE(f.sorted()->sortColumn(), tribes);
    QCOMPARE(f.sorted()->sortOrder(), Qt::AscendingOrder);
    QVERIFY2(f.ink(tribes, true) > 4, "no arrow under the sorted column");
    QCOMPARE(f.ink(f.column(QStringLiteral("FOG")), true), 0);
    sort();
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "3", "2"}));
    QCOMPARE(f.columnTexts(QStringLiteral("File")), (QStringList{"LEVL0003.HDR", "LEVL0002.HDR", "LEVL0001.HDR"}));
    QCOMPARE(f.sorted()->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(readFile(f.editor.dir.filePath(QStringLiteral("LEVL0001.HDR"))), before);
    QVERIFY(!f.pack()->isWindowModified());
}

// Sorting by a second column keeps the order of the first among rows that tie in the second.
void TstPackFit::aSecondSortKeepsTheFirstForTies()
{
    FitFixture f;
    f.editor.write(headerBytes({{TribesByte, 1}, {FogByte, FogBit}}), QStringLiteral("LEVL0004.HDR"));
    QVERIFY(f.open());
    f.table()->setCurrentIndex(f.table()->model()->index(0, f.column(QStringLiteral("Tribes"))));
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "3", "2", "1"}));
    f.table()->setCurrentIndex(f.table()->model()->index(0, f.column(QStringLiteral("FOG"))));
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "off", "on", "on"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "2", "3", "1"}));
}

// Scrolled to the last column, the names still show at the table's left edge, in the rows' order
// after a sort; a click on one selects that name cell, leaves the columns where they are and the
// keyboard with the table, whose Enter opens the level; Shift+click extends the names selected, and
// the right button opens the cell menu on the name under it.
// Screen readers hear each row by its name.
void TstPackFit::namesStayInView()
{
    FitFixture f;
    QVERIFY(f.open());
    f.pack()->resize(700, 400);
    QTRY_VERIFY(f.table()->horizontalScrollBar()->maximum() > 0);
    f.table()->setCurrentIndex(f.table()->model()->index(0, f.column(QStringLiteral("Tribes"))));
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_Up);
    const QModelIndex last = f.table()->currentIndex();
    QCOMPARE(last.column(), f.table()->model()->columnCount() - 1);
    const int scrolled = f.table()->horizontalScrollBar()->value();
    QVERIFY(scrolled > 0);
    QVERIFY(f.table()->visualRect(last).left() >= f.names()->width());

    PackNames *names = f.names();
    QVERIFY(names && names->isVisible());
    QCOMPARE(names->mapTo(f.table(), QPoint(0, 0)).x(), f.table()->viewport()->mapTo(f.table(), QPoint(0, 0)).x());
    QCOMPARE(names->width(), f.table()->columnWidth(PackModel::NameColumn));
    QCOMPARE(names->indexAt(QPoint(4, 4)).column(), PackModel::NameColumn);
    const QModelIndex second = names->model()->index(1, PackModel::NameColumn);
    QCOMPARE(second.data().toString(), QStringLiteral("LEVL0002.HDR"));
    QCOMPARE(names->model()->index(0, 0).data().toString(), QStringLiteral("LEVL0003.HDR"));

    QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier, names->visualRect(second).center());
    QCOMPARE(f.table()->currentIndex(), second);
    QVERIFY(f.table()->selectionModel()->isSelected(second));
    QCOMPARE(f.table()->horizontalScrollBar()->value(), scrolled);
    QVERIFY(f.table()->hasFocus());
    QTest::keyClick(f.table(), Qt::Key_Return);
    QCOMPARE(f.editor.window.currentFile(), f.editor.dir.filePath(QStringLiteral("LEVL0002.HDR")));
    const QModelIndex third = names->model()->index(2, PackModel::NameColumn);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::ShiftModifier, names->visualRect(third).center());
    QCOMPARE(f.table()->selectionModel()->selectedIndexes().size(), 2);
    QVERIFY(f.table()->selectionModel()->isSelected(second) && f.table()->selectionModel()->isSelected(third));
    QCOMPARE(f.table()->horizontalScrollBar()->value(), scrolled);

    const QPoint first = names->visualRect(names->model()->index(0, PackModel::NameColumn)).center();
    QContextMenuEvent menuKey(QContextMenuEvent::Mouse, first, names->viewport()->mapToGlobal(first));
    QCoreApplication::sendEvent(names->viewport(), &menuKey);
    auto *cellMenu = f.pack()->findChild<QMenu *>(QStringLiteral("PackCellMenu"));
    QVERIFY(cellMenu && cellMenu->isVisible());
    cellMenu->close();
    QCOMPARE(f.table()->currentIndex(), names->model()->index(0, PackModel::NameColumn));

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.table());
    QVERIFY(table && table->tableInterface());
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *cell = table->tableInterface()->cellAt(row, f.column(QStringLiteral("Vuziv")));
        QVERIFY(cell && cell->tableCellInterface());
        const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->rowHeaderCells();
        // The header cells are made for the caller and registered nowhere; registered, they can be freed.
        const auto freed = qScopeGuard([&headers] {
            for (QAccessibleInterface *header : headers)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
        });
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.constFirst()->text(QAccessible::Name), QStringLiteral("LEVL000%1.HDR").arg(3 - row));
    }
}

// Show Names puts each picture column's name in its header, upright, and takes it back.
void TstPackFit::showNames()
{
    FitFixture f;
    QVERIFY(f.open());
    const QAbstractItemModel *m = f.table()->model();
    const int blast = f.column(QStringLiteral("Blast"));
    const int ally = f.column(QStringLiteral("Red + Green"));
    const int pictureWidth = f.table()->columnWidth(blast);
    QVERIFY(!m->headerData(blast, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
    QVERIFY(!m->headerData(ally, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
    QCOMPARE(m->headerData(ally, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Red + Green"));

    QAction *show = f.get("PackShowNames");
    QVERIFY(show && !show->isChecked());
    show->trigger();
    for (const int c : {blast, ally}) {
        QVERIFY(m->headerData(c, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
        QVERIFY(m->headerData(c, Qt::Horizontal, PackProxy::HeaderRotatedRole).toBool());
    }
    QVERIFY(!m->headerData(f.column(QStringLiteral("Tribes")), Qt::Horizontal, PackProxy::HeaderRotatedRole).toBool());
    const int tall = f.header()->fontMetrics().horizontalAdvance(QStringLiteral("Magical Shield"));
    QVERIFY2(f.header()->height() > tall, qPrintable(QString::number(f.header()->height())));
    QVERIFY(f.table()->columnWidth(blast) <= pictureWidth + 4);
    QVERIFY2(f.ink(blast, false) > 20, "no name is drawn in the header");

    show->trigger();
    QVERIFY(!m->headerData(blast, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
    QCOMPARE(f.table()->columnWidth(blast), pictureWidth);
}

// clang-format off
void TstPackFit::columnsHideAndShow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("View > Columns") << "menu";
    QTest::newRow("the header's menu") << "header";
}
// clang-format on

// A column hidden from the View menu or the header's menu stays hidden when the folder is read
// again or another opened, until it is ticked again or Show All Columns shows every column.
void TstPackFit::columnsHideAndShow()
{
    QFETCH(QString, way);
    FitFixture f;
    QVERIFY(f.open());
    const int fog = f.column(QStringLiteral("FOG"));
    const int vuziv = f.column(QStringLiteral("Vuziv"));
    if (way == u"menu") {
        f.get("PackColumn.fog")->trigger();
        f.get("PackColumn.script.vuziv")->trigger();
    } else {
        QMenu *menu = f.headerMenu(QStringLiteral("FOG"));
        QVERIFY(menu);
        QVERIFY(FitFixture::choose(menu, "PackHideColumn"));
        menu = f.headerMenu(QStringLiteral("Vuziv"));
        QVERIFY(menu);
        QVERIFY(FitFixture::choose(menu, "PackHideColumn"));
    }
    QVERIFY(f.table()->isColumnHidden(fog) && f.table()->isColumnHidden(vuziv));
    QVERIFY(!f.get("PackColumn.fog")->isChecked());
    f.get("PackReload")->trigger();
    QVERIFY(f.table()->isColumnHidden(fog));
    f.editor.prompts->answers.push_back(f.editor.dir.path());
    f.get("PackOpenFolder")->trigger();
    QVERIFY(f.table()->isColumnHidden(fog) && f.table()->isColumnHidden(vuziv));
    QVERIFY(!f.table()->isColumnHidden(f.column(QStringLiteral("GOD"))));

    f.get("PackColumn.fog")->trigger();
    QVERIFY(!f.table()->isColumnHidden(fog) && f.table()->isColumnHidden(vuziv));
    f.get("PackShowAllColumns")->trigger();
    QVERIFY(!f.table()->isColumnHidden(vuziv));
    QCOMPARE(f.names()->isColumnHidden(PackModel::NameColumn), false);
}

// clang-format off
void TstPackFit::boxesShowInEveryPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("row"); // LEVL0001.HDR has fog off, LEVL0002.HDR on
    QTest::newRow("light, unticked") << false << 0;
    QTest::newRow("dark, unticked") << true << 0;
    QTest::newRow("dark, ticked") << true << 1;
}
// clang-format on

// A flag's box stands out from its cell, ticked or not, under a light and a dark palette alike:
// some of its pixels contrast with the cell's ground at least 3:1, as a control's outline must.
void TstPackFit::boxesShowInEveryPalette()
{
    QFETCH(bool, dark);
    QFETCH(int, row);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    if (dark)
        QApplication::setPalette(darkPalette());
    FitFixture f;
    QVERIFY(f.open());
    const QModelIndex cell = f.table()->model()->index(row, f.column(QStringLiteral("FOG")));
    f.table()->setCurrentIndex(f.table()->model()->index(2, f.column(QStringLiteral("Vuziv"))));
    f.table()->clearSelection();
    f.table()->scrollTo(cell);
    const QImage image = f.table()->viewport()->grab().toImage();
    const QRect rect = f.table()->visualRect(cell);
    const QColor ground = image.pixelColor(rect.topLeft() + QPoint(2, 2));
    const int side = f.table()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, f.table());
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), rect);
    double best = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), ground));
    QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1:1 against %2").arg(best).arg(ground.name())));
}

// Runs the tests on a screen of 1600 x 1000 when the platform is the offscreen one, which is
// otherwise 800 x 600.
int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(QStringLiteral(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": %1, "height": %2,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                          .arg(ScreenWidth)
                          .arg(ScreenHeight)
                          .toUtf8());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    TstPackFit tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_packfit.moc"
