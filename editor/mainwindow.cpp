// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "aboutbox.h"
#include "captionbutton.h"
#include "conversation.h"
#include "filename.h"
#include "headerfile.h"
#include "help.h"
#include "maskedentry.h"
#include "picturebox.h"
#include "prompts.h"
#include "windowfonts.h"
#include "windowstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

using Conversation::standardKeys;
using WindowLayout::ControlRow;
using WindowLayout::Role;

constexpr const char *Title = QT_TRANSLATE_NOOP("MainWindow", "Tectora Glimmerdeck");

// Where the argument of a control's action comes from: none, the step a picker button makes, the
// tribe button's index, or the control's signal (the tick an alliance box now has, the number a
// script box's digits read as).
enum class Argument { None, Next, Previous, Index, Signal };

// The action each role of control sends when the user works it.
struct Binding
{
    Role role;
    EditAction::Kind kind;
    Argument argument;
};

constexpr Binding Bindings[] = {
    {Role::Icon, EditAction::Kind::Toggle, Argument::None},
    {Role::Switch, EditAction::Kind::Toggle, Argument::None},
    {Role::Next, EditAction::Kind::Step, Argument::Next},
    {Role::Previous, EditAction::Kind::Step, Argument::Previous},
    {Role::Tribe, EditAction::Kind::SelectTribes, Argument::Index},
    {Role::Tick, EditAction::Kind::SetTicked, Argument::Signal},
    {Role::Digits, EditAction::Kind::SetScript, Argument::Signal},
};

// One card of the guest viewer: its picture and its tooltip.
struct GuestCard
{
    const char *picture;
    const char *tooltip;
};

constexpr GuestCard GuestCards[EditorState::GuestSteps] = {
    {"Nothing2", QT_TRANSLATE_NOOP("MainWindow", "Guest Spells (Cannot be saved)")},
    {"Bloodlust", QT_TRANSLATE_NOOP("MainWindow", "Bloodlust (Cannot be saved)")},
    {"Teleport", QT_TRANSLATE_NOOP("MainWindow", "Teleport (Cannot be saved)")},
    {"Armageddon", QT_TRANSLATE_NOOP("MainWindow", "Armageddon (Cannot be saved)")},
};

// A caption, tooltip or name of the layout table in the application's language; empty stays empty.
QString layoutText(const char *text)
{
    return text && *text ? QCoreApplication::translate("WindowLayout", text) : QString();
}

// The picture an unavailable spell or hut shows.
QLatin1StringView placeholderOf(FieldKind kind)
{
    return QLatin1StringView(kind == FieldKind::Hut ? "Nothing3" : "Nothing2");
}

