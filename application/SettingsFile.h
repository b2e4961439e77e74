#ifndef QUORVEL_SETTINGSFILE_H
#define QUORVEL_SETTINGSFILE_H

#include <cstddef>
#include <string>

// The user's settings file ".tarnurc" in the home folder, in X resource file
// syntax: the settings are collected one line each and then replace the
// whole file at once.
class SettingsFile {
public:
    // The path of the settings file into path (size bytes): the value of HOME,
    // "/" and ".tarnurc". False when HOME is not set or empty, or when the
    // path does not fit (a cut path would name another file).
    static bool path(char *path, size_t size);

    // Adds the line "Tarnu.<name>:\t<value>", the value escaped so that the
    // resource manager reads it back unchanged (leading blanks, backslashes,
    // line breaks and control characters).
    void put(const char *name, const char *value);
    bool isEmpty() const { return text.empty(); }
    // Replaces the file at path by the lines put so far, atomically; 0 or the
    // errno value of the failure (the old file then stays as it was).
    int write(const char *path) const;

private:
    std::string text;
};

#endif
