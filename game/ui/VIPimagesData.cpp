/*
 * Loads a list of picture addresses and then the pictures one after another into _image. busy_ is
 * held from the start of Fetch to its end, and through the back-off wait after a failed list, so
 * fetches do not overlap. Awake prepares the back-off that Start's first request may need.
 */
#include "game/ui/VIPimagesData.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Texture2D.h"

void VIPimagesData::Awake() {
    backoff_.Init(
        [this] {
            // Retry leaves busy_ set during the wait, so it must be cleared here or GetData would
            // return at once.
            busy_ = false;
            GetData();
        },
        {}, "VIPimagesData");
}

void VIPimagesData::Start() {
    GetData(jsonURL);
}

void VIPimagesData::GetData() {
    if (_image.empty())
        GetData(jsonURL);
}

void VIPimagesData::GetData(const std::string& url) {
    if (busy_)
        return;
    Fetch(url).Forget();
}

void VIPimagesData::Retry(const std::string& why) {
    platform::Log::Info("VIP pictures: " + why);
    backoff_.Restart().Forget();
}

// The address is taken by value because a reference could dangle once the coroutine is suspended.
platform::Task<> VIPimagesData::Fetch(std::string url) {
    busy_ = true;
    platform::Ref<VIPimagesData> self(this);
    auto list = co_await platform::WebRequest::Get(url).SendWebRequest();
    if (!self)
        co_return;
    if (list.result != platform::WebResultKind::Success) {
        Retry("the picture list failed: " + list.error);
        co_return;
    }
    std::vector<std::string> urls;
    try {
        // Kept in a named value: the range of a for loop does not extend the life of a temporary it reads from.
        const auto document = nlohmann::json::parse(list.downloadHandler.text);
        for (const auto& address : document.at("ImageURL"))
            urls.push_back(address.get<std::string>());
    } catch (const std::exception& e) {
        Retry(std::string("the picture list is not readable: ") + e.what());
        co_return;
    }
    // Sized up front so that slot i belongs to address i even when an earlier picture fails.
    _image.assign(urls.size(), nullptr);
    for (std::size_t i = 0; i < urls.size(); ++i) {
        auto picture = co_await platform::WebRequest::GetTexture(urls[i]).SendWebRequest();
        if (!self)
            co_return;
        const auto& decoded = picture.downloadHandler.texture;
        // The size is checked again because _image is public and may change during the wait.
        if (picture.result == platform::WebResultKind::Success && decoded && i < _image.size())
            _image[i] = platform::Texture2D::FromRGBA(decoded->width, decoded->height, decoded->rgba.data());
        else
            platform::Log::Info("VIP pictures: picture " + std::to_string(i) + " failed: " + picture.error);
    }
    backoff_.Stop();
    busy_ = false;
}
