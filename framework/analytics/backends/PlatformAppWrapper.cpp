#include "framework/analytics/backends/PlatformAppWrapper.h"

platform::Task<bool> PlatformAppWrapper::Init() { return platform::Task<bool>::FromResult(true); }
