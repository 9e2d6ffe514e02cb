// The genre pages of the page area and the genre summary report.

#include "ctGenre.h"

QString ctGenre::HTMLGenreContent() { return QString(); }
QString ctGenre::HTMLGenreTime() { return QString(); }
QString ctGenre::HTMLGenreStructure() { return QString(); }
QString ctGenre::HTMLGenreStyle() { return QString(); }
QString ctGenre::HTMLGenreReality() { return QString(); }
QString ctGenre::HTMLGenre() { return QString(); }
