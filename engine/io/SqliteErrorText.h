#pragma once
// SQLite's text for a failure, with the system's reason when the failure came from the file
// system: SQLite says "disk I/O error" for a full disk and for a file past its size limit alike.
// Call it right after the failing call: when SQLite kept no system error of its own, a full disk
// or file size limit is read from errno, which the failed write left.
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

inline std::string SqliteErrorText(sqlite3* db) {
    const int left = errno;
    if (!db) return "out of memory";
    std::string text = sqlite3_errmsg(db);
    const int primary = sqlite3_errcode(db) & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL && primary != SQLITE_CANTOPEN) return text;
    int error = sqlite3_system_errno(db);
    if (error == 0 && (left == ENOSPC || left == EFBIG || left == EDQUOT)) error = left;
    if (error != 0) text = std::string(std::strerror(error)) + " (" + text + ")";
    return text;
}

}  // namespace engine
