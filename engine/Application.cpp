#include "engine/Application.h"

// A weak reference: null when no part of the program defines the factory.
#pragma weak gamecore_create_application

namespace engine {

Application* createApplication() {
    if (&gamecore_create_application == nullptr) return nullptr;
    return gamecore_create_application();
}

}  // namespace engine
