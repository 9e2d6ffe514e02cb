#pragma once

// The five-commandments report: the idea, the scene data, the inciting
// incident, the plot turns, the crisis, the climax and the resolution of
// the scene, as the form shows them at the press (a caption typed but not
// yet saved included), in one HTML page. It reads the form's controls,
// never the database.

#include <QString>

class ctFiveCommandments;

// The page "Print Five Commandments" previews. Every text of the form goes
// in escaped, its line ends as "<br>"; a text area that shows its hint (or
// holds nothing) gives "[No data]", a radio group without a chosen button
// "[Not selected]", a popup without a selected row nothing. The plot turns
// come in the list's order, one line each, "Progressive Complication: " or
// "Turning Point: " and the event.
QString FiveCommandmentsPage(const ctFiveCommandments* form);
