#pragma once

// The printed Proposition of Possibility: one HTML page of what the POP form
// shows at the moment of the press (nothing from the database). The
// template is filled in one pass, so a writer's text that holds a
// placeholder's name stays that text. The writer's texts go in escaped:
// with their line ends as "<br>", except the idea's title and the inciting
// incident from the Foolscap, whose line ends stay as they are. An empty
// goal state shows its question twice, as the explanation and in the
// answer's place.

#include <QString>

class ctPOP;

namespace POPReport {

// The caption of the print preview.
QString Title();
// The page template with its "@" placeholders.
QString PageTemplate();
// The page of the form's proposition.
QString Page(const ctPOP* form);

} // namespace POPReport
