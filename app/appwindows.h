// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class MainWindow;
class PackWindow;

// The program's windows, above both: the level window, and the pack window made the first time a
// folder is asked for. It hands a folder from the level window to the pack window and a level from
// the pack window to the level window, so neither window knows the other.
class AppWindows : public QObject
{
    Q_OBJECT

public:
    explicit AppWindows(MainWindow &level, QObject *parent = nullptr);
    ~AppWindows() override;

    MainWindow &levelWindow() const { return m_level; }
    // The pack window, or nothing when no folder was asked for yet.
    PackWindow *packWindow() const { return m_pack.get(); }

    // Shows the folder's headers in the pack window, asking first about its unsaved edits.
    void openFolder(const QString &folder);

private:
    void openLevel(const QString &path);

    MainWindow &m_level;
    std::unique_ptr<PackWindow> m_pack;
};
