#pragma once

// A library loaded while the program runs, by its file name, with the
// functions the program calls in it, so that a program that never needs it
// never maps it, nor the libraries it brings.

#include <initializer_list>

// One function of the library: its name, and the pointer that takes it.
struct LibraryFunction {
    const char* name;
    void* pointer;
    void (*set)(void* pointer, void* address);
};

// The function of the name, into the pointer (for LoadLibrary).
template <class F>
LibraryFunction Function(F*& pointer, const char* name)
{
    return {name, &pointer, [](void* to, void* address) { *static_cast<F**>(to) = reinterpret_cast<F*>(address); }};
}

// Loads the library and takes each of the functions from it: the library's
// handle, or nullptr when the library or one of its functions is missing
// (nothing then stays loaded).
void* LoadLibrary(const char* file, std::initializer_list<LibraryFunction> functions);
// Lets go of a library that LoadLibrary loaded.
void UnloadLibrary(void* library);
