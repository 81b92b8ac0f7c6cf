// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <bitset>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Copy Settings From…: which level of the pack to copy from, and which of its settings, by groups
// ticked and by key patterns as the command line's set --from -k takes them.
class CopyFromDialog : public QDialog
{
    Q_OBJECT

public:
    // levels: each level that may be copied from, its name for people and the number source()
    // gives when it is chosen; the one numbered current is chosen first. targets: how many levels
    // the copy goes to.
    CopyFromDialog(const QList<std::pair<QString, int>> &levels, int current, int targets, QWidget *parent = nullptr);

    // The number of the level chosen; -1 when there is none.
    int source() const;
    std::bitset<FieldCount> fields() const { return m_fields; }

    void accept() override;

private:
    QComboBox *m_level = nullptr;
    QList<QCheckBox *> m_groups;
    QLineEdit *m_keys = nullptr;
    QLabel *m_error = nullptr;
    std::bitset<FieldCount> m_fields;
};
