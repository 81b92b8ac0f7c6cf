// SPDX-License-Identifier: MIT
#include "frmabout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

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

} // namespace

FrmAbout::FrmAbout(const QPixmap &icon, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tectora Glimmerdeck"));
    setModal(false);
    setFixedSize(6600 / 15, 2250 / 15);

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

    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    addLabel(this, "lblTitle", QStringLiteral("Tectora Glimmerdeck"), twips(1050, 120, 3885, 480))->setFont(titleFont);
    addLabel(this, "lblVersion", QStringLiteral("Version 1.3"), twips(1050, 660, 3885, 225));
    addLabel(this, "lblDescription",
             QStringLiteral("Edits Tectora Level Header files to play games with different combinations of spells, "
                            "huts, allies, available tribes, tree styles and landscapes."),
             twips(1080, 1080, 5355, 570))
        ->setWordWrap(true);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(120 / 15, 1680 / 15 - 1, (6480 - 120) / 15, 2);

    addLabel(this, "lblDisclaimer", QStringLiteral("Free software, no warranty."), twips(120, 1800, 2535, 345));
    addLabel(this, "Label1", QStringLiteral("Bugs: see the project's issues page."), twips(2640, 1800, 2415, 375));

    QWidget::setTabOrder(ok, picture);
    ok->setFocus();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
