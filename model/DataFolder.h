#ifndef QUORVEL_DATAFOLDER_H
#define QUORVEL_DATAFOLDER_H

#include <string>

// The folder of the configuration files (lang.cf, enums.cf, the code
// templates). The application object knows it and sets it at start-up; the
// model only reads it, so the model needs no application object.

// Keeps a copy of path.
void setDataFolder(const char *path);
// The folder; "" until set.
const char *getDataFolder();
// The path of a file in the folder: folder and name with one "/" between
// them unless the folder already ends in one; name alone while no folder is
// set.
std::string getDataFile(const char *name);

#endif
