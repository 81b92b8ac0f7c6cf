// SPDX-License-Identifier: MIT
#include "packfilter.h"

#include "filename.h"
#include "packmodel.h"

#include <QAbstractItemModel>

std::optional<PackFilter> PackFilter::read(QStringView text, QString &error)
{
    PackFilter filter;
    // simplified() folds every run of white space into one space, so quotes never join words: "'a
    // b'" gives "'a" and "b'", and each keeps its lone quote.
    const QStringList words = text.toString().simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString word : words) {
        // A lone quote character stays as a word; "''" or '""' becomes empty and is skipped just
        // below.
        if (word.size() >= 2 && (word.front() == u'\'' || word.front() == u'"') && word.back() == word.front())
            word = word.mid(1, word.size() - 2);
        if (word.isEmpty())
            continue;
        if (!word.contains(u'=')) {
            filter.m_words.append(word);
            continue;
        }
        QString why;
        // One word can give several changes (a pattern such as "spell.*=off"), and each becomes
        // its own term.
        const std::optional<QList<FieldText::Change>> changes = FieldText::parseChange(word, why);
        if (!changes) {
            // The first wrong term ends the read, and the words gathered so far are dropped with
            // the filter.
            error = FileName::readable(tr("%1: %2").arg(word, why));
            return std::nullopt;
        }
        filter.m_terms.append(*changes);
    }
    return filter;
}

bool PackFilter::matches(const QAbstractItemModel &pack, int row) const
{
    if (!m_words.isEmpty()) {
        // The name is fetched once per row, then every word must be found in it.
        const QString name = pack.index(row, PackModel::NameColumn).data(PackModel::ValueRole).toString();
        for (const QString &word : m_words)
            if (!name.contains(word, Qt::CaseInsensitive))
                return false;
    }
    for (const FieldText::Change &term : m_terms) {
        const QVariant value = pack.index(row, PackModel::columnOfField(term.field)).data(PackModel::ValueRole);
        // An invalid value, as a row with no record gives, fails the term before any comparison.
        if (!value.isValid() || value.toInt() != term.value)
            return false;
    }
    return true;
}
