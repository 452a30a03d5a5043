#pragma once

#include "platform/engine/Component.h"

// Marks the SDK object templates created under the framework handler.
class SdkObjectCreator : public platform::Component {};
