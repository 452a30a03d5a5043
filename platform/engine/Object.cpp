/*
 * Gives engine objects their shared life record and a unique id, and marks the record dead on
 * destruction, so a Ref that still holds it reads as null instead of following a stale pointer.
 */
#include "platform/engine/Object.h"

#include <cxxabi.h>

namespace platform {

namespace {
long nextId = 0;

std::string Demangle(const std::string& name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    // __cxa_demangle allocates its result with malloc; freeing null after a failure does nothing.
    std::free(out);
    return result;
}
} // namespace

NullReference::NullReference(const std::string& type, const std::string& name)
    : std::runtime_error("NullReference: " + Demangle(type) + (name.empty() ? "" : " '" + name + "'") +
                         " does not exist") {}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(++nextId) {
    life_->object = this;
}

Object::~Object() {
    life_->alive = false;
    StructureChanged();
    life_->object = nullptr;
}

} // namespace platform
