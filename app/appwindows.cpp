// SPDX-License-Identifier: MIT
#include "appwindows.h"

#include "filename.h"
#include "headerfile.h"
#include "mainwindow.h"
#include "packwindow.h"

AppWindows::AppWindows(MainWindow &level, QObject *parent)
    : QObject(parent)
    , m_level(level)
{
    connect(&m_level, &MainWindow::folderRequested, this, &AppWindows::openFolder);
    m_level.setPackFolder([this] { return m_pack ? m_pack->model().folder() : QString(); });
}

AppWindows::~AppWindows() = default;

// The pack window asks through the level window's prompts and waits as long for a locked file, and
// Exit, closing the level window and the end of the session ask about its edits too. The level the
// level window shows is one document with its row of the pack.
void AppWindows::openFolder(const QString &folder)
{
    if (!m_pack) {
        m_pack = std::make_unique<PackWindow>();
        m_pack->setPrompts(m_level.prompts());
        m_pack->setLevelFile([this] { return m_level.currentFile(); });
        m_pack->setLockWait(m_level.lockLimit());
        m_level.programEnd().join(*m_pack);
        m_pack->model().share(&m_level.document());
        connect(m_pack.get(), &PackWindow::openLevel, this, &AppWindows::openLevel);
    }
    m_pack->openFolder(folder);
}

// A level opens in the level window as Load would, asking first about that window's unsaved edits
// unless the pack keeps them; the level it already shows is only raised.
void AppWindows::openLevel(const QString &path)
{
    if (FileName::absolute(path) != m_level.currentFile())
        m_level.openFile(path, HeaderFile::IfMissing::Fail);
    m_level.show();
    m_level.raise();
    m_level.activateWindow();
}
