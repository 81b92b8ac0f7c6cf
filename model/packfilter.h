// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtext.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractItemModel;

// Which rows of a pack a filter keeps: words that the file name holds, in any case, and terms as
// the command line's set reads them ("spell.volcano=on", "spell.*=off"), which the row's stored
// values hold. A row is kept when every word and every term holds.
class PackFilter
{
    Q_DECLARE_TR_FUNCTIONS(PackFilter)

public:
    // Reads a filter's text, split into words at white space, each without the quotes a shell
    // would take off; a word with "=" is a term. A wrong term gives no filter, and error says what
    // is wrong with it.
    static std::optional<PackFilter> read(QStringView text, QString &error);

    // Whether the filter keeps every row.
    bool isEmpty() const { return m_words.isEmpty() && m_terms.isEmpty(); }

    // Whether the filter keeps row of a pack model. A term holds when the row's stored value of its
    // field is the term's value, so a pattern's term holds when every field it matches has that
    // value; a row that shows no values (a file that could not be read, a link that leads out of
    // the folder) holds no term. A word is looked for in the name as the name column shows it,
    // without a link's target.
    bool matches(const QAbstractItemModel &pack, int row) const;

private:
    QStringList m_words;
    QList<FieldText::Change> m_terms;
};
