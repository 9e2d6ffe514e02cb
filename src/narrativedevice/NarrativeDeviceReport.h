#pragma once

// The narrative-device report: the idea, the Author, SAM and SAM's
// problem as the form shows them at the press, in one HTML page. It reads
// the form's controls, never the database, and writes nothing.

#include <QString>

class ctNarrativeDevice;

// The page "Print Narrative Device" previews. The writer's texts are
// escaped (a multi-line text with its line ends as "<br>"); a choice not
// made gives "[Not selected]", an area showing its hint "[No data]" (the
// avatar area "[No Data]"), an empty one-line field "[No data]".
QString NarrativeDevicePage(const ctNarrativeDevice* form);
