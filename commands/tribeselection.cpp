// SPDX-License-Identifier: MIT
#include "tribeselection.h"

#include "levelheader.h"
#include "picturestore.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// What buttons 1 to 3 show (TribeImage index, 4 being no picture) and the count caption.
struct TribeSelectionRow
{
    std::array<int, 3> pictures;
    const char *caption;
};

constexpr TribeSelectionRow Selections[] = {
    {{4, 4, 4}, "1"},
    {{1, 4, 4}, "2"},
    {{1, 2, 4}, "3"},
    {{1, 2, 3}, "4"},
};

} // namespace

void selectTribes(int index, const TribeControls &controls, LevelHeader &header, const PictureStore &store)
{
    // Indexes other than 1 to 3 use the first row, with no computer tribe pictured.
    const TribeSelectionRow &row = Selections[(index >= 1 && index <= 3) ? index : 0];
    for (size_t b = 0; b < controls.computerTribes.size(); ++b) {
        QAbstractButton *button = controls.computerTribes[b];
        // A null picture, as index 4 is meant to give, leaves the button with no icon and marked
        // as not taking part.
        const QPixmap bar = store.picture(u"TribeImage", row.pictures[b]);
        button->setIcon(bar.isNull() ? QIcon() : QIcon(bar));
        button->setProperty("picture", row.pictures[b]);
        button->setAccessibleDescription(bar.isNull() ? QStringLiteral("not taking part") : QStringLiteral("taking part"));
    }
    controls.count->setText(QLatin1StringView(row.caption));
    const QString caption = controls.count->text();
    // The stored count is read back from the label's first digit: index 2 shows "3" and writes 3.
    const int count = caption.isEmpty() ? 0 : caption.at(0).unicode() - u'0';
    header.updateByte(TribeCountOffset, LevelHeader::Update::Replace, quint8(count));
}

void showTribes(const TribeControls &controls, LevelHeader &header, const PictureStore &store)
{
    const int c = header.byteAt(TribeCountOffset);
    controls.count->setText(QString::number(c));
    // A loaded count c selects row c - 1, so 4 gives row 3; 0, 1, 5 to 9 and anything above 9 all
    // end in the first row, which rewrites the byte as 1, even though the label was first set to
    // the raw count.
    selectTribes(c <= 9 ? c - 1 : -1, controls, header, store);
}
