/*
 * Gives ChooserClient's defaulted destructor its one out-of-line definition.
 */
#include "editor/ChooserClient.h"

ChooserClient::~ChooserClient() = default;
