/*
 * Writes files atomically through named temporaries beside each target. add() follows the path's
 * symbolic links, checks the target, sweeps stale temporaries from its folder and writes the
 * synced bytes into a fresh .new file. commit() then links or moves each earlier file to its .old
 * name and renames the .new over the target, undoing every step in reverse when one fails.
 * commit() empties the entries, so the destructor removes only temporaries never placed.
 */
#include "platform/safe_write.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <string_view>
#include <system_error>

#include "model/text.hpp"

namespace tessarin {

namespace {

// Both suffixes are four bytes long, which sweep relies on when it cuts either off with
// kNew.size().
constexpr std::string_view kTag = ".tessarin-";
constexpr std::string_view kNew = ".new";
constexpr std::string_view kOld = ".old";

QString reason(int error) { return QString::fromStdString(std::generic_category().message(error)); }

struct Place {
  std::string dir, name;
};

// Splits at the last slash: "/a/b.png" gives "/a" and "b.png", "/b.png" gives "/", and a bare
// "b.png" gives ".".
Place place_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Where writing `path` lands: the end of its chain of symbolic links, or
// nothing with `error` set.
std::optional<std::string> resolved(std::string path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    // A path that does not exist yet, or is no link, is where the file lands.
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    // A target that fills the whole buffer may have been cut short, so it counts as too long.
    if (length < 0 || length == static_cast<ssize_t>(sizeof target)) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return std::nullopt;
    }
    std::string next(target, static_cast<std::size_t>(length));
    // A relative target is read from the link's own folder, not the working one.
    path = !next.empty() && next.front() == '/' ? next : place_of(path).dir + '/' + next;
  }
  error = ELOOP;
  return std::nullopt;
}

bool exists(const std::string& path) {
  struct stat st {};
  // Any failure other than a missing name counts as existing, so a kept-aside file is never
  // renamed over something that could not be checked.
  return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Signal 0 only tests the process; ESRCH means there is none, while a refusal such as EPERM means
// it still lives.
bool process_is_gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the temporaries that batches of processes no longer running left in
// `dir`, and puts back a kept-aside file whose name is empty. (Those of this
// process may belong to a batch still open.)
void sweep(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(d)) names.emplace_back(entry->d_name);
    closedir(d);
  }
  for (const std::string& name : names) {
    const std::string_view n = name;
    const bool old = n.ends_with(kOld);
    if (n.size() < 2 || n.front() != '.' || !(old || n.ends_with(kNew))) continue;
    const std::string_view stem = n.substr(1, n.size() - 1 - kNew.size());  // NAME.tessarin-P-N
    const std::size_t tag = stem.rfind(kTag);
    if (tag == std::string_view::npos || tag == 0) continue;
    // For ".plot.png.tessarin-123-4.new" the stem is "plot.png.tessarin-123-4", the tag starts at
    // 8, and the id "123-4" yields process 123 and count 4; any other name is left alone.
    const std::string_view id = stem.substr(tag + kTag.size());
    pid_t pid = 0;
    unsigned long count = 0;
    const auto p = std::from_chars(id.data(), id.data() + id.size(), pid);
    if (p.ec != std::errc() || pid <= 0 || p.ptr == id.data() + id.size() || *p.ptr != '-')
      continue;
    const auto c = std::from_chars(p.ptr + 1, id.data() + id.size(), count);
    if (c.ec != std::errc() || c.ptr != id.data() + id.size()) continue;
    if (pid == getpid() || !process_is_gone(pid)) continue;

    const std::string path = dir + '/' + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const std::string target = dir + '/' + std::string(stem.substr(0, tag));
    // A .old whose NAME is free goes back as NAME, since a run killed during commit may have moved
    // the only copy there; every other match is deleted.
    if (old && !exists(target) && rename(path.c_str(), target.c_str()) == 0) continue;
    unlink(path.c_str());
  }
}

// 0, or the error that stopped `bytes` reaching the disk.
int write_all(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, static_cast<std::size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    left -= n;
  }
  // Some file systems cannot sync; the data is written all the same.
  if (fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
  return 0;
}

// Shared by every batch and thread of the process, so each temporary name is new within it.
std::atomic<unsigned long> temporaries{0};

}  // namespace

struct FileBatch::Entry {
  QByteArray path;     // as given
  std::string target;  // where it lands
  std::string temporary, aside;
  // How the earlier file was kept: linked leaves it at its name as well, moved takes it off that
  // name for the moment.
  enum class Aside { none, linked, moved } kept = Aside::none;
  bool placed = false;
};

FileBatch::FileBatch() = default;

// After commit the list is empty, so this removes only temporaries of a batch never committed.
FileBatch::~FileBatch() {
  for (const Entry& e : entries_)
    if (!e.placed) unlink(e.temporary.c_str());
}

