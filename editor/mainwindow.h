// SPDX-License-Identifier: MIT
#pragma once

#include "busywork.h"
#include "headerdocument.h"
#include "picturestore.h"
#include "programend.h"
#include "windowlayout.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Prompts;
class QAction;
class QLabel;

// The level window: a view of the open document. Every control is built from the layout table,
// sends its action to the model and is redrawn from the model's state. Closing it ends the
// program.
class MainWindow : public QMainWindow, private UnsavedWork
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    const HeaderDocument &document() const { return m_document; }
    HeaderDocument &document() { return m_document; }
    const EditorModel &model() const { return m_document.model(); }
    const EditHistory &history() const { return m_document.history(); }
    const LevelHeader &header() const { return model().header(); }
    const PictureStore &pictures() const { return m_pictures; }
    QString currentFile() const { return m_document.path(); }

    // Replaces the file dialog and message boxes, so that tests can answer them.
    void setPrompts(std::unique_ptr<Prompts> prompts);
    // The questions and messages, which other windows of the program ask through too.
    Prompts *prompts() const { return m_prompts.get(); }
    // Where the open pack is, for the dialogs to start in; an empty answer when none is open.
    void setPackFolder(std::function<QString()> packFolder);

    // Where a failed load is reported: in the window, or for a file named on the command line
    // also on standard error, with the system's reason, for the terminal it was typed in.
    enum class LoadFailure { InTheWindow, AlsoOnStandardError };

    // Loads a file named on the command line or dropped on the window, as if it had been chosen
    // in the Load dialog. A missing file is created only with IfMissing::Create.
    void openFile(const QString &path, HeaderFile::IfMissing missing, LoadFailure failure = LoadFailure::InTheWindow);

    // How long Load and Save wait for another program that holds the file's lock.
    void setLockWait(std::chrono::milliseconds limit);
    std::chrono::milliseconds lockLimit() const { return m_lockLimit; }

    // Exit, closing this window and the end of the desktop session, which the program's other
    // windows join to be asked too.
    ProgramEnd &programEnd() { return m_end; }

    // Answers the end of the desktop session: false when the user cancelled it. With leave to ask,
    // unsaved edits are asked about as before closing; without it they are saved when Save would
    // ask nothing, and otherwise left unsaved with a line on standard error.
    bool endSession(bool mayAsk) { return m_end.endSession(mayAsk); }

signals:
    // The user asked to see a folder's headers together: from the menu or by a drop.
    void folderRequested(const QString &folder);

public slots:
    void load();
    // Asks for a folder and requests it.
    void chooseFolder();
    // Writes the record to the current file; false when nothing was written.
    bool save();
    // Ends the program, once unsaved edits are saved or the user lets them go.
    void exit();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString levelFolder() const;
    QString packFolder() const;
    // A control built from a row of the layout table.
    struct View
    {
        const WindowLayout::ControlRow *row;
        int field;
        QWidget *widget;
    };

    void buildControls();
    void buildMenus();
    void bindControls();
    void showFixedPictures();
    void apply(const Changes &changes);
    void draw(const View &view);
    void drawGuest();
    enum class Asking { Allowed, NotAllowed };

    void showMessage(QMessageBox::Icon icon, const QString &text, const QString &details = QString());
    void loadFile(const QString &path, HeaderFile::IfMissing missing, LoadFailure failure = LoadFailure::InTheWindow);
    bool saveFile(Asking asking);
    QString lockDetails(const HeaderFile::Result &result) const;
    HeaderFile::Wait lockWait(std::chrono::milliseconds limit);

    QWidget *workWindow() override { return this; }
    bool busyWithFiles() const override { return m_work.busy(); }
    bool hasUnsavedEdits() const override;
    bool mayLoseEdits() override;
    // Whether another level may replace this one: asked unless the pack keeps this one's edits.
    bool mayShowAnother();
    bool saveWithoutAsking() override { return saveFile(Asking::NotAllowed); }
    QByteArray unsavedPlace() const override;
    bool mayOverwrite(const HeaderDocument::OnDisk &found);
    QString fileName() const;
    void showHelp();
    void showAbout();

    template<typename T>
    T *control(const char *name) const;

    HeaderDocument m_document;
    PictureStore m_pictures;
    std::unique_ptr<Prompts> m_prompts;
    std::function<QString()> m_packFolder;
    std::chrono::milliseconds m_lockLimit;
    ProgramEnd m_end{*this};
    BusyWork m_work; // loads and saves under way, and the busy pointer while they wait
    QAction *m_save = nullptr;
    QPointer<QWidget> m_about;
    std::array<std::vector<View>, FieldCount> m_views;
    QWidget *m_guest = nullptr;
    QLabel *m_tribeCount = nullptr;
};
