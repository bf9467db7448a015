/*
 * Builds the sample data of the graph tests: texts by the local clock become milliseconds since
 * the epoch, and entries made of them become the JSON the box would send.
 */
#pragma once

#include "monitoring/graph/model/GraphRange.h"
#include "platform/Numbers.h"

#include <QDateTime>

#include <ostream>

namespace lumo {

/// "2023-03-07 10:00", or "10:00" on Monday 6 March 2023, by the local clock.
inline qint64 when(const QString& text)
{
    return QDateTime::fromString(text.contains(' ') ? text : "2023-03-06 " + text, Qt::ISODate).toMSecsSinceEpoch();
}

inline TimeSpan between(const QString& from, const QString& to)
{
    return {when(from), when(to)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimeSpan.
inline void PrintTo(const TimeSpan& span, std::ostream* out)
{
    for (const qint64 time : {span.from, span.to})
        *out << QDateTime::fromMSecsSinceEpoch(time).toString("[yyyy-MM-dd HH:mm:ss.zzz]").toStdString();
}

// Two fields make a point, five a bucket. They are sent in the order they are stored, and a double
// holds the millisecond times exactly.
struct Logged {
    Logged(const char* time, double value) : fields{double(when(time)), value} {}
    Logged(const char* start, const char* stop, double smallest, double largest, double average)
        : fields{double(when(start)), double(when(stop)), smallest, largest, average}
    {
    }

    std::vector<double> fields;
};

/// The box's answer with these points or buckets.
inline QByteArray answerOf(const std::vector<Logged>& entries)
{
    QStringList list;
    for (const Logged& entry : entries) {
        QStringList fields;
        for (const double field : entry.fields)
            fields << numberText(field);
        list << '[' + fields.join(',') + ']';
    }
    // The outer list holds one curve: a single point gives [[[time,value]]], no entries give [[]].
    return "[[" + list.join(',').toUtf8() + "]]";
}

} // namespace lumo
