// Checks the embedded picture catalogue: every picture the window loads is
// present under ":/assets/", is really of its format, decodes, and has the
// pixel size the window layout is built around; the pictures that the user
// steps through or tells apart are not accidental copies of each other; the
// pictures decoded at build time for the first frame are exactly what the
// window would have decoded, are all it shows when it opens, and are shown
// from the program's own memory without a copy.

#include "firstframe.h"
#include "pictureread.h"
#include "picturestore.h"
#include "testwindow.h"

#include <QtTest/QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <algorithm>

namespace {

// landscape_00.jpg to landscape_35.jpg, the schemes the landscape buttons step through.
QStringList landscapes()
{
    QStringList names;
    for (int i = 0; i < 36; ++i)
        names << QStringLiteral("landscape_%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

const QStringList Landscapes = landscapes();
const QStringList TreeStyles{"tree_0.jpg", "tree_3.jpg", "tree_4.jpg", "tree_5.jpg", "tree_6.jpg"};
// The spell cards with the guest viewer's three, which share their size.
const QStringList SpellCards{"spell_blast.gif",      "spell_lightning.gif",      "spell_tornado.gif",
                             "spell_swarm.gif",      "spell_invisibility.gif",   "spell_hypnotise.gif",
                             "spell_firestorm.gif",  "spell_ghost_army.gif",     "spell_erode.gif",
                             "spell_swamp.gif",      "spell_landbridge.gif",     "spell_angle_of_death.gif",
                             "spell_earthquake.gif", "spell_flatten.gif",        "spell_volcano.gif",
                             "spell_convert.gif",    "spell_magical_shield.gif", "spell_blank.gif",
                             "guest_bloodlust.gif",  "guest_teleport.gif",       "guest_armageddon.gif"};
const QStringList HutTiles{
    "hut_hut.gif",         "hut_guard_tower.gif",     "hut_temple.gif",   "hut_spy_training_hut.gif",
    "hut_warrior_hut.gif", "hut_firewarrior_hut.gif", "hut_boat_hut.gif", "hut_balloon_hut.gif",
    "hut_blank.gif"};

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/assets/") + name;
}

// Decode a picture by its content (not its file name), failing the test with
// the reader's message if it cannot be read.
QImage decode(const QString &name, QByteArray *format = nullptr)
{
    QImageReader reader(resourcePath(name));
    reader.setDecideFormatFromContent(true);
    if (format)
        *format = reader.format(); // asks the device, so before read() closes it
    QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(name), qPrintable(reader.errorString()));
    return image;
}

} // namespace

class TstAssets : public QObject
{
    Q_OBJECT

private slots:
    void decodesAtCatalogueSize_data();
    void decodesAtCatalogueSize();
    void bitmapsAre24Bit_data();
    void bitmapsAre24Bit();
    void figuresHaveTransparentBackground_data();
    void figuresHaveTransparentBackground();
    void programIconHoldsSeveralSizes();
    void picturesAreDistinct_data();
    void picturesAreDistinct();
    void picturesDecodedAheadMatchTheirFiles();
    void firstFrameShowsOnlyPicturesDecodedAhead();
    void firstFramePicturesAreNotCopied();
    void stretchedPicturesFollowThePixelRatio_data();
    void stretchedPicturesFollowThePixelRatio();
};

// clang-format off
void TstAssets::decodesAtCatalogueSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("globe.ico") << "globe.ico" << QByteArray("ico") << 32 << 32;
    QTest::newRow("banner.bmp") << "banner.bmp" << QByteArray("bmp") << 350 << 128;
    QTest::newRow("figure_small.gif") << "figure_small.gif" << QByteArray("gif") << 28 << 42;
    QTest::newRow("figure_large.gif") << "figure_large.gif" << QByteArray("gif") << 44 << 52;

    for (const QString &name : SpellCards)
        QTest::newRow(qPrintable(name)) << name << QByteArray("gif") << 30 << 42;
    for (const QString &name : HutTiles)
        QTest::newRow(qPrintable(name)) << name << QByteArray("gif") << 44 << 49;
    // Landscapes 22 and 30 are drawn one pixel wider than the others.
    for (const QString &name : Landscapes) {
        const int width = name == u"landscape_22.jpg" || name == u"landscape_30.jpg" ? 541 : 540;
        QTest::newRow(qPrintable(name)) << name << QByteArray("jpeg") << width << 480;
    }
    for (const QString &name : TreeStyles)
        QTest::newRow(qPrintable(name)) << name << QByteArray("jpeg") << 799 << 571;

    QTest::newRow("tribe_blue.bmp") << "tribe_blue.bmp" << QByteArray("bmp") << 23 << 12;
    QTest::newRow("tribe_red.bmp") << "tribe_red.bmp" << QByteArray("bmp") << 24 << 12;
    QTest::newRow("tribe_yellow.bmp") << "tribe_yellow.bmp" << QByteArray("bmp") << 24 << 13;
    QTest::newRow("tribe_green.bmp") << "tribe_green.bmp" << QByteArray("bmp") << 23 << 12;
}
// clang-format on

