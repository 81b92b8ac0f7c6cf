// SPDX-License-Identifier: MIT
#include "prompts.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <map>

namespace {

// The room a window manager's frame takes beside the title: the window's icon and its buttons.
constexpr int TitleFrameRoom = 150;

// A window manager draws a box's title in bold beside its icon and buttons, and cuts a title that
// does not fit ("Tec…ck"); a row of empty space across the box's grid keeps the box wide enough.
// Titles are seldom drawn below 10 points, whatever the desktop names as their font.
void fitTitle(QMessageBox &box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 10.0));
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleFrameRoom;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

QString DialogPrompts::initialFolder(const QString &home)
{
    const QString levels = home + QStringLiteral("/.wine/drive_c/Program Files/Orvanth/Tectora/levels");
    return QFileInfo(levels).isDir() ? levels : home;
}

QString DialogPrompts::nameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    if (description.contains(u'(' + pattern + u')'))
        return description;
    return description + QStringLiteral(" (") + pattern + u')';
}

void DialogPrompts::keepNoDialogSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

std::optional<QString> DialogPrompts::chooseFile(QWidget *parent, const QString &filter, const QString &folder)
{
    if (!m_open) {
        keepNoDialogSettings();
        m_open = new QFileDialog(parent);
        m_open->setObjectName(QStringLiteral("Open1"));
        m_open->setFileMode(QFileDialog::AnyFile);
        m_open->setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own dialog matches the filter pattern regardless of case, so levl0001.hdr is listed.
        m_open->setOption(QFileDialog::DontUseNativeDialog);
        m_open->setDirectory(initialFolder(QDir::homePath()));
        // Typing a whole path selects the folders on the way in the dialog's list as well, and
        // Qt does not always drop them again; a folder left selected that the list does not show
        // wins over the typed name, greys out Open and turns Enter and a double-click into a
        // move to that folder instead of a load. Such folders leave the selection at once.
        auto *list = m_open->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        auto *files = m_open->findChild<QFileSystemModel *>();
        if (list && files) {
            QItemSelectionModel *selection = list->selectionModel();
            QObject::connect(selection, &QItemSelectionModel::selectionChanged, m_open, [list, files, selection] {
                QModelIndexList unseenFolders;
                for (const QModelIndex &index : selection->selectedIndexes())
                    if (index.parent() != list->rootIndex() && files->isDir(index))
                        unseenFolders.append(index);
                for (const QModelIndex &index : std::as_const(unseenFolders))
                    selection->select(index, QItemSelectionModel::Deselect);
            });
        }
    }
    m_open->setNameFilter(nameFilter(filter));
    if (!m_startAt.isEmpty()) {
        m_open->setDirectory(QFileInfo(m_startAt).absolutePath());
        m_open->selectFile(QFileInfo(m_startAt).fileName());
        m_startAt.clear();
    } else if (!folder.isEmpty()) {
        m_open->setDirectory(folder);
    }
    const int result = m_open->exec();
    // The dialog is kept for the next Load; its name completion list must not outlive it on screen.
    for (QCompleter *completer : m_open->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    // Showing the dialog hands its name field a focus-in of the dialog's own making that no
    // focus-out matches, and every focus-in links the name completion to the field again; the
    // matching focus-out keeps those links from piling up with every Load.
    if (auto *name = m_open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(name, &focusOut);
    }
    if (result != QDialog::Accepted || m_open->selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(m_open->selectedFiles().constFirst());
}

void DialogPrompts::startAt(const QString &file)
{
    m_startAt = file;
}

// A dialog of its own each time, so that the open dialog keeps its folder and filter for Load.
std::optional<QString> DialogPrompts::chooseSaveFile(QWidget *parent, const QString &filter, const QString &folder,
                                                     const QString &suggestedName, const QString &note)
{
    keepNoDialogSettings();
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveAs1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(nameFilter(filter));
    // A name typed without an extension takes the filter's, as "levels" becomes levels.csv.
    const QString pattern = filter.mid(filter.indexOf(u'|') + 1).section(u' ', 0, 0);
    if (pattern.startsWith(QStringLiteral("*.")) && pattern.indexOf(u'*', 1) < 0)
        dialog.setDefaultSuffix(pattern.mid(2));
    dialog.setDirectory(folder.isEmpty() ? initialFolder(QDir::homePath()) : folder);
    dialog.selectFile(suggestedName);
    if (!note.isEmpty()) {
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            auto *line = new QLabel(note, &dialog);
            line->setObjectName(QStringLiteral("SaveAsNote"));
            line->setWordWrap(true);
            grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> DialogPrompts::chooseFolder(QWidget *parent, const QString &folder)
{
    keepNoDialogSettings();
    const QString start = !folder.isEmpty() ? folder
                          : m_open          ? m_open->directory().absolutePath()
                                            : initialFolder(QDir::homePath());
    const QString chosen =
        QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("Prompts", "Open Folder"), start,
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen);
}

std::optional<QString> DialogPrompts::askText(QWidget *parent, const QString &title, const QString &label,
                                              const QString &initial)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

void DialogPrompts::message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QString &details)
{
    QMessageBox box(icon, title, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details, QMessageBox::Ok,
                    parent);
    // The text holds file paths, shown as typed even where they look like markup.
    box.setTextFormat(Qt::PlainText);
    fitTitle(box);
    box.exec();
}

Prompts::Answer DialogPrompts::ask(QWidget *parent, const QString &title, const QString &question,
                                   const QString &details, const QList<Answer> &answers, Answer preferred)
{
    const QString text = details.isEmpty() ? question : question + QStringLiteral("\n\n") + details;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("Question"));
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton *, Answer> buttons;
    QPushButton *preferredButton = nullptr;
    for (const Answer answer : answers) {
        QAbstractButton *button = nullptr;
        switch (answer) {
        case Answer::Save:
            button = box.addButton(QMessageBox::Save);
            break;
        case Answer::SaveAll:
            button = box.addButton(QMessageBox::SaveAll);
            break;
        case Answer::Discard:
            button = box.addButton(QMessageBox::Discard);
            break;
        case Answer::Overwrite:
            button = box.addButton(QCoreApplication::translate("Prompts", "Overwrite"), QMessageBox::AcceptRole);
            break;
        case Answer::Skip:
            button = box.addButton(QCoreApplication::translate("Prompts", "Skip"), QMessageBox::ActionRole);
            break;
        case Answer::Cancel:
            button = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(button);
            break;
        }
        buttons[button] = answer;
        if (answer == preferred)
            preferredButton = static_cast<QPushButton *>(button);
    }
    box.setDefaultButton(preferredButton ? preferredButton : static_cast<QPushButton *>(box.buttons().constFirst()));
    fitTitle(box);
    box.exec();
    const auto chosen = buttons.find(box.clickedButton());
    return chosen == buttons.end() ? Answer::Cancel : chosen->second;
}
