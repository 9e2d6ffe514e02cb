#pragma once

// The point-of-view report: the Author and SAM summary and the chosen
// person, tense and mode, as the form shows them at the press, in one HTML
// page. It reads the form's controls, never the database.

#include <QString>

class ctPointOfView;

// The page "Print Point Of View" previews. The summary is the writer's
// text: escaped, its line ends as "<br>". A group without a chosen button
// gives "[Not selected]".
QString PointOfViewPage(const ctPointOfView* form);
