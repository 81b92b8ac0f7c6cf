// SPDX-License-Identifier: MIT
#include "aboutbox.h"

#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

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

AboutBox::AboutBox(const QPixmap &icon, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tectora Glimmerdeck"));
    setModal(false);
    setFixedSize(Twips::toPixels(6600), Twips::toPixels(2250));

    // The boxes below have fixed pixel sizes laid out for an 8-point dialog font; the desktop's
    // larger default would spill the description and the bottom line out of them.
    QFont boxFont = font();
    boxFont.setPointSizeF(8.25);
    setFont(boxFont);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(Twips::toPixels(5160, 1800, 1260, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setGeometry(Twips::toPixels(240, 120, 540, 540));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(icon);
    picture->setFocusPolicy(Qt::TabFocus);

    blackText(addLabel(this, "lblTitle", tr("Tectora Glimmerdeck"), Twips::toPixels(1050, 120, 3885, 480)));
    addLabel(this, "lblVersion", tr("Version %1").arg(QStringLiteral(GLIMMERDECK_VERSION)),
             Twips::toPixels(1050, 660, 3885, 225));
    QLabel *description =
        blackText(addLabel(this, "lblDescription",
                           tr("Edits Tectora Level Header files to play games with different combinations of "
                              "spells, huts, allies, available tribes, tree styles and landscapes."),
                           Twips::toPixels(1080, 1080, 5355, 570)));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(Twips::toPixels(120), Twips::toPixels(1680) - 1, Twips::toPixels(6480 - 120), 2);

    blackText(addLabel(this, "lblDisclaimer", tr("MIT License, no warranty."), Twips::toPixels(120, 1800, 2535, 345)));
    addLabel(this, "Label1", tr("Contact: see the help file"), Twips::toPixels(2640, 1800, 2415, 375));

    QWidget::setTabOrder(ok, picture);
    ok->setFocus();
    // Not moved here: a dialog without a parent is centred on the screen when first shown,
    // with its window frame taken into account.
}
