// SPDX-License-Identifier: MIT
#include "celltext.h"

#include "fieldtext.h"
#include "rules.h"

#include <QCoreApplication>

#include <array>

namespace CellText {

namespace {

// The texts of every byte value, made on first use.
struct Texts
{
    std::array<QString, 256> numbers, labels;
    QString on = QStringLiteral("on"), off = QStringLiteral("off");

    Texts()
    {
        for (int i = 0; i < 256; ++i) {
            numbers[size_t(i)] = QString::number(i);
            labels[size_t(i)] = Rules::landscapeLabel(i);
        }
    }
};

const Texts &texts()
{
    // A function-local static is built on the first call and shared afterwards; C++ makes that
    // first construction thread-safe.
    static const Texts made;
    return made;
}

} // namespace

QString shown(const Field &field, int value)
{
    if (field.kind != FieldKind::Landscape)
        return plain(field, value);
    // Only 0 to 255 are in the table; any other value has its label made afresh, so 300 calls
    // Rules::landscapeLabel(300).
    return value >= 0 && value <= 255 ? texts().labels[size_t(value)] : Rules::landscapeLabel(value);
}

QString tip(const Field &field, int value)
{
    return QCoreApplication::translate("CellText", "%1: %2").arg(field.displayName(), shown(field, value));
}

QString plain(const Field &field, int value)
{
    // Any nonzero value reads as on, so 2 shows as "on" just as 1 does.
    if (FieldText::isOnOff(field))
        return value ? texts().on : texts().off;
    // A byte value copies its shared text, so 7 gives the stored "7", while -1 builds a new "-1".
    return value >= 0 && value <= 255 ? texts().numbers[size_t(value)] : QString::number(value);
}

} // namespace CellText
