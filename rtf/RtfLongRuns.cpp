/*
 * Puts a line separator before the character that would take a run without white space past 1000.
 */
#include "rtf/RtfLongRuns.h"

namespace lettrix::rtf {

QString LongRunBreaker::apply(QStringView text) {
    QString result;
    result.reserve(text.size() + text.size() / kMaxUnbrokenRun);
    for (QChar c : text) {
        if (c.isSpace()) {
            run_ = 0;
        } else if (++run_ > kMaxUnbrokenRun) {
            result += QChar::LineSeparator;
            // The run restarts at 1 because c itself opens it.
            run_ = 1;
        }
        result += c;
    }
    return result;
}

}  // namespace lettrix::rtf
