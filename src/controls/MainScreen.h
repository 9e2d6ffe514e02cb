#pragma once

// Window placement on the main screen (the primary screen's area that
// windows may take, without task bars and docks).

class QWidget;

// Moves the window so that its centre is the centre of the main screen.
// Call it once the window has its opening size, before it is shown.
void CentreOnMainScreen(QWidget* window);
