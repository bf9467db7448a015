#pragma once

#include "platform/Signal.h"

#include <QString>

/// Diagnostic output: one plain line for each event, on the standard error stream.
namespace lumo::Trace {

/// Control characters in the text become blanks, so that outside input cannot forge further lines.
void line(const QString& text);

/// An address as a trace may show it: without its user part, query and fragment, which can hold passwords.
QString address(const QString& url);

/// While the subscription lasts, the lines go to the listener instead.
Subscription capture(std::function<void(const QString&)> listener);

} // namespace lumo::Trace
