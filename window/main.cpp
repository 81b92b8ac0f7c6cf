// SPDX-License-Identifier: MIT
#include "main.h"

#include "alliancepair.h"
#include "captionbutton.h"
#include "captionswitch.h"
#include "frmabout.h"
#include "guestcycle.h"
#include "headerfile.h"
#include "help.h"
#include "icontoggle.h"
#include "maskedentry.h"
#include "pickerstep.h"
#include "picturebox.h"
#include "prompts.h"
#include "scriptbox.h"
#include "tribeselection.h"
#include "windowfonts.h"
#include "windowlayout.h"
#include "windowstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

constexpr const char *Title = "Tectora Glimmerdeck";
constexpr const char *LoadFilter = "Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR";

// Integer division truncates: if TwipsPerPixel is 15, 1000 twips become 66 pixels, not 67.
int px(int twips)
{
    return twips / WindowLayout::TwipsPerPixel;
}

QRect pixelRect(const WindowLayout::ControlRow &row)
{
    return QRect(px(row.left), px(row.top), px(row.width), px(row.height));
}

// A window title that shows text exactly: Qt reads "[*]" in a title as the place of the
// modified mark and drops it, but shows "[*][*]" as "[*]".
QString literalTitle(QString text)
{
    // For example "a[*].hdr" becomes "a[*][*].hdr", which the title bar shows as "a[*].hdr".
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace

// Messages and file choice go through a DialogPrompts object until setPrompts replaces it.
Main::Main(QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(std::make_unique<DialogPrompts>())
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Glimmerdeck"));
    setWindowIcon(m_pictures.picture(u"Globe"));
    // No maximize button is requested; the window gets a fixed size below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The program's dialogs, message boxes and tooltips speak in the window's face, and the
    // desktop's default face is never loaded alongside it.
    QApplication::setFont(WindowFonts::body());
    // The order matters: the menus, connections and start pictures all find controls by object
    // name, so the controls must exist first.
    buildControls();
    buildMenus();
    wireCommands();
    showStartPictures();
    m_header.clear();

    // The client area sits below the menu bar, so the fixed height adds the bar's preferred height
    // to the layout's client height.
    setFixedSize(px(WindowLayout::ClientWidth), px(WindowLayout::ClientHeight) + menuBar()->sizeHint().height());
    // Centres the window on the free area of the primary screen, if there is one; rect() already
    // has the fixed size here.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    control<QWidget>("BR")->setFocus();
}

Main::~Main() = default;

void Main::setPrompts(std::unique_ptr<Prompts> prompts)
{
    // The previous prompts object is destroyed here; later loads, saves and messages use the new
    // one.
    m_prompts = std::move(prompts);
}

// findChild searches all descendants by object name and type and returns null if none matches, so
// every name looked up through here must belong to a control of that type in the layout.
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
    client->setFixedSize(px(WindowLayout::ClientWidth), px(WindowLayout::ClientHeight));
    setCentralWidget(client);

    // The window's own style for check boxes (a tighter gap after the tick keeps the narrow ally
    // boxes' captions whole) and for frames (drawn at a fraction of the cost).
    auto *style = new WindowStyle;
    style->setParent(this);
    // Frames are kept by row name: a row that names a parent must come after that frame's row in
    // WindowLayout::Controls, because frames.at throws std::out_of_range for a name not yet seen.
    std::map<std::string, QWidget *> frames;
    std::vector<std::pair<int, QWidget *>> focusOrder;
    // Counts tribe button rows in table order, so the first gets index 0, the next 1, and so on;
    // tribeControls relies on these numbers.
    int tribeIndex = 0;
    for (const auto &row : WindowLayout::Controls) {
        QWidget *parent = row.parent ? frames.at(row.parent) : client;
        QWidget *w = nullptr;
        const QString caption = row.caption ? QString::fromLatin1(row.caption) : QString();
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
            // A label with a non-empty caption is left aligned and vertically centred; one with no
            // caption or an empty one centres whatever it later shows.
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
        case Kind::Entry:
            w = new MaskedEntry(parent);
            break;
        }
        w->setObjectName(QLatin1StringView(row.name));
        // Among these kinds only the labels and picture boxes are QFrame subclasses that can draw
        // the border; bordered has no effect on the other kinds.
        if (auto *frame = qobject_cast<QFrame *>(w); frame && row.bordered)
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        w->setGeometry(pixelRect(row));
        if (row.tooltip)
            w->setToolTip(QLatin1StringView(row.tooltip));
        if (row.accessibleName)
            w->setAccessibleName(QLatin1StringView(row.accessibleName));
        // A positive point size gives the control the title face at that size; otherwise it keeps
        // the inherited font.
        if (row.titleFontPoints > 0) {
            w->setFont(WindowFonts::title(row.titleFontPoints));
        }
        // Rows with a tab number join the tab chain and the others are taken out of keyboard
        // focus, except entries, which keep their default focus policy so that they can still be
        // typed into.
        if (row.tab >= 0)
            focusOrder.emplace_back(row.tab, w);
        else if (row.kind != Kind::Entry)
            w->setFocusPolicy(Qt::NoFocus);
    }

    auto *banner = control<PictureBox>("Image50");
    // Stacked below its siblings so that controls placed over the banner stay visible.
    banner->lower();
    control<PictureBox>("Landscape")->setAccessibleDescription(QStringLiteral("Scheme 0"));
    control<PictureBox>("Tree")->setAccessibleDescription(QStringLiteral("Style 0"));

    // Parented to the window rather than the client, and hidden; tribeControls still finds it by
    // name because findChild searches all descendants.
    auto *tribes = new QLabel(QStringLiteral("4"), this);
    tribes->setObjectName(QStringLiteral("Tribes"));
    tribes->setAlignment(Qt::AlignCenter);
    tribes->setFrameStyle(QFrame::Box | QFrame::Plain);
    tribes->setFont(WindowFonts::title(12));
    tribes->hide();

    // Sorted by tab number and chained pairwise; std::sort is not stable, so two rows with the
    // same number take an unspecified order.
    std::sort(focusOrder.begin(), focusOrder.end(), [](auto &a, auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

void Main::buildMenus()
{
    auto *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    m_save = file->addAction(QStringLiteral("Save"), this, &Main::save);
    m_save->setObjectName(QStringLiteral("Save1"));
    // Save stays disabled until a load succeeds, so m_currentFile names a loaded file whenever
    // save runs.
    m_save->setEnabled(false);
    file->addAction(QStringLiteral("Load"), this, &Main::load)->setObjectName(QStringLiteral("Load1"));
    file->addSeparator()->setObjectName(QStringLiteral("Line"));
    file->addAction(QStringLiteral("Exit"), qApp, &QApplication::quit)->setObjectName(QStringLiteral("Exit1"));

    auto *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction *helpItem = help->addAction(QStringLiteral("Help"), this, &Main::showHelp);
    helpItem->setObjectName(QStringLiteral("Help2"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    // WindowShortcut makes F1 work wherever the focus is within this window.
    helpItem->setShortcutContext(Qt::WindowShortcut);
    help->addAction(QStringLiteral("About"), this, &Main::showAbout)->setObjectName(QStringLiteral("About1"));
}

void Main::wireCommands()
{
    for (const IconRow &row : IconTable) {
        auto *icon = control<PictureBox>(row.icon);
        // The lambdas hold references to the table rows, not copies, so the tables must outlive
        // the window's connections.
        connect(icon, &PictureBox::clicked, this, [this, icon, &row] { toggleIcon(*icon, row, m_header, m_pictures); });
    }
    auto *guest = control<PictureBox>("Nothing1");
    connect(guest, &PictureBox::clicked, this, [this, guest] { cycleGuest(*guest, m_pictures); });

    for (const SwitchRow &row : SwitchTable) {
        auto *button = control<QAbstractButton>(row.button);
        connect(button, &QAbstractButton::clicked, this, [this, button, &row] { toggleSwitch(*button, row, m_header); });
    }

    const PickerControls landscape{control<PictureBox>("Landscape"), control<QLabel>("Label1")};
    const PickerControls tree{control<PictureBox>("Tree"), control<QLabel>("Label3")};
    // Connects a named button's clicked signal to a step lambda; the picker controls are captured
    // by value.
    auto onClick = [this](const char *name, auto step) {
        connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this, step);
    };
    onClick("Command6", [this, landscape] { stepLandscape(Step::Next, landscape, m_header, m_pictures); });
    onClick("Command7", [this, landscape] { stepLandscape(Step::Previous, landscape, m_header, m_pictures); });
    onClick("Command4", [this, tree] { stepTreeStyle(Step::Next, tree, m_header, m_pictures); });
    onClick("Command5", [this, tree] { stepTreeStyle(Step::Previous, tree, m_header, m_pictures); });

    // The tribe buttons are told apart by the index property set in buildControls, not by the
    // order in which findChildren returns them.
    for (QToolButton *button : findChildren<QToolButton *>(QStringLiteral("Tribe"))) {
        const int index = button->property("index").toInt();
        connect(button, &QAbstractButton::clicked, this,
                [this, index] { selectTribes(index, tribeControls(), m_header, m_pictures); });
    }

    for (const AllianceRow &row : AllianceTable) {
        auto *box = control<QCheckBox>(row.box);
        connect(box, &QCheckBox::toggled, this, [this, box, &row] { updateAlliance(*box, row, m_header); });
    }
    for (const ScriptRow &row : ScriptTable) {
        auto *box = control<MaskedEntry>(row.box);
        // textChanged also fires when the text is set in code, as by MaskedEntry::setValue,
        // whereas valueEdited follows only the user's edits.
        connect(box, &QLineEdit::textChanged, this, [this, box, &row] { updateScript(*box, row, m_header); });
    }
}

TribeControls Main::tribeControls() const
{
    // Buttons with index 1 to 3 fill computerTribes[0] to [2]; any other index, 0 included, is
    // left out.
    TribeControls controls{{}, control<QLabel>("Tribes")};
    for (QToolButton *b : findChildren<QToolButton *>(QStringLiteral("Tribe")))
        if (const int i = b->property("index").toInt(); i >= 1 && i <= 3)
            controls.computerTribes[size_t(i - 1)] = b;
    return controls;
}

void Main::showStartPictures()
{
    for (const IconRow &row : IconTable)
        setAvailable(*control<PictureBox>(row.icon), row, true, m_pictures);
    resetGuest(*control<PictureBox>("Nothing1"), m_pictures);
    setPreview(*control<PictureBox>("Landscape"), "Image49", 0, m_pictures);
    setPreview(*control<PictureBox>("Tree"), "Treepic", 0, m_pictures);
    auto *banner = control<PictureBox>("Image50");
    // The banner is requested at the box's contents size and device pixel ratio so that it fills
    // the box.
    banner->setPicture(m_pictures.picture(u"Banner", -1, banner->contentsRect().size(), banner->devicePixelRatioF()),
                       QStringLiteral("Banner"));
    control<PictureBox>("Image51")->setPicture(m_pictures.picture(u"SmallFigure"), QStringLiteral("SmallFigure"));
    control<PictureBox>("Image54")->setPicture(m_pictures.picture(u"LargeFigure"), QStringLiteral("LargeFigure"));
    for (QToolButton *b : findChildren<QToolButton *>(QStringLiteral("Tribe"))) {
        const int i = b->property("index").toInt();
        b->setIcon(QIcon(m_pictures.picture(u"TribeImage", i)));
        // Records which tribe picture the button shows, the same number as its index at start.
        b->setProperty("picture", i);
        b->setAccessibleDescription(QStringLiteral("taking part"));
    }
}

// A cancelled dialog reads the current file again. The current file changes only once a load
// has succeeded, so that Save never writes the shown record into a file that failed to load.
void Main::load()
{
    const QString path = m_prompts->chooseFile(this, QString::fromLatin1(LoadFilter)).value_or(m_currentFile);
    // A failed load reports the path and returns before the current file, title or Save state
    // change.
    if (!HeaderFile::load(path, m_header)) {
        showMessage(QMessageBox::Warning, QStringLiteral("Error loading ") + path);
        return;
    }
    m_currentFile = path;
    // Only the file name is shown, not the full path, with any "[*]" kept literal.
    setWindowTitle(literalTitle(QFileInfo(path).fileName()));
    showHeader();
    m_save->setEnabled(true);
}

void Main::save()
{
    if (HeaderFile::save(m_currentFile, m_header))
        showMessage(QMessageBox::Information, m_currentFile + QStringLiteral(" saved"));
    else
        showMessage(QMessageBox::Warning, QStringLiteral("Error saving ") + m_currentFile
                                              + QStringLiteral(". Check that file properties are not set to read-only."));
}

void Main::showMessage(QMessageBox::Icon icon, const QString &text)
{
    m_prompts->message(this, icon, QString::fromLatin1(Title), text);
}

// Refreshes every control from the loaded record; the guest picture is reset rather than read from
// it.
void Main::showHeader()
{
    for (const SwitchRow &row : SwitchTable)
        showSwitch(*control<QAbstractButton>(row.button), row, m_header);
    for (const IconRow &row : IconTable)
        showIcon(*control<PictureBox>(row.icon), row, m_header, m_pictures);
    resetGuest(*control<PictureBox>("Nothing1"), m_pictures);
    showLandscape(m_header.byteAt(LandscapeOffset), {control<PictureBox>("Landscape"), control<QLabel>("Label1")},
                  m_pictures);
    showTreeStyle(m_header.byteAt(TreeStyleOffset), {control<PictureBox>("Tree"), control<QLabel>("Label3")},
                  m_pictures);
    for (const AllianceRow &row : AllianceTable)
        showAlliance(*control<QCheckBox>(row.box), row, m_header);
    for (const ScriptRow &row : ScriptTable)
        showScript(*control<MaskedEntry>(row.box), row, m_header);
    showTribes(tribeControls(), m_header, m_pictures);
}

void Main::showHelp()
{
    // On failure the message names the path that helpFilePath builds from the same directory.
    if (!openHelp(QCoreApplication::applicationDirPath()))
        m_prompts->message(this, QMessageBox::Warning, QString::fromLatin1(Title),
                           QStringLiteral("Could not open the help file ") + helpFilePath(QCoreApplication::applicationDirPath()));
}

void Main::showAbout()
{
    // Made only while m_about is null, in the window's font, and set to delete itself when closed;
    // each request then shows it, raises it and activates it.
    if (!m_about) {
        m_about = new FrmAbout(m_pictures.picture(u"Globe"));
        m_about->setFont(font());
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}
