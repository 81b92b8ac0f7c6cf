// SPDX-License-Identifier: MIT
// The pack window's tables of settings: Apply Table reads one as glimmerdeck-hdr apply does, and
// Export Table writes what the table shows as glimmerdeck-hdr show --csv writes the files.
#include "packwindow.h"

#include "filename.h"
#include "packproxy.h"
#include "prompts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSaveFile>
#include <QStatusBar>

void PackWindow::addTableActions(QMenu *file)
{
    file->addSeparator();
    QAction *apply = file->addAction(tr("Apply &Table…"), this, &PackWindow::applyTable);
    apply->setObjectName(QStringLiteral("PackApplyTable"));
    apply->setToolTip(tr("Sets the levels a CSV or JSON table names to its values, as glimmerdeck-hdr apply does"));
    QAction *exportItem = file->addAction(tr("&Export Table…"), this, &PackWindow::exportTable);
    exportItem->setObjectName(QStringLiteral("PackExportTable"));
    exportItem->setToolTip(tr("Writes the table as glimmerdeck-hdr show --csv writes it, unsaved edits included"));
}

// The table's names are taken from the pack's folder wherever the table lies; its changes are one
// step, shown at once and written by Save All.
void PackWindow::applyTable()
{
    if (m_work.busy() || m_model.folder().isEmpty())
        return;
    const std::optional<QString> chosen =
        prompts().chooseFile(this, tr("Tables (CSV or JSON)|*.csv *.json"), QDir::toNativeSeparators(m_model.folder()));
    if (!chosen)
        return;
    QString error;
    bool applied = false;
    {
        const BusyWork::Guard busy(m_work);
        applied = m_model.applyTable(*chosen, &error, shownRows());
    }
    if (applied)
        return;
    if (!error.isEmpty())
        refuse(error + u' ' + tr("Nothing was applied."));
    else
        statusBar()->showMessage(tr("The table changes nothing in this pack"), 5000);
}

// Rows go in the order the table shows them, each named as from the pack's folder, so that apply
// finds the files when the table is kept there. The file is written whole or not at all.
void PackWindow::exportTable()
{
    if (m_work.busy() || m_model.folder().isEmpty())
        return;
    const std::optional<QString> chosen = prompts().chooseSaveFile(
        this, tr("CSV table|*.csv"), QDir::toNativeSeparators(m_model.folder()), QStringLiteral("levels.csv"),
        tr("The table holds the settings as the pack shows them, unsaved edits included. "
           "Kept in the pack's folder, glimmerdeck-hdr apply and Apply Table find its "
           "levels."));
    if (!chosen)
        return;
    QList<int> rows;
    rows.reserve(m_proxy->rowCount());
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        rows.append(toSource(m_proxy->index(r, PackModel::NameColumn)).row());
    int leftOut = 0;
    const QByteArray csv = m_model.csvTable(rows, &leftOut);
    QSaveFile file(*chosen);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        refuse(tr("The table could not be written to %1: %2").arg(FileName::readable(*chosen), file.errorString()));
        return;
    }
    const QString where = FileName::readable(QDir::toNativeSeparators(*chosen));
    const int written = int(rows.size()) - leftOut;
    QString said = tr("%n level(s) written to %1", nullptr, written).arg(where);
    if (leftOut > 0)
        said +=
            QStringLiteral("; ") + tr("%n row(s) left out, links or files that could not be read", nullptr, leftOut);
    statusBar()->showMessage(said, 10000);
}
