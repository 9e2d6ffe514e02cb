#pragma once

// The starting texts that the POP form shows in five of its answers while
// their column is empty. They are plain text, one LF between lines; the form
// shows them without storing them, so that the writer's first change stores
// the whole text.
//
// The two genre templates are built from one application state, the one
// the caller holds, so that every genre text in them belongs to the same
// idea and the same choice of genres.

#include <QString>

class Quillnest;

namespace POPTemplates {

// Place, time, hierarchies and the big social problem of the story's world.
QString Reality();
// The antagonist, the levels of antagonism and the antagonist's tactics.
QString Antagonism();
// The protagonist as an orphan, conflicted, skilled and flawed.
QString Protagonist();

// The core needs of the state's global and supportive genre, each with its
// caption, category and need from ContentGenre, or a notice where the idea
// has no such genre. A failed read of a genre shows "Error: " and the
// message, and that genre is then shown as missing.
QString CoreNeeds(const Quillnest& state);

// The double-factor worksheet with the caption, need and value of the
// state's global and supportive genre, as the state holds them.
QString DoubleFactor(const Quillnest& state);

} // namespace POPTemplates
