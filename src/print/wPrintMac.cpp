/*
 * Selects the Mac design; wPrint's protected constructor does the rest.
 */
#include "wPrintMac.h"

wPrintMac::wPrintMac(QWidget* parent)
    : wPrint(Design::Mac, parent)
{
}
