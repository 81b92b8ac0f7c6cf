// SPDX-License-Identifier: MIT
#pragma once

#include "editormodel.h"
#include "picturestore.h"
#include "windowlayout.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class Prompts;
class QAction;
class QLabel;

// The editor's one window: a view of the editing model. Every control is built from the layout
// table, sends its action to the model and is redrawn from the model's state.
class Main : public QMainWindow
{
    Q_OBJECT

public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    const EditorModel &model() const { return m_model; }
    const LevelHeader &header() const { return m_model.header(); }
    const PictureStore &pictures() const { return m_pictures; }
    QString currentFile() const { return m_currentFile; }

    // Replaces the file dialog and message boxes, so that tests can answer them.
    void setPrompts(std::unique_ptr<Prompts> prompts);

public slots:
    void load();
    void save();

private:
    // A control built from a row of the layout table.
    struct View
    {
        const WindowLayout::ControlRow *row;
        QWidget *widget;
    };

    void buildControls();
    void buildMenus();
    void bindControls();
    void showFixedPictures();
    void apply(const Changes &changes);
    void draw(const View &view);
    void drawGuest();
    void showMessage(QMessageBox::Icon icon, const QString &text);
    void showHelp();
    void showAbout();

    template<typename T>
    T *control(const char *name) const;

    EditorModel m_model;
    PictureStore m_pictures;
    std::unique_ptr<Prompts> m_prompts;
    QString m_currentFile;
    QAction *m_save = nullptr;
    QPointer<QWidget> m_about;
    std::array<std::vector<View>, FieldCount> m_views;
    QWidget *m_guest = nullptr;
    QLabel *m_tribeCount = nullptr;
};
