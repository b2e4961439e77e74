/*
 * Defines the seven shared LresAttribute constants, each made from its attribute word, such as
 * "private" or "manage".
 */
#include "model/LresAttribute.h"

const LresAttribute LresAttribute::attrPrivate("private");
const LresAttribute LresAttribute::attrPublic("public");
const LresAttribute LresAttribute::attrMethod("method");
const LresAttribute LresAttribute::attrManage("manage");
const LresAttribute LresAttribute::attrInclude("include");
const LresAttribute LresAttribute::attrLoad("load");
const LresAttribute LresAttribute::attrInterface("interface");