void TstAssets::decodesAtCatalogueSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, width);
    QFETCH(int, height);

    QVERIFY2(QFile::exists(resourcePath(name)), qPrintable(name + " is not embedded"));
    QByteArray found;
    const QImage image = decode(name, &found);
    QVERIFY2(!image.isNull(), qPrintable(name + " does not decode"));
    QCOMPARE(found, format);
    QCOMPARE(image.size(), QSize(width, height));
}

// The catalogue asks for 24-bit bitmaps; a 32-bit or palette bitmap would
// decode just as well, so look at the header's bit count itself.
// clang-format off
void TstAssets::bitmapsAre24Bit_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("banner.bmp") << "banner.bmp";
    QTest::newRow("tribe_blue.bmp") << "tribe_blue.bmp";
    QTest::newRow("tribe_red.bmp") << "tribe_red.bmp";
    QTest::newRow("tribe_yellow.bmp") << "tribe_yellow.bmp";
    QTest::newRow("tribe_green.bmp") << "tribe_green.bmp";
}
// clang-format on

void TstAssets::bitmapsAre24Bit()
{
    QFETCH(QString, name);

    QFile file(resourcePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    QCOMPARE(header.size(), 30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    // BITMAPINFOHEADER.biBitCount, little-endian, at byte 28 of the file
    const int bitCount = quint8(header.at(28)) | (quint8(header.at(29)) << 8);
    QCOMPARE(bitCount, 24);
}

// The figures stand over the banner; their background must let it show.
// clang-format off
void TstAssets::figuresHaveTransparentBackground_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("figure_small.gif") << "figure_small.gif";
    QTest::newRow("figure_large.gif") << "figure_large.gif";
}
// clang-format on

void TstAssets::figuresHaveTransparentBackground()
{
    QFETCH(QString, name);

    const QImage image = decode(name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(right, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, bottom)), 0);
    QCOMPARE(qAlpha(image.pixel(right, bottom)), 0);

    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    // an entirely transparent picture would pass the corner checks too
    QVERIFY2(opaque > image.width() * image.height() / 5, qPrintable(name + " shows almost nothing"));
}

// The window icon is read at 32 x 32 (the first image); the file also holds
// the other sizes a desktop asks for.
void TstAssets::programIconHoldsSeveralSizes()
{
    QImageReader reader(resourcePath(QStringLiteral("globe.ico")));
    QVERIFY(reader.canRead());
    QSet<int> widths;
    QList<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sizes.append(image.size());
        widths.insert(image.width());
    }
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.first(), QSize(32, 32));
    QVERIFY(widths.contains(16));
    QVERIFY(widths.contains(48));
}

// Pictures the user steps through or must tell apart: two identical files in
// one group would mean a copy took the place of a picture.
// clang-format off
void TstAssets::picturesAreDistinct_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("landscapes") << Landscapes;
    QTest::newRow("tree styles") << TreeStyles;
    QTest::newRow("spell cards") << SpellCards;
    QTest::newRow("hut tiles") << HutTiles;
}
// clang-format on

void TstAssets::picturesAreDistinct()
{
    QFETCH(QStringList, names);

    QList<QImage> images;
    for (const QString &name : names) {
        const QImage image = decode(name).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(name + " does not decode"));
        images.append(image);
    }
    for (qsizetype i = 0; i < images.size(); ++i)
        for (qsizetype j = i + 1; j < images.size(); ++j)
            QVERIFY2(images.at(i) != images.at(j),
                     qPrintable(names.at(i) + " and " + names.at(j) + " are the same picture"));
}

