// SPDX-License-Identifier: MIT
#pragma once

#include "openfile.h"
#include "packmodel.h"

#include <memory>

// Where a row's symbolic link leads: what it says, and the header of the folder it reaches, if any.
struct PackModel::Link
{
    QString target; // what the link says, as FileName holds it
    QString linked; // the name of the header of the folder it leads to; empty when it leads elsewhere
    bool leadsNowhere = false;
};

// One file of the pack: the file as last read or written, and the record as edited, kept only
// while it differs from that; a file that could not be read has no record and says why. A symbolic
// link has no record of its own, and one that leads to no header of the folder says so as its error.
// The row of the level the level window shows has no record of its own either: it shows and edits
// that window's document, whose record and baseline are the level's one state.
struct PackModel::Row
{
    QString name;  // the file's name in the folder, as FileName holds it
    QString shown; // the name for people
    OpenFile file;
    std::unique_ptr<LevelHeader> edited;
    QString error;
    HeaderFile::Seen stamp;                 // what the last look at its entry saw
    std::unique_ptr<Link> link;             // set when the file is a symbolic link
    const HeaderDocument *shared = nullptr; // the level window's document, when it shows this file
    bool changedOnDisk = false;
    bool locked = false; // the last read found the file held locked, and the row shows what it showed before

    bool readable() const { return error.isEmpty(); }
    bool editable() const { return readable() && !link; }
    bool unsaved() const { return shared ? shared->hasUnsavedEdits() : edited != nullptr; }
};
