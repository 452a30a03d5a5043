/*
 * Turns a click on a text into opening the link under the pointer. The link's id doubles as the
 * address to open.
 */
#include "framework/consent/CustomLinkHandler.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Sdk.h"

void CustomLinkHandler::Awake() {
    textElement = gameObject()->GetComponent<platform::Text>();
}

void CustomLinkHandler::OnPointerClick(platform::PointerEventData& data) {
    if (!textElement)
        return;
    const int index = textElement->FindIntersectingLink(data.position);
    // A negative index means that no link was hit, and it must not reach the unsigned cast below.
    if (index < 0)
        return;
    const auto links = textElement->links();
    const auto& id = links[static_cast<std::size_t>(index)].id;
    if (id.empty())
        return;
    platform::InAppBrowser::Options options;
    options.pageTitle = platform::Application::productName;
    platform::Sdk::Browser().OpenUrl(id, options);
}
