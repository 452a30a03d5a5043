/*
 * Forwards transform, tag and name to the owning object. Without an owner, transform() gives null
 * and SetName names the component itself; tag() and CompareTag() require an owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}
void Component::SetName(const std::string& n) {
    if (gameObject_)
        gameObject_->SetName(n);
    else
        Object::SetName(n);
}

} // namespace platform
