/*
 * Writes cleaned lines to standard error or to capturing listeners, and strips addresses of what
 * may be secret.
 */
#include "platform/Trace.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace lumo {
namespace {

Signal<const QString&> captured;

} // namespace

void Trace::line(const QString& text)
{
    QString plain = text;
    std::ranges::replace_if(
        plain, [](QChar c) { return c.category() == QChar::Other_Control; }, QChar(u' '));
    if (captured.empty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(plain));
    else
        captured(plain);
}

QString Trace::address(const QString& url)
{
    static const QRegularExpression schemePattern(R"(\A[A-Za-z]+://)");
    static const QRegularExpression queryStart("[?#]");
    const QString scheme = schemePattern.match(url).captured();
    const qsizetype query = url.indexOf(queryStart);
    // The last at sign counts, since a password may contain one itself.
    const qsizetype at = url.lastIndexOf(u'@');
    // With an at sign behind a question mark there is no telling a careless password from a query.
    if (query >= 0 && at > query)
        return scheme + "...";
    // Without a query the index is -1, and left then returns the whole string. Without an at sign
    // only the scheme is skipped, which is put back in front; otherwise everything up to the at
    // sign goes.
    return scheme + url.left(query).mid(std::max(at + 1, scheme.size()));
}

Subscription Trace::capture(std::function<void(const QString&)> listener)
{
    return captured.subscribe(std::move(listener));
}

} // namespace lumo
