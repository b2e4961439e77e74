/* Grammar of the design files. The actions build the records while the file
   is read (see YReaderState.h); each action sits directly behind the token
   whose text it takes, in a state that reduces without reading ahead, so the
   token text in yreader::buffer is still that token's. */

%define api.prefix {qvdf}
%define parse.error custom

%code requires {
#include "designfile/YReaderState.h"
}

%code {
#include <cstdint>
#include <cstdio>
#include <cstring>

// A level of nesting takes four states; the reader refuses a level below
// Y_MAX_DEPTH itself, with its own message, well before the stack is full.
#define YYMAXDEPTH (8 * Y_MAX_DEPTH + 200)

int qvdflex();  // the scanner, see YReader.cpp
void qvdferror(const char *message);
using namespace yreader;
}

/* Declared in the order whose names the error messages list. */
%token WIDGET NAME STRING CLASS INTERFACE MODULE STARTUP RES_NAME
%token BRACKET_OPEN BRACKET_CLOSE PALETTE LANG MANAGED QUICKHELP PALETTE_INFO
%token VIEWDATA HELPID HELPFILE SOURCEDIR METHOD

%%

file
    : palette_block
    | interface_file
    | project_file
    ;

/* Stands before the widget block: after the first "WIDGET {" of a file the
   block's opening is the default, so an unexpected token there asks for a
   WIDGET. */
palette_block
    : WIDGET BRACKET_OPEN { if (!openWidget()) YYABORT; } palette_widgets BRACKET_CLOSE { closeWidget(); }
    ;

palette_widgets
    : widget
    | palette_widgets widget
    ;

interface_file
    : widget methods
    ;

methods
    : %empty
    | methods method
    ;

method
    : METHOD { newMethod(); } STRING { setMethodName(); } STRING { setMethodText(); }
    ;

/* naming and resources make one symbol so that a level of nesting takes four
   states of the parser's stack (WIDGET, "{", the opening, head). */
widget
    : WIDGET BRACKET_OPEN { if (!openWidget()) YYABORT; } head children_opt BRACKET_CLOSE { closeWidget(); }
    ;

head
    : naming resources_opt
    ;

naming
    : NAME STRING { setName(); }
      CLASS STRING { setClass(); }
      MANAGED STRING { setManaged(); }
      QUICKHELP STRING { setQuickhelp(); }
      helpid_opt
      VIEWDATA STRING { setViewdata(); }
    ;

helpid_opt
    : %empty
    | HELPID STRING { setHelpid(); }
    ;

resources_opt
    : %empty
    | resources
    ;

resources
    : resource
    | resources resource
    ;

resource
    : RES_NAME { newResource(); } STRING { setResourceValue(); } RES_NAME { setResourceType(); }
    ;

children_opt
    : %empty
    | children
    ;

children
    : widget
    | children widget
    ;

project_file
    : palette_opt entries lang_opt startup_opt helpfile_opt sourcedir_opt
    ;

palette_opt
    : %empty
    | PALETTE STRING { if (!setPath(palette, "PALETTE")) YYABORT; }
    ;

entries
    : %empty
    | entries entry
    ;

entry
    : INTERFACE { newInterface(); } STRING { if (!setInterfaceName()) YYABORT; }
    | MODULE { newModule(); } STRING { if (!setModuleName()) YYABORT; }
    ;

lang_opt
    : %empty
    | LANG STRING { setLang(); }
    ;

startup_opt
    : %empty
    | STARTUP STRING { if (!setPath(startup, "STARTUP")) YYABORT; }
    ;

helpfile_opt
    : %empty
    | HELPFILE STRING { if (!setPath(helpfile, "HELPFILE")) YYABORT; }
    ;

sourcedir_opt
    : %empty
    | SOURCEDIR STRING { if (!setPath(sourcedir, "SOURCEDIR")) YYABORT; }
    ;

%%

/* "parse error", and when fewer than five tokens would do, ", expecting `A'"
   followed by " or `B'" for each further one. */
static int yyreport_syntax_error(const yypcontext_t *context)
{
    enum { MOST = 4 };
    yysymbol_kind_t expected[MOST];
    int count = yypcontext_expected_tokens(context, expected, MOST);
    char message[Y_ERROR_LEN] = "parse error";
    size_t used = strlen(message);
    for (int i = 0; i < count && used < sizeof message; i++) {
        const char *name = expected[i] == YYSYMBOL_YYEOF ? "$" : yysymbol_name(expected[i]);
        used += snprintf(message + used, sizeof message - used, "%s`%s'",
                         i == 0 ? ", expecting " : " or ", name);
    }
    reportError(message);
    return 0;
}

void qvdferror(const char *message)
{
    // The only other error the parser reports: no memory for its stack.
    reportError(strcmp(message, "memory exhausted") == 0 ? "parser stack overflow" : message);
}
