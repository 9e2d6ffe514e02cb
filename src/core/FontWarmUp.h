#pragma once

// Reads the system's font configuration on a thread of its own while
// start-up waits for the databases' key derivations, so that the first
// window finds its fonts ready. Qt's font database is thread-safe: a window
// that needs a font before the reading has ended waits for it. Nothing is
// shown or changed; the destructor waits for the thread.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_worker;
};
