#pragma once

// The printed Foolscap: the whole plan as one HTML page, read from what the
// form shows at the moment of the press (nothing from the database). Every
// text of the writer goes in escaped, line ends as "<br>"; a text that
// holds a placeholder's name stays that text (one pass over the template).

#include <QString>

class ctFoolscap;

namespace FoolscapReport {

// The page template with its "@" placeholders.
QString PageTemplate();
// The page of the form's plan.
QString Page(ctFoolscap* form);

} // namespace FoolscapReport
