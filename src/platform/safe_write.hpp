// Writing files without ever leaving a half-written one: one file, or
// several as one step.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// A file that could not be written, and the system's reason.
struct WriteFailure {
  QByteArray path;  // as given
  QString why;      // for example "No space left on device"
};

// Writes several files as one step: all of them are replaced, or none is.
//
// add() writes a file's bytes into a temporary file beside it. commit() then
// renames the temporaries into place one by one, keeping each earlier file
// aside under a second name until all are in; when one cannot be put in
// place, the earlier files go back and the files the batch created are
// removed. Whatever is not committed is removed when the batch goes away.
//
// Paths are in the file system's own bytes (QFile::encodeName), so a name
// that is not valid text is still the name given. A path that is a symbolic
// link writes the file it points to, keeping that file's permissions. The
// paths of one batch must be distinct.
//
// The temporary and the kept-aside file of "NAME" are ".NAME.tessarin-P-N.new"
// and ".NAME.tessarin-P-N.old", P being the process and N a count within
// it. A run that is killed may leave them behind, so each batch first removes
// those of processes that no longer exist from the folders it writes into,
// putting a kept-aside file back where its name is empty. (An unnamed
// temporary file would not spare the names: the renames that make the step
// atomic need them.) NAME may be up to 230 bytes or so, not the system's 255.
class FileBatch {
 public:
  FileBatch();
  ~FileBatch();
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;

  // Writes `bytes` into the temporary file of `path`.
  std::optional<WriteFailure> add(const QByteArray& path, const QByteArray& bytes);

  // Puts every added file in place, or none of them.
  std::optional<WriteFailure> commit();

 private:
  struct Entry;
  std::vector<Entry> entries_;
  std::vector<std::string> swept_;  // folders already cleared of stale temporaries
};

// One file, written the same way.
std::optional<WriteFailure> write_file(const QByteArray& path, const QByteArray& bytes);

// The message for a picture (or construction file) that could not be saved:
// names the file (shown with printable(), so it stays one line) and gives
// `why`.
enum class SavedKind { Picture, Construction };
QString cannot_save_message(const QByteArray& path, const QString& why,
                            SavedKind kind = SavedKind::Picture);

}  // namespace tessarin
