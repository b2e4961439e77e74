#ifndef QUORVEL_YREADERSTATE_H
#define QUORVEL_YREADERSTATE_H

#include <cstddef>

#include "designfile/YRecords.h"

// State of the reader during one parse, shared by parse, the scanner and the
// parser's actions. Not re-entrant: one parse at a time.
namespace yreader {

extern _YWidget *root_widget;
extern _YWidget *parent_widget;  // innermost open block
extern _YWidget *a_widget;       // widget whose naming and resources are read
extern _YResource *a_res;        // last resource of a_widget
extern _YMethod *first_method, *current_method;
extern _YInterface *first_interface, *current_interface;
extern _YModule *first_module, *current_module;
extern char palette[Y_PATH_LEN];
extern char lang[Y_LANG_LEN];
extern char startup[Y_PATH_LEN];
extern char helpfile[Y_PATH_LEN];
extern char sourcedir[Y_PATH_LEN];
extern char parseError[Y_ERROR_LEN];
extern char *buffer;  // text of the last string (without its quotes) or name

void reset();

// Scanner side: keep a token's text in buffer.
void keepText(const char *name, size_t length);
// The text between a string's quotes, with backslash-quote read as a quote.
void keepString(const char *text, size_t length);

// Prints an error line on standard output and keeps it in parseError.
void reportError(const char *message);

// Parser actions.
// Refuses (with an error, answering false) a widget below Y_MAX_DEPTH levels.
bool openWidget();
void closeWidget();
void setName();
void setClass();
void setManaged();
void setQuickhelp();
void setHelpid();
void setViewdata();
void newResource();  // also takes the resource name
void setResourceValue();
void setResourceType();
void newMethod();
void setMethodName();
void setMethodText();
void newInterface();
void newModule();
void setLang();
// File names are never cut: these answer false and report an error when the
// name does not fit.
bool setInterfaceName();
bool setModuleName();
bool setPath(char *field, const char *keyword);

}  // namespace yreader

#endif
