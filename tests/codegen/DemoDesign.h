#ifndef QUORVEL_TEST_DEMODESIGN_H
#define QUORVEL_TEST_DEMODESIGN_H

#include <string>
#include <utility>
#include <vector>

#include "codegen/InterfaceInfo.h"
#include "codegen/Lfile.h"
#include "framework/core/RefArray.h"

// A widget of a hand-made design, as the model would hand it to the
// code-generation records, with the class the toolkit gives it.
struct DesignWidget {
    WidgetInput input;
    const char *header;
    const char *quickHelp;
    const char *toolkitClass;
    std::vector<ResourceInput> resources;
    std::vector<std::pair<const char *, const char *>> callbacks;  // callback, method or $widget
    std::vector<std::pair<const char *, const char *>> relations;  // resource, widget
};

struct DesignInterface {
    const char *name;
    std::vector<DesignWidget> widgets;  // in pre-order
};

// Fills the records of an interface the way the widget-tree walk does.
void fillInterface(InterfaceInfo &info, const DesignInterface &design);

// The demo project "demo.prj": the start-up interface Main (menu bar with a
// pulldown, a dialog shown by a button, a compiled-in pixmap, form
// attachments, help ids, quick help, a link to Panel) and Panel.
const std::vector<DesignInterface> &demoProject();

// Each designed widget as "<parent> <name> <class>", where the widget the
// toolkit makes for a link is named after the linked interface.
std::vector<std::string> expectedTree(const DesignInterface &design);

// The templates of the language, as installed: a folder per language.
std::string languageFolder(const char *language);

// Generates a project whose start-up interface is the first one in the
// language into sourceFolder (user files included) and writes every file;
// returns the files' names. Fails the test on any error.
std::vector<std::string> generateProject(const char *language, const char *extension,
                                         const std::string &sourceFolder, const char *projectFile,
                                         const std::vector<DesignInterface> &interfaces);

// The demo project, with the pixmap it includes.
std::vector<std::string> generateDemo(const char *language, const char *extension,
                                      const std::string &sourceFolder);

// Deletes the files of a generation run and empties the list.
void deleteFiles(RefArray<Lfile> &files);

#endif
