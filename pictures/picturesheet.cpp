// SPDX-License-Identifier: MIT
#include "picturesheet.h"

#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

// Eight bytes that open every sheet; a sheet that starts otherwise holds no records.
constexpr char Magic[8] = {'G', 'D', 'S', 'H', 'E', 'E', 'T', '1'};
constexpr qsizetype NameBytes = 48;
// Each record is the Latin-1 name padded with NULs to 48 bytes, then six little-endian 32-bit
// fields: 72 bytes in all.
constexpr qsizetype RecordBytes = NameBytes + 6 * 4;
// The marker plus the 32-bit record count, so 12 bytes come before the first record.
constexpr qsizetype HeaderBytes = sizeof(Magic) + 4;
// Each picture's pixels start at a sheet offset that is a multiple of 16.
constexpr qsizetype PixelAlignment = 16;

struct Record
{
    QLatin1StringView name;
    quint32 width, height, format, natural, offset, bytesPerLine;
};

quint32 u32At(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

void appendU32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// The number of records a sheet says it holds, or 0 if it is not a sheet or they cannot fit.
quint32 countOf(QByteArrayView sheet)
{
    if (sheet.size() < HeaderBytes || std::memcmp(sheet.data(), Magic, sizeof(Magic)) != 0)
        return 0;
    const quint32 count = u32At(sheet, sizeof(Magic));
    // A count that the bytes after the header cannot hold reads as no sheet. A 156-byte sheet fits
    // (156 - 12) / 72 = 2 records.
    return count <= quint32((sheet.size() - HeaderBytes) / RecordBytes) ? count : 0;
}

// Record i of a sheet of at least i + 1 records, or nothing if its pixels fall outside the sheet
// or are of a kind the sheet never holds.
std::optional<Record> recordAt(QByteArrayView sheet, quint32 i)
{
    const qsizetype at = HeaderBytes + qsizetype(i) * RecordBytes;
    const char *name = sheet.data() + at;
    // qstrnlen stops at the first NUL or at 48 bytes, so a name filling the whole field needs no
    // terminator.
    const Record r{QLatin1StringView(name, qsizetype(qstrnlen(name, NameBytes))),
                   u32At(sheet, at + NameBytes),      u32At(sheet, at + NameBytes + 4),
                   u32At(sheet, at + NameBytes + 8),  u32At(sheet, at + NameBytes + 12),
                   u32At(sheet, at + NameBytes + 16), u32At(sheet, at + NameBytes + 20)};
    const bool knownFormat = r.format == QImage::Format_RGB32 || r.format == QImage::Format_ARGB32_Premultiplied;
    // Computed in 64 bits so that a large offset or stride cannot wrap around and pass the bounds
    // check.
    const quint64 end = quint64(r.offset) + quint64(r.bytesPerLine) * r.height;
    if (!knownFormat || r.width == 0 || r.height == 0 || r.width > 0x7fff || r.height > 0x7fff
        || r.bytesPerLine < quint64(r.width) * 4 || r.bytesPerLine % 4 != 0 || end > quint64(sheet.size()))
        return std::nullopt;
    return r;
}

QImage imageOf(QByteArrayView sheet, const Record &r)
{
    const auto *pixels = reinterpret_cast<const uchar *>(sheet.data() + r.offset);
    const QImage view(pixels, int(r.width), int(r.height), qsizetype(r.bytesPerLine), QImage::Format(r.format));
    // The image is a view over the sheet's bytes, which must outlive it. When the pixels are not
    // 4-byte aligned, it takes a copy instead.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? view : view.copy();
}

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

namespace PictureSheet {

QByteArray write(const QList<Picture> &pictures)
{
    QByteArray sheet(Magic, sizeof(Magic));
    appendU32(sheet, quint32(pictures.size()));
    QByteArray pixels;
    const qsizetype pixelsStart = HeaderBytes + pictures.size() * RecordBytes;
    for (const Picture &p : pictures) {
        const QByteArray name = p.file.toLatin1();
        // A null image, a name of 48 Latin-1 bytes or more, or a name that does not survive
        // Latin-1 gives an empty array for the whole sheet.
        if (p.image.isNull() || name.size() >= NameBytes || QString::fromLatin1(name) != p.file)
            return {};
        const QImage image = p.image.convertToFormat(isOpaque(p.image) ? QImage::Format_RGB32
                                                                       : QImage::Format_ARGB32_Premultiplied);
        const qsizetype bytesPerLine = qsizetype(image.width()) * 4;
        // Pads so the offset is a multiple of 16. With two pictures, pixels begin at 12 + 2 * 72 =
        // 156, so 4 zero bytes put the first at 160.
        pixels.append((PixelAlignment - (pixelsStart + pixels.size()) % PixelAlignment) % PixelAlignment, '\0');
        const qsizetype offset = pixelsStart + pixels.size();
        // Copying line by line drops any padding on the image's own lines, so the stored stride is
        // exactly width * 4.
        for (int y = 0; y < image.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(image.constScanLine(y)), bytesPerLine);

        sheet.append(name.leftJustified(NameBytes, '\0', true));
        // Written in the order recordAt reads them: width, height, format, natural, offset, bytes
        // per line.
        for (quint32 field : {quint32(image.width()), quint32(image.height()), quint32(image.format()),
                              quint32(p.natural), quint32(offset), quint32(bytesPerLine)})
            appendU32(sheet, field);
    }
    return sheet + pixels;
}

QImage find(QByteArrayView sheet, QStringView file, QSize size)
{
    const quint32 count = countOf(sheet);
    for (quint32 i = 0; i < count; ++i) {
        const std::optional<Record> r = recordAt(sheet, i);
        // A damaged record ends the search with a null image rather than being skipped.
        if (!r)
            return {};
        // An invalid size wants the natural record; a valid one wants a stretched record of
        // exactly that size.
        const bool sized = size.isValid() ? !r->natural && size == QSize(int(r->width), int(r->height)) : r->natural;
        if (sized && r->name == file)
            return imageOf(sheet, *r);
    }
    return {};
}

QList<Picture> contents(QByteArrayView sheet)
{
    QList<Picture> list;
    const quint32 count = countOf(sheet);
    for (quint32 i = 0; i < count; ++i) {
        const std::optional<Record> r = recordAt(sheet, i);
        // One bad record empties the whole list.
        if (!r)
            return {};
        list.append({QString(r->name), r->natural != 0, imageOf(sheet, *r)});
    }
    return list;
}

} // namespace PictureSheet
