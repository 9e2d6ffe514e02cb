#pragma once

// The mouse wheel over a popup never changes its choice: a writer who
// turns the wheel over a form means to scroll, and a popup under the
// pointer would otherwise step through its rows and store each one. The
// wheel event goes on to the popup's parent as though the popup were not
// there, and the parent does with it what it does with any wheel (most
// forms nothing; a scroll area scrolls). Nor does the wheel give a popup
// the focus. Keys and clicks choose as before, and the open list of a
// popup scrolls under the wheel as any list does.
//
// The form builder guards every popup it makes; a popup made elsewhere is
// guarded by Guard.

class QComboBox;

namespace PopupWheel {

void Guard(QComboBox* popup);

} // namespace PopupWheel
