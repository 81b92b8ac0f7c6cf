// SPDX-License-Identifier: MIT
#include "frmabout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, QRect where)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(where);
    return label;
}

// Black on any desktop colour scheme, as the box's title, description and notice are drawn.
QLabel *blackText(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

FrmAbout::FrmAbout(const QPixmap &icon, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tectora Glimmerdeck"));
    setModal(false);
    setFixedSize(6600 / 15, 2250 / 15);

    // The boxes below have fixed pixel sizes laid out for an 8-point dialog font; the desktop's
    // larger default would spill the description and the bottom line out of them.
    QFont boxFont = font();
    boxFont.setPointSizeF(8.25);
    setFont(boxFont);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips(5160, 1800, 1260, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setGeometry(twips(240, 120, 540, 540));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(icon);
    picture->setFocusPolicy(Qt::TabFocus);

    blackText(addLabel(this, "lblTitle", QStringLiteral("Tectora Glimmerdeck"), twips(1050, 120, 3885, 480)));
    addLabel(this, "lblVersion", QStringLiteral("Version 1.3"), twips(1050, 660, 3885, 225));
    QLabel *description = blackText(
        addLabel(this, "lblDescription",
                 QStringLiteral("Edits Tectora Level Header files to play games with different combinations of "
                                "spells, huts, allies, available tribes, tree styles and landscapes."),
                 twips(1080, 1080, 5355, 570)));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(120 / 15, 1680 / 15 - 1, (6480 - 120) / 15, 2);

    blackText(
        addLabel(this, "lblDisclaimer", QStringLiteral("Free software, no warranty."), twips(120, 1800, 2535, 345)));
    addLabel(this, "Label1", QStringLiteral("Contact: see the help file"), twips(2640, 1800, 2415, 375));

    QWidget::setTabOrder(ok, picture);
    ok->setFocus();
    // Not moved here: a dialog without a parent is centred on the screen when first shown,
    // with its window frame taken into account.
}