// The preview box's picture of an array entry, stretched to the box, named for tests and readers.
void showPreview(PictureBox &box, const char *entry, int index, const PictureStore &store)
{
    const QLatin1StringView name(entry);
    box.setPicture(store.picture(name, index, box.contentsRect().size(), box.devicePixelRatioF()),
                   name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
}

Changes everything()
{
    Changes all;
    all.fields.set();
    all.guest = true;
    return all;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::make_unique<DialogPrompts>())
    , m_lockLimit(HeaderFile::Wait().limit)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tr("Glimmerdeck"));
    setWindowIcon(m_pictures.picture(u"Globe"));
    new Conversation::DropTarget(
        this, [this](const QString &folder) { emit folderRequested(folder); },
        [this](const QString &file) { openFile(file, HeaderFile::IfMissing::Fail); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The program's dialogs, message boxes and tooltips speak in the window's face, and the
    // desktop's default face is never loaded alongside it.
    QApplication::setFont(WindowFonts::body());
    buildControls();
    buildMenus();
    bindControls();
    showFixedPictures();
    apply(everything());

    setFixedSize(Twips::toPixels(WindowLayout::ClientWidth),
                 Twips::toPixels(WindowLayout::ClientHeight) + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    control<QWidget>("BR")->setFocus();
    m_document.setWait(lockWait(HeaderFile::Wait().limit));
}

MainWindow::~MainWindow() = default;

void MainWindow::setPrompts(std::unique_ptr<Prompts> prompts)
{
    m_prompts = std::move(prompts);
}

template<typename T>
T *MainWindow::control(const char *name) const
{
    return findChild<T *>(QLatin1StringView(name));
}

void MainWindow::buildControls()
{
    using WindowLayout::Kind;
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips::toPixels(WindowLayout::ClientWidth), Twips::toPixels(WindowLayout::ClientHeight));
    setCentralWidget(client);

    // The window's own style for check boxes (a tighter gap after the tick keeps the narrow ally
    // boxes' captions whole) and for frames (drawn at a fraction of the cost).
    auto *style = new WindowStyle;
    style->setParent(this);
    std::map<std::string, QWidget *> frames;
    std::vector<std::pair<int, QWidget *>> focusOrder;
    int tribeIndex = 0;
    for (const ControlRow &row : WindowLayout::Controls) {
        QWidget *parent = row.parent ? frames.at(row.parent) : client;
        const int f = row.field ? fieldIndex(row.field) : -1;
        const Field *field = f >= 0 ? &Fields[f] : nullptr;
        QString caption = layoutText(row.caption);
        if (row.role == Role::Tick)
            caption = field->displayName();
        QWidget *w = nullptr;
        switch (row.kind) {
        case Kind::Picture:
            w = new PictureBox(parent);
            break;
        case Kind::Frame:
            w = new QGroupBox(caption, parent);
            w->setStyle(style);
            frames[row.name] = w;
            break;
        case Kind::Button:
            w = new CaptionButton(caption, parent);
            break;
        case Kind::CheckBox:
            w = new QCheckBox(caption, parent);
            w->setStyle(style);
            break;
        case Kind::Label: {
            auto *label = new QLabel(caption, parent);
            label->setAlignment(row.caption && *row.caption ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            w = label;
            break;
        }
        case Kind::TribeButton: {
            auto *button = new QToolButton(parent);
            button->setText(caption);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setIconSize(QSize(24, 13));
            button->setFocusPolicy(Qt::StrongFocus);
            button->setProperty("index", tribeIndex++);
            w = button;
            break;
        }
        case Kind::Entry: {
            auto *entry = new MaskedEntry(parent);
            if (field)
                entry->setMaximum(field->high);
            w = entry;
            break;
        }
        }
        w->setObjectName(QLatin1StringView(row.name));
        if (auto *frame = qobject_cast<QFrame *>(w); frame && row.bordered)
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        w->setGeometry(Twips::toPixels(row.left, row.top, row.width, row.height));
        if (row.tooltip)
            w->setToolTip(layoutText(row.tooltip));
        else if (row.role == Role::Icon)
            w->setToolTip(field->displayName());
        if (row.accessibleName)
            w->setAccessibleName(layoutText(row.accessibleName));
        if (row.titleFontPoints > 0)
            w->setFont(WindowFonts::title(row.titleFontPoints));
        if (row.tab >= 0)
            focusOrder.emplace_back(row.tab, w);
        else if (row.kind != Kind::Entry)
            w->setFocusPolicy(Qt::NoFocus);
        if (field)
            m_views[size_t(f)].push_back({&row, f, w});
        else if (row.role == Role::Guest)
            m_guest = w;
    }

    control<PictureBox>("Image50")->lower();

    m_tribeCount = new QLabel(this);
    m_tribeCount->setObjectName(QStringLiteral("Tribes"));
    m_tribeCount->setAlignment(Qt::AlignCenter);
    m_tribeCount->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tribeCount->setFont(WindowFonts::title(12));
    m_tribeCount->hide();

    std::sort(focusOrder.begin(), focusOrder.end(), [](auto &a, auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

void MainWindow::buildMenus()
{
    auto *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    m_save = file->addAction(tr("&Save"), this, &MainWindow::save);
    m_save->setObjectName(QStringLiteral("Save1"));
    m_save->setShortcuts(standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    m_save->setEnabled(false);
    QAction *loadItem = file->addAction(tr("&Load"), this, &MainWindow::load);
    loadItem->setObjectName(QStringLiteral("Load1"));
    loadItem->setShortcuts(standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    QAction *folderItem = file->addAction(tr("Open &Folder…"), this, &MainWindow::chooseFolder);
    folderItem->setObjectName(QStringLiteral("OpenFolder1"));
    folderItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->addSeparator()->setObjectName(QStringLiteral("Line"));
    QAction *exitItem = file->addAction(tr("E&xit"), this, &MainWindow::exit);
    exitItem->setObjectName(QStringLiteral("Exit1"));
    exitItem->setShortcuts(standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));

    auto *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    QAction *undo = m_document.history().stack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_document.history().stack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    connect(&m_document, &HeaderDocument::changed, this, &MainWindow::apply);
    connect(&m_document, &HeaderDocument::unsavedEditsChanged, this, &QWidget::setWindowModified);

    auto *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction *helpItem = help->addAction(tr("&Help"), this, &MainWindow::showHelp);
    helpItem->setObjectName(QStringLiteral("Help2"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    helpItem->setShortcutContext(Qt::WindowShortcut);
    help->addAction(tr("&About"), this, &MainWindow::showAbout)->setObjectName(QStringLiteral("About1"));
}

// Sends each control's user action to the document as a value; the document announces what it
// changed, and that is redrawn. Controls announce user edits only, never a redraw.
void MainWindow::bindControls()
{
    for (int f = 0; f < FieldCount; ++f) {
        for (const View &view : m_views[size_t(f)]) {
            const auto binding = std::ranges::find(Bindings, view.row->role, &Binding::role);
            if (binding == std::end(Bindings))
                continue;
            QWidget *w = view.widget;
            const int fixed = binding->argument == Argument::Index      ? w->property("index").toInt()
                              : binding->argument == Argument::Previous ? 1
                                                                        : 0;
            const EditAction action{binding->kind, f, fixed};
            if (auto *box = qobject_cast<PictureBox *>(w)) {
                box->setPress(PictureBox::Press::Toggles);
                connect(box, &PictureBox::clicked, this, [this, action] { m_document.perform(action); });
            } else if (auto *entry = qobject_cast<MaskedEntry *>(w)) {
                connect(entry, &MaskedEntry::valueEdited, this, [this, action](int typed) {
                    m_document.perform({action.kind, action.field, typed});
                });
                connect(entry, &QLineEdit::editingFinished, &m_document.history(), &EditHistory::closeTyping);
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                const bool fromSignal = binding->argument == Argument::Signal;
                connect(button, &QAbstractButton::clicked, this, [this, action, fromSignal](bool checked) {
                    m_document.perform({action.kind, action.field, fromSignal ? int(checked) : action.argument});
                });
            }
        }
    }
    static_cast<PictureBox *>(m_guest)->setPress(PictureBox::Press::Steps);
    connect(static_cast<PictureBox *>(m_guest), &PictureBox::clicked, &m_document, &HeaderDocument::cycleGuest);
}

// The pictures that no field changes: the banner and the two figures.
void MainWindow::showFixedPictures()
{
    auto *banner = control<PictureBox>("Image50");
    banner->setPicture(m_pictures.picture(u"Banner", -1, banner->contentsRect().size(), banner->devicePixelRatioF()),
                       QStringLiteral("Banner"));
    control<PictureBox>("Image51")->setPicture(m_pictures.picture(u"SmallFigure"), QStringLiteral("SmallFigure"));
    control<PictureBox>("Image54")->setPicture(m_pictures.picture(u"LargeFigure"), QStringLiteral("LargeFigure"));
}

void MainWindow::apply(const Changes &changes)
{
    for (int f = 0; f < FieldCount; ++f) {
        if (!changes.has(f))
            continue;
        for (const View &view : m_views[size_t(f)])
            draw(view);
        if (Fields[f].kind == FieldKind::Tribes)
            m_tribeCount->setText(QString::number(model().shown(f)));
    }
    if (changes.guest)
        drawGuest();
}

// Shows a control's field as the model holds it.
void MainWindow::draw(const View &view)
{
    const ControlRow &row = *view.row;
    const int f = view.field;
    const Field &field = Fields[f];
    const int shown = model().shown(f);
    switch (row.role) {
    case Role::Icon: {
        auto *icon = static_cast<PictureBox *>(view.widget);
        const QLatin1StringView entry = shown ? QLatin1StringView(row.picture) : placeholderOf(field.kind);
        icon->setPicture(m_pictures.picture(entry), entry);
        icon->setTag(shown ? QStringLiteral("2") : QStringLiteral("1"));
        icon->setChecked(shown != 0);
        icon->setAccessibleDescription(shown ? tr("available") : tr("not available"));
        break;
    }
    case Role::Switch:
        static_cast<QAbstractButton *>(view.widget)->setText(EditorModel::switchCaption(field, shown != 0));
        break;
    case Role::Preview: {
        const int value = shown == EditorState::NotShown ? 0 : shown;
        const bool landscape = field.kind == FieldKind::Landscape;
        auto *box = static_cast<PictureBox *>(view.widget);
        showPreview(*box, row.picture, landscape ? Rules::landscapePreview(value) : Rules::treePreview(value),
                    m_pictures);
        box->setAccessibleDescription((landscape ? tr("Scheme %1") : tr("Style %1")).arg(value));
        break;
    }
    case Role::Number: {
        QString text;
        if (shown != EditorState::NotShown)
            text = field.kind == FieldKind::Landscape ? Rules::landscapeLabel(shown) : QString::number(shown);
        auto *label = static_cast<QLabel *>(view.widget);
        label->setText(text);
        // The label's name for screen readers would otherwise hide the character it shows.
        const QString name = layoutText(row.accessibleName);
        label->setAccessibleName(text.isEmpty() ? name : tr("%1: %2").arg(name, text));
        break;
    }
    case Role::Tribe: {
        auto *button = static_cast<QAbstractButton *>(view.widget);
        const int index = button->property("index").toInt();
        const bool takesPart = index < shown;
        const QPixmap bar = takesPart ? m_pictures.picture(QLatin1StringView(row.picture), index) : QPixmap();
        button->setIcon(bar.isNull() ? QIcon() : QIcon(bar));
        button->setAccessibleDescription(takesPart ? tr("taking part") : tr("not taking part"));
        break;
    }
    case Role::Tick:
        static_cast<QCheckBox *>(view.widget)->setChecked(shown != 0);
        break;
    case Role::Digits:
        static_cast<MaskedEntry *>(view.widget)->setValue(shown);
        break;
    case Role::Next:
    case Role::Previous:
    case Role::Guest:
    case Role::None:
        break;
    }
}

void MainWindow::drawGuest()
{
    const GuestCard &card = GuestCards[model().guestStep()];
    auto *guest = static_cast<PictureBox *>(m_guest);
    guest->setPicture(m_pictures.picture(QLatin1StringView(card.picture)), QLatin1StringView(card.picture));
    guest->setToolTip(tr(card.tooltip));
    guest->setAccessibleDescription(tr("Shown only; guest spells are not saved"));
}

// A cancelled dialog reads the current file again. The current file changes only once a load
// has succeeded, so that Save never writes the shown record into a file that failed to load.
void MainWindow::load()
{
    if (m_work.busy() || !mayShowAnother())
        return;
    const QString level = levelFolder();
    loadFile(m_prompts
                 ->chooseFile(this, tr("Tectora hdr Files (LEVL*.HDR)") + QStringLiteral("|LEVL*.HDR"),
                              level.isEmpty() ? packFolder() : level)
                 .value_or(m_document.path()),
             HeaderFile::IfMissing::Create);
}

void MainWindow::setPackFolder(std::function<QString()> packFolder)
{
    m_packFolder = std::move(packFolder);
}

// The folder of the level shown; empty when none is.
QString MainWindow::levelFolder() const
{
    return m_document.path().isEmpty() ? QString() : QFileInfo(m_document.path()).absolutePath();
}

QString MainWindow::packFolder() const
{
    return m_packFolder ? m_packFolder() : QString();
}

void MainWindow::openFile(const QString &path, HeaderFile::IfMissing missing, LoadFailure failure)
{
    if (m_work.busy() || !mayShowAnother())
        return;
    const QString full = FileName::absolute(path);
    loadFile(full, missing, failure);
    if (m_document.path() == full)
        m_prompts->startAt(full);
}

void MainWindow::setLockWait(std::chrono::milliseconds limit)
{
    m_lockLimit = limit;
    m_document.setWait(lockWait(limit));
}

void MainWindow::chooseFolder()
{
    const QString pack = packFolder();
    if (const std::optional<QString> folder = m_prompts->chooseFolder(this, pack.isEmpty() ? levelFolder() : pack))
        emit folderRequested(*folder);
}

// While another program holds the file's lock, the window goes on drawing itself and running its
// timers under a busy pointer; what the user types or clicks meanwhile waits until the call ends.
HeaderFile::Wait MainWindow::lockWait(std::chrono::milliseconds limit)
{
    return {limit, m_work.whileWaiting()};
}

// The title is the file's name; it is marked unsaved only when the pack held unsaved edits of the
// level, which come with it.
void MainWindow::loadFile(const QString &path, HeaderFile::IfMissing missing, LoadFailure failure)
{
    HeaderFile::Result read;
    {
        const BusyWork::Guard busy(m_work);
        read = m_document.load(path, missing);
    }
    if (!read) {
        if (failure == LoadFailure::AlsoOnStandardError)
            std::fprintf(stderr, "glimmerdeck: %s: %s\n", FileName::readable(path).toUtf8().constData(),
                         read.reason().toUtf8().constData());
        showMessage(QMessageBox::Warning, tr("Error loading %1").arg(path), lockDetails(read));
        return;
    }
    setWindowTitle(Conversation::literalTitle(FileName::readable(QFileInfo(path).fileName())) + QStringLiteral("[*]"));
    setWindowModified(m_document.hasUnsavedEdits());
    m_save->setEnabled(true);
}

bool MainWindow::save()
{
    return !m_work.busy() && saveFile(Asking::Allowed);
}

// Saves the document, asking whether to write over another program's change to the file; without
// leave to ask nothing is written then. True when the file was written.
bool MainWindow::saveFile(Asking asking)
{
    using Attempt = HeaderDocument::SaveAttempt;
    bool saved = false;
    Conversation::saveInRounds<Attempt>(
        m_work,
        [this](const Attempt *accepted) {
            return m_document.save(accepted ? std::optional(accepted->found) : std::nullopt);
        },
        [](const Attempt &attempt) { return attempt.outcome == Attempt::Outcome::ChangedOnDisk; },
        [this, asking](const Attempt &attempt) {
            return asking == Asking::Allowed && mayOverwrite(attempt.found) ? Prompts::Answer::Overwrite
                                                                            : Prompts::Answer::Cancel;
        },
        [this, asking, &saved](const Attempt &attempt) {
            if (attempt.outcome == Attempt::Outcome::ChangedOnDisk)
                return;
            saved = attempt.outcome == Attempt::Outcome::Saved;
            if (asking == Asking::Allowed)
                showMessage(saved ? QMessageBox::Information : QMessageBox::Warning,
                            saved ? tr("%1 saved").arg(m_document.path())
                                  : tr("Error saving %1. Check that file properties are not set to read-only.")
                                        .arg(m_document.path()),
                            lockDetails(attempt.result));
        });
    return saved;
}

// The reason a file call gave up waiting for another program's lock, for a message's details;
// other failures keep their messages as they always were.
QString MainWindow::lockDetails(const HeaderFile::Result &result) const
{
    return result.error == HeaderFile::LockTimedOut ? result.reason() + QLatin1Char('.') : QString();
}

void MainWindow::exit()
{
    m_end.exit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(m_end.mayClose());
}

QString MainWindow::fileName() const
{
    return FileName::readable(QFileInfo(m_document.path()).fileName());
}

bool MainWindow::hasUnsavedEdits() const
{
    return m_document.hasUnsavedEdits();
}

QByteArray MainWindow::unsavedPlace() const
{
    return "to " + FileName::readable(m_document.path()).toUtf8();
}

// Asks before a step that would drop unsaved edits: Save keeps them in the file, Discard lets
// them go, Cancel stops the step. Without unsaved edits nothing is asked.
bool MainWindow::mayLoseEdits()
{
    return !hasUnsavedEdits()
           || Conversation::mayLoseEdits(
               *m_prompts, this, tr(Title), tr("Save changes to %1?").arg(fileName()), Prompts::Answer::Save,
               [this] { return saveFile(Asking::Allowed); }, [] {});
}

// Asks before another level replaces this one, unless the pack also shows it and keeps its edits.
bool MainWindow::mayShowAnother()
{
    return m_document.shownElsewhere() || mayLoseEdits();
}

// Asks whether to write over what another program did to the file since it was loaded or saved:
// changed its header, deleted it or put another file in its place. Enter keeps the other
// program's change.
bool MainWindow::mayOverwrite(const HeaderDocument::OnDisk &found)
{
    using Answer = Prompts::Answer;
    return m_prompts->ask(this, tr(Title),
                          tr("%1 was changed by another program since it was loaded. Overwrite it?").arg(fileName()),
                          m_document.describeChange(found), {Answer::Overwrite, Answer::Cancel}, Answer::Cancel)
           == Answer::Overwrite;
}

// Messages name files in their readable form, whatever bytes the names hold.
void MainWindow::showMessage(QMessageBox::Icon icon, const QString &text, const QString &details)
{
    m_prompts->message(this, icon, tr(Title), FileName::readable(text), details);
}

// The viewer runs on its own; should it fail, the help shows in a window of the program's own.
void MainWindow::showHelp()
{
    const QString folder = helpFolder();
    openHelp(folder, this, [this, folder] {
        showMessage(QMessageBox::Warning, tr("Could not open the help file %1").arg(helpFilePath(folder)));
    });
}

void MainWindow::showAbout()
{
    if (!m_about) {
        m_about = new AboutBox(m_pictures.picture(u"Globe"));
        m_about->setFont(font());
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}
