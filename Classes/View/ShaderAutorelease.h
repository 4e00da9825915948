#pragma once
// The create() of the shader effects and nodes: init() the new object (null
// when it could not be allocated), then autorelease it; null when init fails.

template <typename T>
T* initAutoreleased(T* object) {
    if (object == nullptr) return nullptr;
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}