// Every picture decoded at build time is exactly its file as the store would decode it, at its
// own size or at the size it is stretched to, and is kept in the format a pixmap uses as it is.
void TstAssets::picturesDecodedAheadMatchTheirFiles()
{
    QVERIFY(!FirstFrame::pictures().empty());
    for (const FirstFramePicture &p : FirstFrame::pictures()) {
        const QString file = QString::fromLatin1(p.file);
        const QImage ahead = FirstFrame::imageOf(p);
        const QImage decoded = readPicture(resourcePath(file), p.natural ? QSize() : ahead.size());
        QVERIFY2(!decoded.isNull(), qPrintable(file));
        QVERIFY2(ahead.convertToFormat(QImage::Format_ARGB32) == decoded.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(file));
        QVERIFY2(ahead.format() == QImage::Format_RGB32 || ahead.format() == QImage::Format_ARGB32_Premultiplied,
                 qPrintable(file));
        QCOMPARE(FirstFrame::find(file, p.natural ? QSize() : ahead.size()).constBits(), ahead.constBits());
    }
}

namespace {

// Every picture the window shows when it opens: 31 picture boxes, 4 tribe bars and the window icon.
QList<QPixmap> firstFramePictures(const MainWindow &window)
{
    QList<QPixmap> shown;
    for (PictureBox *box : window.findChildren<PictureBox *>())
        if (box->isVisibleTo(&window) && !box->pixmap().isNull())
            shown.append(box->pixmap());
    for (QToolButton *tribe : window.findChildren<QToolButton *>(QStringLiteral("Tribe")))
        shown.append(tribe->icon().pixmap(tribe->icon().availableSizes().value(0)));
    shown.append(window.windowIcon().pixmap(window.windowIcon().availableSizes().value(0)));
    return shown;
}

} // namespace

// Every picture the window shows when it opens is one decoded ahead, so start-up decodes none;
// and nothing is decoded ahead that the first frame does not show.
void TstAssets::firstFrameShowsOnlyPicturesDecodedAhead()
{
    Editor editor;
    QList<QImage> held;
    for (const FirstFramePicture &p : FirstFrame::pictures())
        held.append(FirstFrame::imageOf(p).convertToFormat(QImage::Format_ARGB32));
    const QList<QPixmap> shown = firstFramePictures(editor.window);
    QCOMPARE(shown.size(), 36);
    QCOMPARE(held.size(), shown.size());
    for (const QPixmap &pixmap : shown)
        QVERIFY2(
            held.contains(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)),
            qPrintable(QStringLiteral("%1x%2 picture not decoded ahead").arg(pixmap.width()).arg(pixmap.height())));
}

// The picture boxes of the first frame show their pixels where the program holds them: start-up
// neither decodes nor copies them.
void TstAssets::firstFramePicturesAreNotCopied()
{
    Editor editor;
    int boxes = 0;
    for (PictureBox *box : editor.window.findChildren<PictureBox *>()) {
        if (!box->isVisibleTo(&editor.window) || box->pixmap().isNull())
            continue;
        ++boxes;
        const QImage image = box->pixmap().toImage();
        const auto *bits = reinterpret_cast<const quint32 *>(image.constBits());
        const bool inPlace =
            std::any_of(FirstFrame::pictures().begin(), FirstFrame::pictures().end(), [&](const FirstFramePicture &p) {
                return bits == p.pixels && image.size() == QSize(p.width, p.height);
            });
        QVERIFY2(inPlace, qPrintable(box->objectName() + " shows a copy"));
    }
    QCOMPARE(boxes, 31);
}

// clang-format off
void TstAssets::stretchedPicturesFollowThePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1x, decoded ahead") << 1.0 << QSize(79, 63);
    QTest::newRow("1.5x") << 1.5 << QSize(119, 95);
    QTest::newRow("2x") << 2.0 << QSize(158, 126);
}
// clang-format on

// A stretched preview is read at the box's size in device pixels and carries the screen's ratio,
// whether it was decoded ahead or is read from its file.
void TstAssets::stretchedPicturesFollowThePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const PictureStore store;
    const QPixmap picture = store.picture(u"Image49", 0, QSize(79, 63), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QImage expected =
        readPicture(resourcePath(QStringLiteral("landscape_00.jpg")), pixels).convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_MAIN(TstAssets)
#include "tst_assets.moc"
