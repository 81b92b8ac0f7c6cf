// SPDX-License-Identifier: MIT
#pragma once

#include "headerfile.h"

#include <QString>

#include <string>
#include <vector>

#include <dirent.h>

// The level headers of one folder as one look lists them (LEVL*.HDR in any case, no subfolders),
// sorted by name as a pack's rows are, with the folder kept open so that each file is read by its
// name inside it.
class FolderListing
{
public:
    // A header's entry: its name, where its bytes start in the listing's names, and what a look at
    // it saw.
    struct Entry
    {
        QString name;
        size_t native;
        HeaderFile::Seen stamp;
    };

    explicit FolderListing(const QString &folder);
    ~FolderListing();
    FolderListing(const FolderListing &) = delete;
    FolderListing &operator=(const FolderListing &) = delete;

    // Why the folder could not be listed, as errno said; 0 when it was.
    int error() const { return m_error; }
    // The open folder, for reading its files by name; -1 when it could not be listed.
    int fd() const { return m_fd; }
    std::vector<Entry> &entries() { return m_entries; }
    const std::vector<Entry> &entries() const { return m_entries; }
    // The system's bytes of the entry's name.
    const char *native(const Entry &entry) const { return m_natives.data() + entry.native; }

    // The order of names: in any case, and names differing only in case by their characters.
    static bool nameLess(const QString &a, const QString &b);

private:
    DIR *m_dir = nullptr;
    int m_fd = -1;
    int m_error = 0;
    std::vector<Entry> m_entries;
    std::string m_natives;
};
