// SPDX-License-Identifier: MIT
// Build step: reads the pictures the window's first frame shows, each at the size it is shown,
// through the picture store's own reader, and writes their pixels as constant arrays into a C++
// source file, so that they are part of the program and start-up decodes none of them.
//
//   glimmerdeck_first_frame SOURCE_DIR OUTPUT.cpp FILE[=WIDTHxHEIGHT] ...
//
// A bare FILE is shown at its own size; FILE=WIDTHxHEIGHT is stretched to fill that many pixels.

#include "pictureread.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "glimmerdeck_first_frame: %s\n", qPrintable(message));
    return 1;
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

// The image's pixels as a constant array of 32-bit values: the values, not their bytes, so that
// the array holds the same pixels whatever the machine's byte order. Declared extern, as an array
// the compiler sees used only through its address is otherwise repeated value by value in the
// debug information.
QByteArray pixelArray(const QImage &image, int n)
{
    const QByteArray name = "Pixels" + QByteArray::number(n);
    QByteArray text = "alignas(16) extern const quint32 " + name + "[];\nalignas(16) const quint32 " + name + "[] = {";
    text.reserve(text.size() + qsizetype(image.width()) * image.height() * 12 + 64);
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += column++ % 8 == 0 ? "\n    " : " ";
            text += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    return text + "\n};\n\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: glimmerdeck_first_frame SOURCE_DIR OUTPUT.cpp FILE[=WIDTHxHEIGHT] ...\n");
        return 2;
    }
    const QDir source(args[1]);
    const QRegularExpression sizePattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    QByteArray arrays, rows;
    int n = 0;
    for (const QString &item : args.mid(3)) {
        const QString file = item.section(QLatin1Char('='), 0, 0);
        const QString box = item.section(QLatin1Char('='), 1);
        QSize size;
        if (!box.isEmpty()) {
            const QRegularExpressionMatch m = sizePattern.match(box);
            if (!m.hasMatch())
                return fail(QStringLiteral("%1 is not a size such as 79x63").arg(box));
            size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        }
        if (file.isEmpty() || file.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]"))))
            return fail(QStringLiteral("%1 is not a plain file name").arg(file));
        const QImage read = readPicture(source.filePath(file), size);
        if (read.isNull())
            return fail(QStringLiteral("cannot read %1").arg(source.filePath(file)));
        const bool opaque = isOpaque(read);
        const QImage image = read.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        arrays += pixelArray(image, n);
        rows += "    {\"" + file.toLatin1() + "\", " + (box.isEmpty() ? "true" : "false") + ", "
                + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", "
                + (opaque ? "QImage::Format_RGB32" : "QImage::Format_ARGB32_Premultiplied") + ", Pixels"
                + QByteArray::number(n) + "},\n";
        ++n;
    }
    const QByteArray text =
        "// Made by glimmerdeck_first_frame from assets/ at build time.\n"
        "#include \"firstframe.h\"\n\nnamespace FirstFrame::Pixels {\n\n"
        + arrays + "} // namespace FirstFrame::Pixels\n\nnamespace {\n\nusing namespace FirstFrame::Pixels;\n\n"
        + "constexpr FirstFramePicture Pictures[] = {\n" + rows
        + "};\n\n} // namespace\n\n"
          "std::span<const FirstFramePicture> FirstFrame::pictures()\n{\n    return Pictures;\n}\n";
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
