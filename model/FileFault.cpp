#include "model/FileFault.h"

#include "designfile/YRecords.h"
#include "model/Lwidget.h"

namespace FileFault {

std::string parseError(const char *path, const _YResult *record)
{
    return std::string(path) + ":" + std::to_string(record->errorLine) + ": " + record->parseError;
}

std::string unknownClass(const char *path, _YWidget *root)
{
    const char *word = Lwidget::unknownClass(root);
    return word ? std::string(path) + ": Fatal Error: Class " + word + " not found." : "";
}

}  // namespace FileFault
