/*
 * Gives the abstract interface its one out-of-line, defaulted virtual destructor.
 */
#include "editor/resources/ChooserClient.h"

ChooserClient::~ChooserClient() = default;