std::optional<WriteFailure> FileBatch::add(const QByteArray& path, const QByteArray& bytes) {
  const auto failure = [&](int error) { return WriteFailure{path, reason(error)}; };
  int error = 0;
  const std::optional<std::string> target = resolved(path.toStdString(), error);
  if (!target) return failure(error);
  const Place place = place_of(*target);
  if (place.name.empty()) return failure(EISDIR);
  struct stat st {};
  const bool replaces = lstat(target->c_str(), &st) == 0;
  if (replaces && S_ISDIR(st.st_mode)) return failure(EISDIR);
  if (replaces && !S_ISREG(st.st_mode))
    return WriteFailure{path, QStringLiteral("Not a regular file")};
  // A file made read-only is meant to stay as it is, though its folder would
  // let it be replaced.
  if (replaces && access(target->c_str(), W_OK) != 0) return failure(errno);

  // Each folder is swept once per batch, before its first temporary is made.
  if (std::find(swept_.begin(), swept_.end(), place.dir) == swept_.end()) {
    sweep(place.dir);
    swept_.push_back(place.dir);
  }
  // For "/d/plot.png" in process 123 as the seventh temporary this is
  // "/d/.plot.png.tessarin-123-7".
  const std::string stem = place.dir + "/." + place.name + std::string(kTag) +
                           std::to_string(getpid()) + '-' + std::to_string(++temporaries);
  Entry e{path, *target, stem + std::string(kNew), stem + std::string(kOld)};

  // O_EXCL refuses an existing name, so a leftover or a link there is never written through.
  const int fd = open(e.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failure(errno);
  // The replacement takes the permissions of the file it replaces; a new file gets 0666 less the
  // umask.
  if (replaces) (void)fchmod(fd, st.st_mode & 07777);
  error = write_all(fd, bytes);
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    unlink(e.temporary.c_str());
    return failure(error);
  }
  entries_.push_back(std::move(e));
  return std::nullopt;
}

std::optional<WriteFailure> FileBatch::commit() {
  // 0, or the error that kept `e` from its place.
  const auto put_in_place = [](Entry& e) {
    struct stat st {};
    if (lstat(e.target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      // A second name keeps the earlier file in place; where the file system
      // has no hard links it moves aside for a moment.
      if (link(e.target.c_str(), e.aside.c_str()) == 0)
        e.kept = Entry::Aside::linked;
      else if (rename(e.target.c_str(), e.aside.c_str()) == 0)
        e.kept = Entry::Aside::moved;
      else
        return errno;
    }
    // The rename replaces the file in one step, so the name always shows either the earlier file
    // or the new one.
    if (rename(e.temporary.c_str(), e.target.c_str()) != 0) return errno;
    e.placed = true;
    return 0;
  };
  const auto take_back = [](Entry& e) {
    switch (e.kept) {
      case Entry::Aside::linked:
        // Renaming a second name of the file in place would do nothing.
        if (e.placed)
          rename(e.aside.c_str(), e.target.c_str());
        else
          unlink(e.aside.c_str());
        break;
      case Entry::Aside::moved: rename(e.aside.c_str(), e.target.c_str()); break;
      case Entry::Aside::none:
        if (e.placed) unlink(e.target.c_str());
        break;
    }
    e.placed = false;
  };

  std::optional<WriteFailure> failure;
  std::size_t tried = 0;
  // tried also counts the entry that failed, so the undo below covers it and any aside it made.
  while (tried < entries_.size() && !failure) {
    Entry& e = entries_[tried++];
    if (const int error = put_in_place(e)) failure = WriteFailure{e.path, reason(error)};
  }
  if (failure) {
    for (std::size_t i = tried; i-- > 0;) take_back(entries_[i]);
    // Temporaries already renamed no longer exist under that name, so this removes only those
    // never placed.
    for (const Entry& e : entries_) unlink(e.temporary.c_str());
  } else {
    for (const Entry& e : entries_)
      if (e.kept != Entry::Aside::none) unlink(e.aside.c_str());
  }
  entries_.clear();
  return failure;
}

std::optional<WriteFailure> write_file(const QByteArray& path, const QByteArray& bytes) {
  FileBatch batch;
  if (auto failure = batch.add(path, bytes)) return failure;
  return batch.commit();
}

// For example: The picture “/tmp/a.png” could not be saved: No space left on device. The reason
// comes without its stop, which is added here.
QString cannot_save_message(const QByteArray& path, const QString& why, SavedKind kind) {
  const QString shown = QString::fromStdString(printable(path.toStdString()));
  const QString what = kind == SavedKind::Construction ? QStringLiteral("construction")
                                                       : QStringLiteral("picture");
  return QStringLiteral("The %1 \u201c%2\u201d could not be saved: %3.")
      .arg(what, QDir::toNativeSeparators(shown), why);
}

}  // namespace tessarin
