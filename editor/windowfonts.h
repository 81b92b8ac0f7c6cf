// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The two faces of the window: a narrow sans serif for every caption, and a
// classical display face for the big number labels and the script boxes.
namespace WindowFonts {

QFont body();
QFont title(qreal points);

} // namespace WindowFonts
