#pragma once

// The signal bus under its older header name.
#include "platform/events/SignalBus.h"
