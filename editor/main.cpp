// SPDX-License-Identifier: MIT
#include "main.h"

#include "captionbutton.h"
#include "frmabout.h"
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
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>

namespace {

using WindowLayout::ControlRow;
using WindowLayout::Role;

constexpr const char *Title = "Tectora Glimmerdeck";
constexpr const char *LoadFilter = "Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR";

static_assert(std::ranges::all_of(WindowLayout::Controls,
                                  [](const ControlRow &row) { return !row.field || fieldIndex(row.field) >= 0; }),
              "a control of the layout names a field that the field table does not have");

// One card of the guest viewer: its picture and its tooltip.
struct GuestCard
{
    const char *picture;
    const char *tooltip;
};

constexpr GuestCard GuestCards[EditorState::GuestSteps] = {
    {"Nothing2", "Guest Spells (Cannot be saved)"},
    {"Bloodlust", "Bloodlust (Cannot be saved)"},
    {"Teleport", "Teleport (Cannot be saved)"},
    {"Armageddon", "Armageddon (Cannot be saved)"},
};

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

// A window title that shows text exactly: Qt reads "[*]" in a title as the place of the
// modified mark and drops it, but shows "[*][*]" as "[*]".
QString literalTitle(QString text)
{
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The desktop's keys for a standard command, or the usual one where the desktop names none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeyCombination usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(usual)} : keys;
}

// The one local file, not a folder, that a drag carries; empty for anything else: several files,
// a folder, a remote address, plain text.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

Changes everything()
{
    Changes all;
    all.fields.set();
    all.guest = true;
    return all;
}

} // namespace

Main::Main(QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::make_unique<DialogPrompts>())
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Glimmerdeck"));
    setWindowIcon(m_pictures.picture(u"Globe"));
    setAcceptDrops(true);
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
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Main::commitData);
}

Main::~Main() = default;

void Main::setPrompts(std::unique_ptr<Prompts> prompts)
{
    m_prompts = std::move(prompts);
}

template<typename T>
T *Main::control(const char *name) const
{
    return findChild<T *>(QLatin1StringView(name));
}

void Main::buildControls()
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
        QString caption = row.caption ? QString::fromLatin1(row.caption) : QString();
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
            w->setToolTip(QLatin1StringView(row.tooltip));
        else if (row.role == Role::Icon)
            w->setToolTip(field->displayName());
        if (row.accessibleName)
            w->setAccessibleName(QLatin1StringView(row.accessibleName));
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

