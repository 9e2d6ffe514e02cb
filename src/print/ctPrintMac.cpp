/*
 * Differs from ctPrint only in the object name set here.
 */
#include "ctPrintMac.h"

ctPrintMac::ctPrintMac(QWidget* parent)
    : ctPrint(parent)
{
    setObjectName(QStringLiteral("ctPrintMac"));
}
