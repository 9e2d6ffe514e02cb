/*
 * Sets up the dlgTPPC frame for category 1, 208 high and without further controls, so opening,
 * storing and closing all run in the base.
 */
#include "dlgPC.h"

namespace {

const dlgTPPC::FramePlaces kPlaces{
    .Label18 = {20, 62, 71, 20},
    .Label19 = {20, 96, 71, 20},
    .tppccategory = {112, 96, 201, 20},
    .tppcevent = {112, 62, 468, 22},
    .Label1 = {20, 20, 560, 25},
    .Label20 = {20, 128, 80, 20},
    .tppccontent = {112, 128, 468, 60},
    .heading = "Details for Progressive Complication",
};

} // namespace

dlgPC::dlgPC(qint64 tppcId)
    : dlgTPPC(tppcId, ProgressiveComplication, 208, kPlaces, {})
{
    setObjectName(QStringLiteral("dlgPC"));
}
