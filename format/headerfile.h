// SPDX-License-Identifier: MIT
#pragma once

#include "levelheader.h"

#include <QString>

// Moving a LevelHeader between a file on disk and memory, never blocking and never truncating.
namespace HeaderFile {

// Reads the first bytes of the file at path over a cleared record. On any failure returns false
// and leaves the record as it was.
bool load(const QString &path, LevelHeader &header);

// Writes the record over the first LevelHeader::Size bytes of the file, keeping any longer tail,
// and returns true only once the bytes are synced to disk and the file closed cleanly.
bool save(const QString &path, const LevelHeader &header);

} // namespace HeaderFile
