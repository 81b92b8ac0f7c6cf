// SPDX-License-Identifier: MIT
#include "folderlisting.h"

#include "filename.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <strings.h>

namespace {

// Whether a name is a level header's: LEVL*.HDR in any case.
bool isHeaderName(const char *name, size_t length)
{
    return length >= 8 && ::strncasecmp(name, "LEVL", 4) == 0 && ::strcasecmp(name + length - 4, ".HDR") == 0;
}

} // namespace

FolderListing::FolderListing(const QString &folder)
    : m_dir(::opendir(FileName::toNative(folder).constData()))
{
    if (!m_dir) {
        m_error = errno;
        return;
    }
    m_fd = ::dirfd(m_dir);
    while (const dirent *entry = ::readdir(m_dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (!isHeaderName(entry->d_name, length) || entry->d_type == DT_DIR)
            continue;
        m_entries.push_back(
            {FileName::fromNative(QByteArrayView(entry->d_name, qsizetype(length))), m_natives.size(), {}});
        m_natives.append(entry->d_name, length + 1);
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry &a, const Entry &b) { return nameLess(a.name, b.name); });
}

FolderListing::~FolderListing()
{
    if (m_dir)
        ::closedir(m_dir);
}

// Names are compared a plain ASCII character at a time as long as both have one, which is all of
// most names; the rest is compared as text, as the whole would be.
bool FolderListing::nameLess(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    qsizetype i = 0;
    int c = 0;
    for (; i < common && x[i] < 0x80 && y[i] < 0x80; ++i) {
        const char16_t p = x[i] >= u'A' && x[i] <= u'Z' ? char16_t(x[i] + 32) : x[i];
        const char16_t q = y[i] >= u'A' && y[i] <= u'Z' ? char16_t(y[i] + 32) : y[i];
        if (p != q) {
            c = p < q ? -1 : 1;
            break;
        }
    }
    if (c == 0 && i < common)
        c = QStringView(a).sliced(i).compare(QStringView(b).sliced(i), Qt::CaseInsensitive);
    else if (c == 0)
        c = a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    return c != 0 ? c < 0 : a < b;
}
