// SPDX-License-Identifier: MIT
#include "helpwindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Glimmerdeck Help"));
    setModal(false);

    auto *view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("HelpText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The text lines up its headings and lists in columns, as a text editor shows it.
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(text);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    // Room for the text's lines, which are under 80 columns, and about 40 of them.
    const QFontMetrics metrics(view->font());
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    resize(metrics.horizontalAdvance(QString(80, u'0')) + scrollBar + 2 * view->frameWidth()
               + int(view->document()->documentMargin() * 2),
           metrics.lineSpacing() * 40);
    view->setFocus();
}
