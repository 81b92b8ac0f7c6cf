// SPDX-License-Identifier: MIT
#include "copyfromdialog.h"

#include "conversation.h"
#include "fieldtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A group of settings the dialog offers as one check box: its control's name, its text, and the
// key patterns it copies.
struct GroupRow
{
    const char *object;
    const char *text;
    const char *patterns;
};

// Each entry becomes one check box. Its patterns use the same comma-separated form as the More
// keys field, so "fog,god" copies two keys with one tick.
constexpr GroupRow Groups[] = {
    {"PackCopySpells", QT_TRANSLATE_NOOP("CopyFromDialog", "&Spells"), "spell.*"},
    {"PackCopyHuts", QT_TRANSLATE_NOOP("CopyFromDialog", "&Huts"), "hut.*"},
    {"PackCopyFogGod", QT_TRANSLATE_NOOP("CopyFromDialog", "&Fog and god"), "fog,god"},
    {"PackCopyLandscape", QT_TRANSLATE_NOOP("CopyFromDialog", "&Landscape"), "landscape"},
    {"PackCopyTreeStyle", QT_TRANSLATE_NOOP("CopyFromDialog", "T&ree style"), "tree-style"},
    {"PackCopyTribes", QT_TRANSLATE_NOOP("CopyFromDialog", "&Tribes"), "tribes"},
    {"PackCopyAlliances", QT_TRANSLATE_NOOP("CopyFromDialog", "&Alliances"), "alliance.*"},
    {"PackCopyScripts", QT_TRANSLATE_NOOP("CopyFromDialog", "Scr&ipts"), "script.*"},
};

// The fields that comma-separated patterns match; error names the first that matches none.
std::bitset<FieldCount> matchingAll(const QString &patterns, QString &error)
{
    std::bitset<FieldCount> fields;
    for (const QString &pattern : patterns.split(u',', Qt::SkipEmptyParts)) {
        // A piece that is only spaces, as in "a, ,b", is skipped like an empty one rather than
        // sent to FieldText::matching.
        if (pattern.trimmed().isEmpty())
            continue;
        fields |= FieldText::matching(pattern.trimmed(), error);
        // Stops at the first pattern that leaves an error, returning the fields gathered before it
        // along with that error.
        if (!error.isEmpty())
            break;
    }
    return fields;
}

} // namespace

// Each entry's data is the row number that source() gives back, so the combo box holds the only
// map from a name for people to its row.
CopyFromDialog::CopyFromDialog(const QList<std::pair<QString, int>> &levels, int current, int targets, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PackCopyFrom"));
    setWindowTitle(tr("Copy Settings From"));
    auto *layout = new QVBoxLayout(this);

    auto *form = new QFormLayout;
    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("PackCopyFromLevel"));
    for (const auto &[name, row] : levels)
        m_level->addItem(name, row);
    // findData gives -1 when current is not among levels, and std::max then picks the first entry
    // instead. With no levels the box stays empty and source() gives -1.
    m_level->setCurrentIndex(std::max(0, m_level->findData(current)));
    form->addRow(tr("&Copy from:"), m_level);
    layout->addLayout(form);

    auto *box = new QGroupBox(tr("Settings to copy into %1").arg(Conversation::levels(targets)), this);
    auto *grid = new QGridLayout(box);
    for (const GroupRow &group : Groups) {
        auto *check = new QCheckBox(tr(group.text), box);
        check->setObjectName(QString::fromLatin1(group.object));
        // The patterns ride on the box as a property that accept() reads back, so no second list
        // has to be kept in step with m_groups.
        check->setProperty("patterns", QString::fromLatin1(group.patterns));
        // Boxes fill two columns in the order of Groups. The third box, made while two are listed,
        // goes to row 2 / 2 = 1, column 2 % 2 = 0.
        grid->addWidget(check, int(m_groups.size()) / 2, int(m_groups.size()) % 2);
        m_groups.append(check);
    }
    layout->addWidget(box);

    auto *keys = new QFormLayout;
    m_keys = new QLineEdit(this);
    m_keys->setObjectName(QStringLiteral("PackCopyKeys"));
    m_keys->setPlaceholderText(QStringLiteral("spell.blast, alliance.blue-*"));
    // The field is 24 pixels wider than its example text, so the placeholder shows whole.
    m_keys->setMinimumWidth(m_keys->fontMetrics().horizontalAdvance(m_keys->placeholderText()) + 24);
    m_keys->setToolTip(tr("Keys or patterns of keys, separated by commas, as glimmerdeck-hdr set --from -k "
                          "takes them"));
    keys->addRow(tr("&More keys:"), m_keys);
    layout->addLayout(keys);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("PackCopyError"));
    m_error->setWordWrap(true);
    // Plain text, so the error is never read as rich text.
    m_error->setTextFormat(Qt::PlainText);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Copy"));
    // Connecting to QDialog::accept still reaches the override below, since the pointer to a
    // virtual member dispatches virtually.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int CopyFromDialog::source() const
{
    return m_level->currentData().isValid() ? m_level->currentData().toInt() : -1;
}

// Stays open, saying why, while the patterns typed match no key or nothing is chosen.
void CopyFromDialog::accept()
{
    QString error;
    // The typed keys and every ticked group are gathered into one set, and one error string is
    // shared across all the calls.
    std::bitset<FieldCount> fields = matchingAll(m_keys->text(), error);
    for (const QCheckBox *check : std::as_const(m_groups))
        if (check->isChecked())
            fields |= matchingAll(check->property("patterns").toString(), error);
    // The checks run in a fixed order: a pattern error comes first, then an empty choice, then a
    // missing source. With no keys typed and no boxes ticked, the dialog asks for a tick.
    if (error.isEmpty() && fields.none())
        error = tr("Tick the settings to copy, or type their keys.");
    else if (error.isEmpty() && source() < 0)
        error = tr("There is no level to copy from.");
    if (!error.isEmpty()) {
        m_error->setText(error);
        m_error->show();
        return;
    }
    // m_fields is set only when the dialog closes by Copy, so fields() stays empty after Cancel.
    m_fields = fields;
    QDialog::accept();
}
