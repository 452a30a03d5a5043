#pragma once

class ZorvFrameworkSettings;

// The framework's settings object, or its authored defaults while the framework is not running.
class GameSettings {
public:
    static const ZorvFrameworkSettings& Current();
};
