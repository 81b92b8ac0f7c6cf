// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and, when a session leaves it unset, warns
// on standard error and falls back to a folder under the temporary folder. These pick the same
// folder ahead of Qt, so that a start from a bare terminal, su or a service prints nothing.

// Whether a folder may hold runtime files: a folder itself (not a link to one), owned by this
// user and open to no one else (mode 0700).
bool isPrivateFolder(const QString &path);

// The system's per-user folder when it is private; else the fallback, made when missing and
// taken when private; else an empty string.
QString pickRuntimeFolder(const QString &systemFolder, const QString &fallbackFolder);

// Sets XDG_RUNTIME_DIR, when it is unset or empty, to /run/user/UID or to the folder Qt would
// fall back to (the temporary folder's runtime-USER); leaves it unset when neither is private.
// Call before the application object is made.
void setRuntimeFolderIfUnset();
