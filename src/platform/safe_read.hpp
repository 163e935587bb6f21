// Reading a small file the user named, without ever blocking on something
// that is not a file: a FIFO, a device or a folder is refused before a byte
// is read.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <variant>

namespace tessarin {

// The bytes of the regular file (or symbolic link to one) at `path`, in the
// file system's own bytes (QFile::encodeName): at most `limit` + 1 bytes, so
// that a caller can tell a file longer than `limit`. Otherwise the reason, a
// sentence without its final stop ("It is not a regular file", "No such file
// or directory").
std::variant<QByteArray, QString> read_small_file(const QByteArray& path, std::size_t limit);

}  // namespace tessarin
