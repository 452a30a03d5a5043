#pragma once

#include <string>
#include <vector>

#include "framework/common/ExpBackoff.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Texture.h"
#include "platform/tasks/Task.h"

// Downloads the VIP preview pictures: a JSON list of addresses ({"ImageURL": [...]}), then each picture.
// A failed list is fetched again on the back-off; a failed picture leaves its slot empty.
class VIPimagesData : public platform::Behaviour {
public:
    std::vector<platform::TextureRef> _image;
    std::string jsonURL;

    void Awake() override;
    void Start() override;

    void GetData(const std::string& url);
    // Fetches again when no pictures are known and no fetch or retry is under way.
    void GetData();

private:
    platform::Task<> Fetch(std::string url);
    void Retry(const std::string& why);

    ExpBackoff backoff_;
    bool busy_ = false;
};
