#pragma once

#include "platform/base/Saturating.h"

namespace KUVO {

using platform::SaturatingAdd;
using platform::SaturatingMultiply;

} // namespace KUVO
