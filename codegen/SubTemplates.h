#ifndef QUORVEL_SUBTEMPLATES_H
#define QUORVEL_SUBTEMPLATES_H

#include <memory>
#include <string>
#include <unordered_map>

#include "codegen/Ltmpl.h"

// The sub-templates of the list keys, found in the data folder by the file
// name that a key gives. Each is read once for the life of the object (one
// interface's generation), not once per element of a list.
class SubTemplates {
public:
    explicit SubTemplates(const char *dataFolder) : folder(dataFolder) {}

    // The unfilled sub-template; empty when its file cannot be read.
    const Ltmpl &get(const char *file);

private:
    std::string folder;
    std::unordered_map<std::string, std::unique_ptr<Ltmpl>> read;
};

#endif
