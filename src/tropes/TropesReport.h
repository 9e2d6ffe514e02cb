#pragma once

// The report of one trope scene with its tropes: the scene as the editor
// shows it (unsaved edits included), the tropes as they are stored, by
// number. Everything the writer typed is HTML-escaped: the annotations and
// the essential features with their line ends as "<br>", the other texts
// with their line ends kept, and the link's address also for the single
// quotes of its attribute.

#include <QString>

struct TropesReportScene {
    QString caption;
    QString source;
    QString kind; // "Book", "Movie", or empty for neither
    QString place;
    QString goal;
    QString tactic;
    QString annotations;
    QString link;
};

class TropesReport {
public:
    // The page of the scene with the tropes of the scene's row. A failed
    // query shows "Error: " with the message; the page then holds the
    // tropes read before it.
    static QString Page(const TropesReportScene& scene, qint64 sceneId);

    // One trope's block; outcomeybna 0, 1 and 2 give "Yes, but", "No,
    // and" and "N/A", any other value nothing.
    static QString TropeBlock(const QString& nr, const QString& trope, const QString& outcome, qint64 outcomeybna,
                              const QString& devfrom, const QString& devto, const QString& features);
};
