#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

class Object;

// Thrown when code uses a null or destroyed reference.
struct NullReference : std::runtime_error {
    NullReference(const std::string& type, const std::string& name);
};

// Shared life record of an engine object: references read it to know whether their target still exists.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
    std::string name;
};

// Base of everything the engine owns (objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return life_->name; }
    virtual void SetName(const std::string& n) { life_->name = n; }
    long GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }
    // Destruction has been requested (it takes effect at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Changes whenever a component is added, an object or component dies or an object changes parent: what a
    // lookup along the hierarchy may cache against.
    static unsigned long StructureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }

protected:
    void MarkDead() {
        life_->alive = false;
        StructureChanged();
    }
    friend class Engine;
    bool destroyRequested_ = false;

private:
    std::shared_ptr<ObjectLife> life_;
    long id_;
    static inline unsigned long structureVersion_ = 0;
};

// A weak handle to an engine object: null once the target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->Object::Life() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.LifeRecord()), ptr_(other.Raw()) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The target, or nullptr when it does not exist.
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* Raw() const { return ptr_; }
    const std::shared_ptr<ObjectLife>& LifeRecord() const { return life_; }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        if (!*this)
            throw NullReference(typeid(T).name(), life_ ? life_->name : std::string());
        return *ptr_;
    }
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

} // namespace platform
