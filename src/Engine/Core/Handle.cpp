/*
 * Throws the error for using an empty handle, naming the function that was called on it.
 */
#include "Engine/Core/Handle.h"

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {

void ThrowEmptyHandle(const char* function) {
    throw MissingObjectError(std::string("The object is missing or has been destroyed, in ") + function);
}

}  // namespace Vellamir::Engine
