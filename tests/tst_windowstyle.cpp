// SPDX-License-Identifier: MIT
// The window's own style draws the group box frames by a cheaper path; they must look as the
// base style draws them, pixel for pixel within rounding.

#include "testwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

class TstWindowStyle : public QObject
{
    Q_OBJECT

private slots:
    void framesMatchBaseStyle_data();
    void framesMatchBaseStyle();
};

namespace {

// Renders only the box's own painting, frame and title: without DrawChildren its child controls
// are left out, and the image is first filled with the palette's window colour so that pixels the
// box leaves untouched match in both renders.
QImage frameOnly(QGroupBox *box)
{
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(box->palette().color(QPalette::Window));
    box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Returns the largest difference in any one colour channel at any pixel, ignoring alpha; b must be
// at least as large as a, which the size comparison before the call ensures.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

// clang-format off
void TstWindowStyle::framesMatchBaseStyle_data()
{
    QTest::addColumn<QString>("frame");
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // The first frame again with its title cleared, so that the frame drawn without a caption is
    // checked too.
    QTest::newRow("untitled") << QString();
}
// clang-format on

void TstWindowStyle::framesMatchBaseStyle()
{
    QFETCH(QString, frame);
    if (QApplication::style()->name() != QLatin1StringView("fusion"))
        QSKIP("the window draws its own frames only over the default style");
    // Declared before the editor, so the base style is destroyed after the box that uses it;
    // setStyle takes no ownership of it.
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    Editor editor;
    QGroupBox *box = editor.window.findChild<QGroupBox *>(frame.isEmpty() ? QStringLiteral("Frame1") : frame);
    QVERIFY(box);
    if (frame.isEmpty())
        box->setTitle(QString());

    const QImage ours = frameOnly(box);
    box->setStyle(base.get());
    const QImage theirs = frameOnly(box);
    QCOMPARE(ours.size(), theirs.size());
    // Up to 3 levels per colour channel are allowed for rounding.
    QVERIFY2(largestDifference(ours, theirs) <= 3,
             qPrintable(QStringLiteral("frame differs by %1 levels").arg(largestDifference(ours, theirs))));
}

QTEST_MAIN(TstWindowStyle)
#include "tst_windowstyle.moc"
