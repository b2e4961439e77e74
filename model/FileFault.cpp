/*
 * Builds the fault texts shown to the user for design files, each starting with the file's path;
 * the callers decide where the text appears.
 */
#include "model/FileFault.h"

#include "designfile/YRecords.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"
#include "model/WidgetRecords.h"

namespace FileFault {

std::string parseError(const char *path, const _YResult *record)
{
    return std::string(path) + ":" + std::to_string(record->errorLine) + ": " + record->parseError;
}

std::string unknownClass(const char *path, _YWidget *root)
{
    const char *word = WidgetRecords::unknownClass(root);
    // An empty string rather than a message tells the caller that the catalogue knows every class
    // of the tree.
    return word ? std::string(path) + ": Fatal Error: Class " + word + " not found." : "";
}

std::string keptUnread(const char *path, const std::string &fault)
{
    return "'" + std::string(path) + "' is not written: it would lose what could not be read from it.\n" + fault +
           "\nMend the file, or give the palette another file name in the project settings.";
}

std::vector<std::string> missingLinks(const char *path, Lwidget *top, Lproject *project)
{
    std::vector<std::string> faults;
    // Every widget of the tree is checked, not only top's children; a widget whose
    // getNameOfLinkedInterface is null is no link and is skipped, and each missing interface gives
    // one text per link naming it.
    for (Lwidget *w : top->subtree()) {
        const char *linked = w->getNameOfLinkedInterface();
        if (linked && !project->existNamedInterface(linked))
            faults.push_back(std::string(path) + ": the link '" + w->getName() + "' names the interface '" + linked +
                             "', which the project does not have.");
    }
    return faults;
}

}  // namespace FileFault
