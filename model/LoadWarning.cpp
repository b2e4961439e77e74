/*
 * Source objects nest like a stack: each saves the file named before it and restores it at
 * destruction, so leftOut names the innermost file being read.
 */
#include "model/LoadWarning.h"

#include <cstdio>

const char *LoadWarning::source = nullptr;

LoadWarning::Source::Source(const char *path) : previous(source)
{
    source = path;
}

LoadWarning::Source::~Source()
{
    source = previous;
}

void LoadWarning::leftOut(const char *widget, const char *what, const std::string &why)
{
    std::fprintf(stderr, "Warning: %s%s%s of widget '%s' is left out: %s.\n", source ? source : "", source ? ": " : "",
                 what, widget ? widget : "", why.c_str());
}
