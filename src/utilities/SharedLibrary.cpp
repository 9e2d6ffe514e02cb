/*
 * Binds a library's functions at run time through dlopen and dlsym.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

void* LoadLibrary(const char* file, std::initializer_list<LibraryFunction> functions)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    for (const LibraryFunction& f : functions) {
        void* address = dlsym(library, f.name);
        if (!address) {
            // Pointers set in earlier turns keep their addresses, so a caller goes by the handle.
            dlclose(library);
            return nullptr;
        }
        f.set(f.pointer, address);
    }
    return library;
}

void UnloadLibrary(void* library) { dlclose(library); }
