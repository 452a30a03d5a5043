/*
 * Holds the one process-wide clipboard string, which starts out empty.
 */
#include "platform/engine/GUIUtility.h"

namespace platform {

std::string GUIUtility::systemCopyBuffer;

} // namespace platform
