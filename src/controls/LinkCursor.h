#pragma once

// The application-wide mouse cursor of link-like labels: the pointing
// finger while the mouse is over one, the standard pointer again when it
// leaves (whatever cursor was set before is not restored).

void ShowLinkCursor();
void ShowStandardCursor();
