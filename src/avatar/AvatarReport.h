#pragma once

// The avatar report: the avatar the form shows, as the form shows it at
// the press (its data, also when not yet saved; its build-up and break-down
// ratings with the valence score; what SAM learns from it; its archetypes;
// the notes), in one HTML page. It reads the form's controls, never the
// database, and writes nothing.

#include <QString>

class ctAvatar;

// The page "Print Avatar Development" previews. The writer's texts are
// escaped, the multi-line ones (the double factor problem, the SAM line,
// what SAM learns, the notes) with their line ends as "<br>"; the rating
// lines and the archetypes, our own texts, go in as they stand. Notes left
// empty print the notes field's hint.
QString AvatarReportPage(const ctAvatar* form);
