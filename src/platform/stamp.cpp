/*
 * Formats a moment as the system locale's short date, a space and its short time; the now form
 * reads the local clock.
 */
#include "platform/stamp.hpp"

#include <QLocale>

namespace tessarin {

QString stamp_text(const QDateTime& moment) {
  const QLocale locale = QLocale::system();
  return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(moment.time(), QLocale::ShortFormat);
}

QString stamp_text_now() { return stamp_text(QDateTime::currentDateTime()); }

}  // namespace tessarin
