// SPDX-License-Identifier: MIT
// The sheet of pictures decoded ahead: what is written is found again, pixel for pixel, at its
// own size or its stretched size; pixels lying aligned are shown in place; a damaged sheet finds
// nothing rather than reading outside itself.

#include "picturesheet.h"

#include <QtEndian>
#include <QtTest>

// Each slot builds its sheet with sampleSheet, and every failed lookup or rejected sheet is
// expected to come back as a null image.
class TstPictureSheet : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatWasWritten_data();
    void findsWhatWasWritten();
    void alignedPixelsAreNotCopied();
    void damagedSheetFindsNothing_data();
    void damagedSheetFindsNothing();
};

namespace {

// Colours follow the coordinates, so any moved pixel changes the comparison; with translucent set,
// each pixel whose x+y divides by 3 gets alpha 0x40, e.g. (1,2) is red 7, green 10, blue 9 at
// 0x40.
QImage pattern(int width, int height, bool translucent)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 5, (x + y) * 3, translucent && (x + y) % 3 == 0 ? 0x40 : 0xff));
    return image;
}

// view.jpg is written twice, flagged false at 79x63 and true at 5x3; the rows below show a lookup
// with a size reaches only the false entry, one without a size only the true entry.
QByteArray sampleSheet()
{
    return PictureSheet::write({{QStringLiteral("card.gif"), true, pattern(30, 42, false)},
                                {QStringLiteral("figure.gif"), true, pattern(28, 42, true)},
                                {QStringLiteral("view.jpg"), false, pattern(79, 63, false)},
                                {QStringLiteral("view.jpg"), true, pattern(5, 3, false)}});
}

} // namespace

void TstPictureSheet::findsWhatWasWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QSize>("found");
    QTest::addColumn<int>("misalignment");

    for (int shift : {0, 1}) {
        const QByteArray tag = shift ? " (misaligned)" : "";
        QTest::newRow("opaque, own size" + tag) << "card.gif" << QSize() << false << QSize(30, 42) << shift;
        QTest::newRow("translucent, own size" + tag) << "figure.gif" << QSize() << true << QSize(28, 42) << shift;
        QTest::newRow("stretched" + tag) << "view.jpg" << QSize(79, 63) << false << QSize(79, 63) << shift;
        QTest::newRow("same file, own size" + tag) << "view.jpg" << QSize() << false << QSize(5, 3) << shift;
        QTest::newRow("other size" + tag) << "view.jpg" << QSize(80, 63) << false << QSize() << shift;
        // card.gif asked for at its own explicit size is still missed, since it was written only
        // for lookups without a size.
        QTest::newRow("stretched only at own size" + tag) << "card.gif" << QSize(30, 42) << false << QSize() << shift;
        // Names match case-sensitively.
        QTest::newRow("unknown file" + tag) << "card.GIF" << QSize() << false << QSize() << shift;
    }
}

void TstPictureSheet::findsWhatWasWritten()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, translucent);
    QFETCH(QSize, found);
    QFETCH(int, misalignment);

    // One leading byte makes the sliced view start off the buffer's start, so find must give the
    // same pixels from an unaligned sheet.
    const QByteArray sheet = QByteArray(misalignment, '\0') + sampleSheet();
    const QImage image = PictureSheet::find(QByteArrayView(sheet).sliced(misalignment), file, size);
    if (!found.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), found);
    QCOMPARE(image.format(), translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The expected pattern goes through the found format first, so premultiplying translucent
    // pixels loses the same precision on both sides.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
             pattern(found.width(), found.height(), translucent).convertToFormat(image.format()).convertToFormat(QImage::Format_ARGB32));
}

void TstPictureSheet::alignedPixelsAreNotCopied()
{
    const QByteArray sheet = sampleSheet();
    const QImage image = PictureSheet::find(sheet, u"card.gif", QSize());
    const auto *bits = reinterpret_cast<const char *>(image.constBits());
    // The image's bits must lie wholly inside the sheet's buffer, so the image shares that memory
    // and depends on sheet staying alive.
    QVERIFY(bits >= sheet.constData() && bits + image.sizeInBytes() <= sheet.constData() + sheet.size());
}

void TstPictureSheet::damagedSheetFindsNothing_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("file"); // the picture whose record or pixels are damaged
    const QByteArray good = sampleSheet();
    // In the first record (card.gif) the name's 48 bytes follow the 12-byte header; the rows poke
    // height at +4, format at +8, pixel offset at +16 and line length at +20 after the name.
    constexpr int FirstRecord = 12, NameBytes = 48;
    // Copies the good sheet and overwrites four bytes little-endian at the given position.
    auto withU32 = [&](int at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    const QString card = QStringLiteral("card.gif");
    QTest::newRow("empty") << QByteArray() << card;
    QTest::newRow("wrong magic") << QByteArray(good).replace(0, 2, "XX") << card;
    QTest::newRow("header only") << good.left(FirstRecord) << card;
    QTest::newRow("count past the end") << withU32(8, 1000000) << card;
    // Dropping the final byte damages only the last picture's pixels.
    QTest::newRow("last pixels cut off") << good.left(good.size() - 1) << QStringLiteral("view.jpg");
    QTest::newRow("offset past the end") << withU32(FirstRecord + NameBytes + 16, quint32(good.size())) << card;
    QTest::newRow("huge height") << withU32(FirstRecord + NameBytes + 4, 0xffffffffu) << card;
    QTest::newRow("short lines") << withU32(FirstRecord + NameBytes + 20, 4) << card;
    QTest::newRow("unknown format") << withU32(FirstRecord + NameBytes + 8, quint32(QImage::Format_Mono)) << card;
}

void TstPictureSheet::damagedSheetFindsNothing()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, file);
    QVERIFY(PictureSheet::find(sheet, file, QSize()).isNull());
    // contents must be empty too, so one damaged record rejects the whole sheet, not just that
    // picture.
    QVERIFY(PictureSheet::contents(sheet).isEmpty());
}

QTEST_GUILESS_MAIN(TstPictureSheet)
#include "tst_picturesheet.moc"
