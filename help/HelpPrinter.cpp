#include "help/HelpPrinter.h"

#include <cerrno>
#include <cstdarg>

void HelpPrinter::operator()(const char *format, ...)
{
    if (error)
        return;
    va_list arguments;
    va_start(arguments, format);
    if (vfprintf(file, format, arguments) < 0)
        error = errno ? errno : EIO;
    va_end(arguments);
}
