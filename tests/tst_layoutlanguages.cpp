// SPDX-License-Identifier: MIT
// The level window in each language it speaks: the same fixed size and places as in English, and
// every caption whole within its control at the control's own font.

#include "captionbutton.h"
#include "editormodel.h"
#include "fieldtable.h"
#include "languages.h"
#include "testwindow.h"

#include <QGroupBox>
#include <QMap>
#include <QStyleOptionButton>

#include <functional>

namespace {

// A control's name unique in the window: a tribe button's with its index.
QString nameOf(const QWidget *w)
{
    const QVariant index = w->property("index");
    return w->objectName() + (index.isValid() ? index.toString() : QString());
}

// Each control of the client area by a name unique in the window (a tribe button by its index,
// an unnamed part of a control by its place among its parent's children), with its geometry.
QMap<QString, QRect> placesOf(MainWindow &window)
{
    QMap<QString, QRect> places;
    const std::function<void(QWidget *, const QString &)> walk = [&](QWidget *parent, const QString &path) {
        const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i) {
            QWidget *w = children[i];
            const QString at = path + u'/' + (w->objectName().isEmpty() ? QStringLiteral("#%1").arg(i) : nameOf(w));
            places.insert(at, w->geometry());
            walk(w, at);
        }
    };
    walk(window.centralWidget(), QStringLiteral("client"));
    return places;
}

// Where a control's caption does not fit: what it asks for against what it is given, or nothing.
QString misfit(QWidget *w, const QString &caption, QSize wanted, QSize given)
{
    if (wanted.width() <= given.width() && wanted.height() <= given.height())
        return {};
    return QStringLiteral("%1 \"%2\": %3x%4 px wanted, %5x%6 px given")
        .arg(nameOf(w), caption)
        .arg(wanted.width())
        .arg(wanted.height())
        .arg(given.width())
        .arg(given.height());
}

// A caption button draws its caption centred and word-wrapped within its contents less a pixel
// each side; the caption fits when the wrapped text's bounds lie within that area.
QString buttonMisfit(CaptionButton *button, const QString &caption)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect area =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(1, 1, -1, -1);
    const QRect bounds =
        button->fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, caption.simplified());
    if (area.contains(bounds))
        return {};
    return misfit(button, caption, bounds.size(), area.size());
}

// A frame's title or a label's line fits when the width the control's size hint asks for, with
// the style's margins around the text, is no more than its own.
QString lineMisfit(QWidget *w, const QString &caption, int wanted)
{
    return misfit(w, caption, QSize(wanted, 0), QSize(w->width(), 0));
}

// A check box draws its caption in the style's contents rectangle, beside the tick and its gap.
// Its size hint asks for four pixels more around the focus frame, which the narrow ally boxes do
// not give even in English, so the caption is measured against where it is drawn.
QString checkBoxMisfit(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int wanted = box->fontMetrics().size(Qt::TextShowMnemonic, box->text()).width();
    return misfit(box, box->text(), QSize(wanted, 0), QSize(contents.width(), 0));
}

// A tribe button draws its caption under its icon within its frame. Its size hint adds the
// style's padding for free-standing tool buttons, more than the fixed buttons have even in
// English, so the caption is measured against the frame, the icon and the gap below it.
QString tribeMisfit(QToolButton *button)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize wanted(text.width() + 2 * frame, button->iconSize().height() + 4 + text.height() + 2 * frame);
    return misfit(button, button->text(), wanted, button->size());
}

// The window as the program shows it: the application's font, which the window sets as it is
// built, reaches every control once the window has been shown.
bool shown(Editor &editor)
{
    editor.window.show();
    return QTest::qWaitForWindowExposed(&editor.window);
}

} // namespace

class TstLayoutLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placesAreTheEnglishOnes_data();
    void placesAreTheEnglishOnes();
    void captionsFit_data();
    void captionsFit();
};

