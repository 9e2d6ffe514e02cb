#pragma once

// The scene event synthesis report: the idea, the scene's data and the
// answers of the five synthesis tabs, as the form shows them at the press,
// in one HTML page. It reads the form's controls, never the database.

#include <QString>

class ctSceneEventSynthesis;

// The page "Print Scene Event Synthesis" previews. The writer's texts are
// escaped; those of the text areas and of the idea's summary have their
// line ends as "<br>". A popup with nothing chosen, or standing on no row,
// gives its first row, "-- Please select --"; a text area showing its hint
// gives the hint.
QString SceneEventSynthesisPage(const ctSceneEventSynthesis* form);
