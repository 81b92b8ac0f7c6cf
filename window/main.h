// SPDX-License-Identifier: MIT
#pragma once

#include "levelheader.h"
#include "picturestore.h"

#include "tribeselection.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <memory>

class Prompts;
class QAction;

// The editor's one window: every control of the level header, the menus, and the picture store.
class Main : public QMainWindow
{
    Q_OBJECT

public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    LevelHeader &header() { return m_header; }
    const PictureStore &pictures() const { return m_pictures; }
    QString currentFile() const { return m_currentFile; }

    // Replaces the file dialog and message boxes, so that tests can answer them.
    void setPrompts(std::unique_ptr<Prompts> prompts);

public slots:
    void load();
    void save();

private:
    void buildControls();
    void buildMenus();
    void wireCommands();
    void showStartPictures();
    void showHeader();
    void showMessage(QMessageBox::Icon icon, const QString &text);
    TribeControls tribeControls() const;
    void showHelp();
    void showAbout();

    template<typename T>
    T *control(const char *name) const;

    LevelHeader m_header;
    PictureStore m_pictures;
    std::unique_ptr<Prompts> m_prompts;
    QString m_currentFile;
    QAction *m_save = nullptr;
    QPointer<QWidget> m_about;
};
