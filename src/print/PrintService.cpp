/*
 * Holds an optional replacement print service in a function-local static and falls back to a
 * static Qt service while that slot is empty.
 */
#include "PrintService.h"

#include "QtPrintService.h"

namespace {
std::unique_ptr<PrintService>& installed()
{
    static std::unique_ptr<PrintService> service;
    return service;
}
} // namespace

PrintService& Printing()
{
    static QtPrintService qtService;
    return installed() ? *installed() : static_cast<PrintService&>(qtService);
}

std::unique_ptr<PrintService> setPrintService(std::unique_ptr<PrintService> service)
{
    // Moved out before the slot is overwritten, so the caller receives the old service alive.
    std::unique_ptr<PrintService> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}
