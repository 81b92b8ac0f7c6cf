// SPDX-License-Identifier: MIT
#include "levelheader.h"
#include <QTest>
class TstHeader : public QObject { Q_OBJECT private slots: void t() { LevelHeader h; QCOMPARE(h.copyOut().size(), 616); } };
QTEST_GUILESS_MAIN(TstHeader)
#include "tst_header.moc"