void Main::buildMenus()
{
    auto *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    m_save = file->addAction(QStringLiteral("&Save"), this, &Main::save);
    m_save->setObjectName(QStringLiteral("Save1"));
    m_save->setShortcuts(standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    m_save->setEnabled(false);
    QAction *loadItem = file->addAction(QStringLiteral("&Load"), this, &Main::load);
    loadItem->setObjectName(QStringLiteral("Load1"));
    loadItem->setShortcuts(standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    file->addSeparator()->setObjectName(QStringLiteral("Line"));
    QAction *exitItem = file->addAction(QStringLiteral("E&xit"), this, &Main::exit);
    exitItem->setObjectName(QStringLiteral("Exit1"));
    exitItem->setShortcuts(standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));

    auto *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    QAction *undo = m_history.stack().createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_history.stack().createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    connect(&m_history, &EditHistory::changed, this, &Main::apply);
    connect(&m_history.stack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!m_currentFile.isEmpty() && !clean); });

    auto *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction *helpItem = help->addAction(QStringLiteral("&Help"), this, &Main::showHelp);
    helpItem->setObjectName(QStringLiteral("Help2"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    helpItem->setShortcutContext(Qt::WindowShortcut);
    help->addAction(QStringLiteral("&About"), this, &Main::showAbout)->setObjectName(QStringLiteral("About1"));
}

// Sends each control's action to the model; what the model changed is redrawn.
void Main::bindControls()
{
    for (int f = 0; f < FieldCount; ++f) {
        for (const View &view : m_views[size_t(f)]) {
            QWidget *w = view.widget;
            auto *button = qobject_cast<QAbstractButton *>(w);
            switch (view.row->role) {
            case Role::Icon:
                static_cast<PictureBox *>(w)->setPress(PictureBox::Press::Toggles);
                connect(static_cast<PictureBox *>(w), &PictureBox::clicked, this, [this, f] { act(f, [this, f] { return m_model.toggle(f); }); });
                break;
            case Role::Switch:
                connect(button, &QAbstractButton::clicked, this, [this, f] { act(f, [this, f] { return m_model.toggle(f); }); });
                break;
            case Role::Next:
            case Role::Previous: {
                const auto step = view.row->role == Role::Next ? Rules::Step::Next : Rules::Step::Previous;
                connect(button, &QAbstractButton::clicked, this,
                        [this, f, step] { act(f, [this, f, step] { return m_model.step(f, step); }); });
                break;
            }
            case Role::Tribe: {
                const int index = w->property("index").toInt();
                connect(button, &QAbstractButton::clicked, this,
                        [this, f, index] { act(f, [this, index] { return m_model.selectTribes(index); }); });
                break;
            }
            case Role::Tick:
                connect(button, &QAbstractButton::toggled, this,
                        [this, f](bool ticked) { act(f, [this, f, ticked] { return m_model.setTicked(f, ticked); }); });
                break;
            case Role::Digits:
                connect(static_cast<MaskedEntry *>(w), &MaskedEntry::valueChanged, this,
                        [this, f](int typed) { act(f, [this, f, typed] { return m_model.setScript(f, typed); }); });
                connect(static_cast<MaskedEntry *>(w), &QLineEdit::editingFinished, &m_history, &EditHistory::closeTyping);
                break;
            case Role::Guest:
            case Role::Preview:
            case Role::Number:
            case Role::None:
                break;
            }
        }
    }
    static_cast<PictureBox *>(m_guest)->setPress(PictureBox::Press::Steps);
    connect(static_cast<PictureBox *>(m_guest), &PictureBox::clicked, this, [this] { apply(m_model.cycleGuest()); });
}

// The pictures that no field changes: the banner and the two figures.
void Main::showFixedPictures()
{
    auto *banner = control<PictureBox>("Image50");
    banner->setPicture(m_pictures.picture(u"Banner", -1, banner->contentsRect().size(), banner->devicePixelRatioF()),
                       QStringLiteral("Banner"));
    control<PictureBox>("Image51")->setPicture(m_pictures.picture(u"SmallFigure"), QStringLiteral("SmallFigure"));
    control<PictureBox>("Image54")->setPicture(m_pictures.picture(u"LargeFigure"), QStringLiteral("LargeFigure"));
}

void Main::act(int field, const std::function<Changes()> &action)
{
    apply(m_history.perform(field, action));
}

void Main::apply(const Changes &changes)
{
    for (int f = 0; f < FieldCount; ++f) {
        if (!changes.has(f))
            continue;
        for (const View &view : m_views[size_t(f)])
            draw(view);
        if (Fields[f].kind == FieldKind::Tribes)
            m_tribeCount->setText(QString::number(m_model.shown(f)));
    }
    if (changes.guest)
        drawGuest();
}

// Shows a control's field as the model holds it.
void Main::draw(const View &view)
{
    const ControlRow &row = *view.row;
    const int f = view.field;
    const Field &field = Fields[f];
    const int shown = m_model.shown(f);
    switch (row.role) {
    case Role::Icon: {
        auto *icon = static_cast<PictureBox *>(view.widget);
        const QLatin1StringView entry = shown ? QLatin1StringView(row.picture) : placeholderOf(field.kind);
        icon->setPicture(m_pictures.picture(entry), entry);
        icon->setTag(shown ? QStringLiteral("2") : QStringLiteral("1"));
        icon->setChecked(shown != 0);
        icon->setAccessibleDescription(shown ? QStringLiteral("available") : QStringLiteral("not available"));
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
        box->setAccessibleDescription((landscape ? QStringLiteral("Scheme %1") : QStringLiteral("Style %1")).arg(value));
        break;
    }
    case Role::Number: {
        QString text;
        if (shown != EditorState::NotShown)
            text = field.kind == FieldKind::Landscape ? Rules::landscapeLabel(shown) : QString::number(shown);
        auto *label = static_cast<QLabel *>(view.widget);
        label->setText(text);
        // The label's name for screen readers would otherwise hide the character it shows.
        const QString name = QLatin1StringView(row.accessibleName);
        label->setAccessibleName(text.isEmpty() ? name : name + QStringLiteral(": ") + text);
        break;
    }
    case Role::Tribe: {
        auto *button = static_cast<QAbstractButton *>(view.widget);
        const int index = button->property("index").toInt();
        const bool takesPart = index < shown;
        const QPixmap bar = takesPart ? m_pictures.picture(QLatin1StringView(row.picture), index) : QPixmap();
        button->setIcon(bar.isNull() ? QIcon() : QIcon(bar));
        button->setAccessibleDescription(takesPart ? QStringLiteral("taking part") : QStringLiteral("not taking part"));
        break;
    }
    case Role::Tick: {
        auto *box = static_cast<QCheckBox *>(view.widget);
        const QSignalBlocker quiet(box);
        box->setChecked(shown != 0);
        break;
    }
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

void Main::drawGuest()
{
    const GuestCard &card = GuestCards[m_model.guestStep()];
    auto *guest = static_cast<PictureBox *>(m_guest);
    guest->setPicture(m_pictures.picture(QLatin1StringView(card.picture)), QLatin1StringView(card.picture));
    guest->setToolTip(QLatin1StringView(card.tooltip));
    guest->setAccessibleDescription(QStringLiteral("Shown only; guest spells are not saved"));
}

// A cancelled dialog reads the current file again. The current file changes only once a load
// has succeeded, so that Save never writes the shown record into a file that failed to load.
void Main::load()
{
    if (m_busy || !mayLoseEdits())
        return;
    loadFile(m_prompts->chooseFile(this, QString::fromLatin1(LoadFilter)).value_or(m_currentFile),
             HeaderFile::IfMissing::Create);
}

void Main::openFile(const QString &path, HeaderFile::IfMissing missing)
{
    if (m_busy || !mayLoseEdits())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    loadFile(full, missing);
    if (m_currentFile == full)
        m_prompts->startAt(full);
}

void Main::setLockWait(std::chrono::milliseconds limit)
{
    m_lockWait = limit;
}

// While another program holds the file's lock, the window goes on drawing itself and running its
// timers under a busy pointer; what the user types or clicks meanwhile waits until the call ends.
HeaderFile::Wait Main::lockWait()
{
    return {m_lockWait, [this] {
                if (!m_waitingCursor) {
                    QApplication::setOverrideCursor(Qt::BusyCursor);
                    m_waitingCursor = true;
                }
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }};
}

// Marks the window busy with a file for as long as it lives: Load, Save, Exit, closing and drops
// wait their turn, and a busy pointer shown meanwhile goes.
class Main::Busy
{
public:
    explicit Busy(Main &window) : m_window(window) { m_window.m_busy = true; }
    ~Busy()
    {
        m_window.m_busy = false;
        if (m_window.m_waitingCursor) {
            QApplication::restoreOverrideCursor();
            m_window.m_waitingCursor = false;
        }
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    Main &m_window;
};

void Main::loadFile(const QString &path, HeaderFile::IfMissing missing)
{
    LevelHeader loaded;
    HeaderFile::Identity identity;
    HeaderFile::Result read;
    {
        const Busy busy(*this);
        read = HeaderFile::load(path, loaded, missing, &identity, lockWait());
    }
    if (!read) {
        showMessage(QMessageBox::Warning, QStringLiteral("Error loading ") + path, lockDetails(read));
        return;
    }
    // Reading again the file as it was last read or saved, with nothing unsaved, keeps the steps.
    const bool unchanged = path == m_currentFile && m_history.isClean() && loaded == m_onDisk
                           && HeaderFile::sameFile(m_identity, identity, true);
    m_currentFile = path;
    m_onDisk = loaded;
    m_identity = identity;
    setWindowTitle(literalTitle(QFileInfo(path).fileName()) + QStringLiteral("[*]"));
    apply(m_model.showLoaded(loaded));
    if (!unchanged)
        m_history.clear();
    setWindowModified(false);
    m_save->setEnabled(true);
}

bool Main::save()
{
    return !m_busy && saveFile(Asking::Allowed) == Saved::Yes;
}

// What the path leads to when Save looks at it: nothing, or a file with its identity and record.
struct Main::OnDisk
{
    bool missing = false;
    HeaderFile::Identity identity;
    LevelHeader header;

    // Whether two looks saw the same: nothing both times, or the same file holding the same bytes.
    bool matches(const OnDisk &other) const
    {
        return missing == other.missing
               && (missing || (identity == other.identity && header == other.header));
    }
};

// Reads the file and writes the record on one descriptor under the file's exclusive lock, so that
// no other writer can change the file between the look and the write. When another program
// changed it since it was loaded or saved, the lock is let go before the user is asked whether to
// write over that; an Overwrite holds only for what the question described, and a file changed
// again meanwhile is asked about again. Without leave to ask nothing is written then.
Main::Saved Main::saveFile(Asking asking)
{
    std::optional<OnDisk> accepted;
    for (;;) {
        OnDisk now;
        bool written = false;
        const HeaderFile::Result result = lookAndWrite(accepted, now, written);
        if (written || (!result && !now.missing))
            return finishSave(result, now.identity, asking);
        if (asking == Asking::NotAllowed)
            return Saved::NeedsAnswer;
        if (!mayOverwrite(now))
            return Saved::No;
        accepted = now;
    }
}

// One look at the file and, when it holds what was loaded or saved or what the user agreed to
// write over, the write, all under one lock. written tells whether the write was tried.
HeaderFile::Result Main::lookAndWrite(const std::optional<OnDisk> &accepted, OnDisk &now, bool &written)
{
    using HeaderFile::Access;
    const Busy busy(*this);
    const bool creating = accepted && accepted->missing;
    HeaderFile::LockedFile file(m_currentFile, Access::ReadWrite,
                                creating ? HeaderFile::IfMissing::Create : HeaderFile::IfMissing::Fail, lockWait());
    HeaderFile::Result result = file.opened();
    if (result.error == ENOENT && !creating) {
        now.missing = true;
        return result;
    }
    if (result.error == EACCES) {
        // A file that may be written but not read cannot be looked at; it is written as asked.
        written = true;
        return HeaderFile::save(m_currentFile, m_model.header(), HeaderFile::IfMissing::Fail, &now.identity,
                                lockWait());
    }
    if (!result)
        return result;
    now.missing = file.created();
    now.identity = file.identity();
    if (!now.missing)
        result = file.read(now.header);
    if (!result)
        return result;
    const bool unchanged =
        !now.missing && now.header == m_onDisk && HeaderFile::sameFile(m_identity, now.identity, true);
    if (!unchanged && !(accepted && now.matches(*accepted)))
        return result;
    written = true;
    result = file.write(m_model.header());
    return result ? file.close() : result;
}

Main::Saved Main::finishSave(const HeaderFile::Result &result, const HeaderFile::Identity &identity, Asking asking)
{
    const QString text = result ? m_currentFile + QStringLiteral(" saved")
                                : QStringLiteral("Error saving ") + m_currentFile
                                      + QStringLiteral(". Check that file properties are not set to read-only.");
    if (asking == Asking::Allowed)
        showMessage(result ? QMessageBox::Information : QMessageBox::Warning, text, lockDetails(result));
    if (!result)
        return Saved::No;
    m_onDisk = m_model.header();
    m_identity = identity;
    m_history.setClean();
    return Saved::Yes;
}

// The reason a file call gave up waiting for another program's lock, for a message's details;
// other failures keep their messages as they always were.
QString Main::lockDetails(const HeaderFile::Result &result) const
{
    return result.error == HeaderFile::LockTimedOut ? result.reason() + QLatin1Char('.') : QString();
}

void Main::exit()
{
    if (m_busy || !mayLoseEdits())
        return;
    m_leaving = true;
    QApplication::quit();
}

void Main::closeEvent(QCloseEvent *event)
{
    if (!m_busy && (m_leaving || mayLoseEdits()))
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

bool Main::endSession(bool mayAsk)
{
    if (m_busy || !hasUnsavedEdits())
        return true;
    if (mayAsk)
        return mayLoseEdits();
    if (saveFile(Asking::NotAllowed) != Saved::Yes)
        std::fprintf(stderr, "glimmerdeck: the changes to %s were not saved, since saving them needs an answer\n",
                     QFile::encodeName(m_currentFile).constData());
    return true;
}

void Main::commitData(QSessionManager &manager)
{
    const bool mayAsk = manager.allowsInteraction();
    const bool goOn = endSession(mayAsk);
    if (mayAsk)
        manager.release();
    if (!goOn)
        manager.cancel();
}

void Main::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Main::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Main::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openFile(path, HeaderFile::IfMissing::Create);
}

QString Main::fileName() const
{
    return QFileInfo(m_currentFile).fileName();
}

bool Main::hasUnsavedEdits() const
{
    return !m_currentFile.isEmpty() && !m_history.isClean();
}

// Asks before a step that would drop unsaved edits: Save keeps them in the file, Discard lets
// them go, Cancel stops the step. Without unsaved edits nothing is asked.
bool Main::mayLoseEdits()
{
    if (!hasUnsavedEdits())
        return true;
    using Answer = Prompts::Answer;
    switch (m_prompts->ask(this, QString::fromLatin1(Title), QStringLiteral("Save changes to %1?").arg(fileName()),
                           QString(), {Answer::Save, Answer::Discard, Answer::Cancel}, Answer::Save)) {
    case Answer::Save:
        return saveFile(Asking::Allowed) == Saved::Yes;
    case Answer::Discard:
        return true;
    case Answer::Overwrite:
    case Answer::Cancel:
        break;
    }
    return false;
}

// Asks whether to write over what another program did to the file since it was loaded or saved:
// changed its header, deleted it or put another file in its place. Enter keeps the other
// program's change.
bool Main::mayOverwrite(const OnDisk &now)
{
    QString details;
    if (now.missing) {
        details = QStringLiteral("It is no longer there.");
    } else {
        QStringList changed;
        const std::bitset<FieldCount> differing = Rules::differingFields(now.header, m_onDisk);
        for (int f = 0; f < FieldCount; ++f)
            if (differing[size_t(f)])
                changed.append(Fields[f].displayName()
                               + (Fields[f].kind == FieldKind::Script ? QStringLiteral(" script") : QString()));
        if (!HeaderFile::sameFile(m_identity, now.identity, now.header == m_onDisk))
            details = QStringLiteral("Another file has taken its name.");
        if (!changed.isEmpty())
            details += (details.isEmpty() ? QString() : QStringLiteral(" "))
                       + QStringLiteral("Settings changed there: %1.").arg(changed.join(QStringLiteral(", ")));
        else if (now.header != m_onDisk)
            details += (details.isEmpty() ? QString() : QStringLiteral(" "))
                       + QStringLiteral("Bytes that the editor does not show changed there.");
    }
    using Answer = Prompts::Answer;
    return m_prompts->ask(this, QString::fromLatin1(Title),
                          QStringLiteral("%1 was changed by another program since it was loaded. Overwrite it?")
                              .arg(fileName()),
                          details, {Answer::Overwrite, Answer::Cancel}, Answer::Cancel)
           == Answer::Overwrite;
}

void Main::showMessage(QMessageBox::Icon icon, const QString &text, const QString &details)
{
    m_prompts->message(this, icon, QString::fromLatin1(Title), text, details);
}

// The viewer runs on its own; should it fail, the help shows in a window of the program's own.
void Main::showHelp()
{
    const QString folder = helpFolder();
    openHelp(folder, this, [this, folder] {
        showMessage(QMessageBox::Warning, QStringLiteral("Could not open the help file ") + helpFilePath(folder));
    });
}

void Main::showAbout()
{
    if (!m_about) {
        m_about = new FrmAbout(m_pictures.picture(u"Globe"));
        m_about->setFont(font());
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}
