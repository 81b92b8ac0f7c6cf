// SPDX-License-Identifier: MIT
#include "prompts.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// On Windows the fixed levels folder is returned without checking that it exists; elsewhere the
// same path under the home folder's .wine tree is used only when it is a directory, otherwise the
// home folder.
QString DialogPrompts::initialFolder(const QString &home)
{
#ifdef Q_OS_WIN
    Q_UNUSED(home);
    return QStringLiteral("c:\\Program Files\\Orvanth\\Tectora\\levels");
#else
    const QString levels = home + QStringLiteral("/.wine/drive_c/Program Files/Orvanth/Tectora/levels");
    return QFileInfo(levels).isDir() ? levels : home;
#endif
}

// Turns "description|pattern" into Qt's "description (pattern)" form, e.g. "Headers|*.hdr" becomes
// "Headers (*.hdr)"; a filter without a bar is returned unchanged.
QString DialogPrompts::nameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    // A description that already shows the pattern in parentheses is kept as it is, so "Headers
    // (*.hdr)|*.hdr" gives "Headers (*.hdr)".
    if (description.contains(u'(' + pattern + u')'))
        return description;
    return description + QStringLiteral(" (") + pattern + u')';
}

std::optional<QString> DialogPrompts::chooseFile(QWidget *parent, const QString &filter)
{
    // The dialog is created once and reused, so its folder stays between calls; only the filter is
    // set each time.
    if (!m_open) {
        m_open = new QFileDialog(parent);
        m_open->setObjectName(QStringLiteral("Open1"));
        m_open->setFileMode(QFileDialog::AnyFile);
        m_open->setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own dialog matches the filter pattern regardless of case, so levl0001.hdr is listed.
        m_open->setOption(QFileDialog::DontUseNativeDialog);
        m_open->setDirectory(initialFolder(QDir::homePath()));
    }
    m_open->setNameFilter(nameFilter(filter));
    const int result = m_open->exec();
    // The dialog is kept for the next Load; its name completion list must not outlive it on screen.
    for (QCompleter *completer : m_open->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    // Cancel or an empty selection yields no value.
    if (result != QDialog::Accepted || m_open->selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file is returned, with native separators.
    return QDir::toNativeSeparators(m_open->selectedFiles().constFirst());
}

void DialogPrompts::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                            const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
