/*
 * Gives whatever is attached to a scene object a pointer back to it, through which its transform,
 * tag and name are reached.
 */
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace platform {

class GameObject;
class Transform;

// Something attached to a scene object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    void SetName(const std::string& n) override;

    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent() const;

protected:
    friend class GameObject;
    // Does not own the object; null while the component is not attached.
    GameObject* gameObject_ = nullptr;
};

} // namespace platform
