// The date-and-time stamp of saved and printed plots.
#pragma once

#include <QDateTime>
#include <QString>

namespace tessarin {

// The moment in the user's locale: short date, a space, short time.
QString stamp_text(const QDateTime& moment);

// The stamp for now, taken once per save or print command.
QString stamp_text_now();

}  // namespace tessarin
