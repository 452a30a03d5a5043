#pragma once

#include <filesystem>
#include <stdexcept>

// The values the simulated remote-configuration service hands out, read from a JSON object of key to text.
class RemoteValuesFile {
public:
    // Makes the file's values the service's; a key that no setting reads and that is no A/B test key is warned
    // about once. Throws RemoteValuesError naming the file when it cannot be read, is not an object or has a
    // value that is not a text. Call after the engine started and after any services file was loaded, since both
    // replace the service's script.
    static void Load(const std::filesystem::path& file);
};

struct RemoteValuesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
