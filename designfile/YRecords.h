#ifndef QUORVEL_YRECORDS_H
#define QUORVEL_YRECORDS_H

// Plain records between design files and the interface model. Every record is
// allocated zero-filled with calloc (the new_* functions, or calloc for a
// _YResult) and every allocated text with malloc; free_YResult and
// free_YWidget release them with free.

// Widths of the fixed text fields, the terminating NUL included.
enum {
    Y_NAME_LEN = 64,
    Y_CLASS_LEN = 64,
    Y_MANAGED_LEN = 16,
    Y_QUICKHELP_LEN = 256,
    Y_TYPE_LEN = 16,
    Y_LANG_LEN = 64,
    Y_PATH_LEN = 4096,
    Y_ERROR_LEN = 256
};

// The deepest widget nesting that is read, built and written, the top widget
// being level 1: far deeper than any real interface, and shallow enough that
// walks down a tree need neither much stack nor much indentation.
enum { Y_MAX_DEPTH = 1000 };

struct _YResource {
    char name[Y_NAME_LEN];
    char *value;  // allocated
    char type[Y_TYPE_LEN];
    _YResource *next;
};

struct _YWidget {
    char name[Y_NAME_LEN];
    char className[Y_CLASS_LEN];
    char managed[Y_MANAGED_LEN];
    char quickhelp[Y_QUICKHELP_LEN];
    int helpid;  // -1: none
    _YResource *resources;
    _YWidget *child;
    _YWidget *next;
    _YWidget *up;  // set while a file is parsed only
    char *viewdata;  // allocated
};

struct _YMethod {
    char name[Y_NAME_LEN];
    char *text;  // allocated
    _YMethod *next;
};

struct _YInterface {
    char name[Y_PATH_LEN];
    _YInterface *next;
};

struct _YModule {
    char name[Y_PATH_LEN];
    _YModule *next;
};

struct _YResult {
    _YWidget *root;
    _YMethod *methods;
    _YInterface *interfaces;
    char palette[Y_PATH_LEN];
    char helpfile[Y_PATH_LEN];
    char lang[Y_LANG_LEN];
    _YModule *modules;
    char startup[Y_PATH_LEN];
    char parseError[Y_ERROR_LEN];
    int errorLine;  // line of the parse error, 0 when none or unknown
    char sourcedir[Y_PATH_LEN];
    int error;  // 0 or an errno value
};

_YResource *new_resource();
_YWidget *new_widget();  // helpid -1
_YMethod *new_method();
_YInterface *new_interface();
_YModule *new_module();

// Frees w with its resources, its child tree and all its following siblings,
// in time linear in their number and without recursion, however deep.
void free_YWidget(_YWidget *w);
void free_YResult(_YResult *r);

// Replaces *dst (freed when set) by a heap copy of src; returns the copy.
char *m_strcpy(char **dst, const char *src);

// s with every occurrence of pattern replaced by text. The result is owned
// here and valid only until the next call.
char *cpyAndReplace(const char *s, const char *pattern, const char *text);

#endif
