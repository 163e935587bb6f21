#include "platform/safe_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessarin {

namespace {

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::variant<QByteArray, QString> read_small_file(const QByteArray& path, std::size_t limit) {
  // Opened without waiting (a FIFO with no writer would block the open
  // itself), then asked what it is: the answer is about the file opened, not
  // about a name that may have changed meanwhile.
  const Fd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return reason(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return reason(errno);
  if (S_ISDIR(st.st_mode)) return QStringLiteral("It is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("It is not a regular file");
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return reason(errno);

  QByteArray bytes;
  const std::size_t want = limit + 1;
  bytes.resize(static_cast<qsizetype>(want));
  std::size_t have = 0;
  while (have < want) {
    const ssize_t n = ::read(fd.get(), bytes.data() + have, want - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      return reason(errno);
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(static_cast<qsizetype>(have));
  return bytes;
}

}  // namespace tessarin
