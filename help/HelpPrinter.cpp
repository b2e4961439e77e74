/*
 * Prints each call through vfprintf, counting bytes against the limit and keeping the first error,
 * after which calls print nothing.
 */
#include "help/HelpPrinter.h"

#include <cerrno>
#include <cstdarg>

void HelpPrinter::operator()(const char *format, ...)
{
    if (error)
        return;
    va_list arguments;
    va_start(arguments, format);
    int printed = vfprintf(file, format, arguments);
    if (printed < 0)
        error = errno ? errno : EIO;
    else if ((written += (unsigned long)printed) > limit)
        error = PAST_LIMIT;
    va_end(arguments);
}