// The window sets the application's font as it is built, and Qt posts the change to the widgets
// that already exist, so the process's first window takes its fixed height from a menu bar still
// in the desktop's default face. One window made first lets every window compared below be built
// alike, in the window's own face.
void TstLayoutLanguages::initTestCase()
{
    Editor first;
    QVERIFY(shown(first));
}

void TstLayoutLanguages::placesAreTheEnglishOnes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
}

// The window keeps its fixed size and every control its place and size, whatever the language.
void TstLayoutLanguages::placesAreTheEnglishOnes()
{
    QFETCH(QString, language);
    QSize englishSize;
    QMap<QString, QRect> english;
    {
        const LanguageTranslators translators(QStringLiteral("en"));
        Editor editor;
        QVERIFY(shown(editor));
        englishSize = editor.window.minimumSize();
        english = placesOf(editor.window);
    }
    const LanguageTranslators translators(Languages::chosen({language}));
    QCOMPARE(translators.language(), language);
    Editor editor;
    QVERIFY(shown(editor));
    QCOMPARE(editor.get<QGroupBox>("Frame4")->title(), QCoreApplication::translate("WindowLayout", "Landscape"));
    QVERIFY(editor.get<QGroupBox>("Frame4")->title() != u"Landscape");
    QCOMPARE(editor.window.minimumSize(), englishSize);
    QCOMPARE(editor.window.maximumSize(), englishSize);

    const QMap<QString, QRect> places = placesOf(editor.window);
    QStringList moved;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (places.value(it.key()) != it.value())
            moved << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(it.key())
                         .arg(places.value(it.key()).x())
                         .arg(places.value(it.key()).y())
                         .arg(places.value(it.key()).width())
                         .arg(places.value(it.key()).height());
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        if (!english.contains(it.key()))
            moved << it.key() + QStringLiteral(" added");
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
}

void TstLayoutLanguages::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every caption of the window fits its control in the language: the frames' titles, the ally
// boxes, the switch buttons in both states, the picker buttons, the tribe buttons and the names
// above the script boxes. The failure names each control whose caption does not.
void TstLayoutLanguages::captionsFit()
{
    QFETCH(QString, language);
    const LanguageTranslators translators(Languages::chosen({language}));
    QCOMPARE(translators.language(), language);
    Editor editor;
    QVERIFY(shown(editor));

    QStringList measured;
    QStringList misfits;
    auto note = [&](QWidget *w, const QString &problem) {
        measured << nameOf(w);
        if (!problem.isEmpty())
            misfits << problem;
    };
    for (QWidget *w : editor.window.centralWidget()->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<CaptionButton *>(w)) {
            const bool god = w->objectName() == u"Command2", fog = w->objectName() == u"Command1";
            if (god || fog)
                for (bool on : {false, true})
                    note(w,
                         buttonMisfit(button, EditorModel::switchCaption(Fields[fieldIndex(god ? "god" : "fog")], on)));
            else
                note(w, buttonMisfit(button, button->text()));
        } else if (auto *tribe = qobject_cast<QToolButton *>(w)) {
            note(w, tribeMisfit(tribe));
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            note(w, checkBoxMisfit(box));
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            note(w, lineMisfit(w, frame->title(), frame->minimumSizeHint().width()));
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !qobject_cast<PictureBox *>(w)) {
            if (!label->text().isEmpty())
                note(w, lineMisfit(w, label->text(), label->sizeHint().width()));
        }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(language + QStringLiteral(": ") + misfits.join(QStringLiteral("; "))));

    // Every captioned control was measured, so that a control the walk passes over cannot pass.
    measured.sort();
    measured.removeDuplicates();
    const QStringList expected = {"BG",       "BR",       "BY",       "Command1", "Command2", "Command4",
                                  "Command5", "Command6", "Command7", "Frame1",   "Frame2",   "Frame3",
                                  "Frame4",   "Frame5",   "Frame6",   "Label2",   "RG",       "RY",
                                  "Tribe0",   "Tribe1",   "Tribe2",   "Tribe3",   "YG"};
    QCOMPARE(measured, expected);
}

QTEST_MAIN(TstLayoutLanguages)
#include "tst_layoutlanguages.moc"
