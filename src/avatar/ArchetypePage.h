#pragma once

// The page of one archetype that the explanation panel shows beside the
// avatar form when the writer picks a characteristic: its methodology, its
// name and other names, its picture from the maker's picture folder (when
// it has one), its description and examples, the core desire it belongs to
// ("Meta Desire"), its seven traits and its course through the story. The
// texts are our own reference rows (HTML), put in as they stand; only the
// description has its line ends turned into "<br>".

#include <QString>

// The page of the CharacterArchetype row of the id, read with its goal and
// that goal's methodology. No row: the page with only its style block
// filled in, every other placeholder standing as text. A failed read shows
// "Error: " and gives the same page.
QString ArchetypePage(qint64 id);

// The picture element of a picture name: its address in the picture folder,
// floated right at a width of 150.
QString ArchetypePicture(const QString& image);
