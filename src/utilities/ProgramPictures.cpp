/*
 * Gives the program its fixed set of pictures through one accessor function each, plus a catalog
 * of them and a query for whether one is built yet. An accessor passes its enum value to a shared
 * vector of slots, and the slot builds the icon on first use. Names, slots and enum values line up
 * by position, so the three must change together.
 */
#include "ProgramPictures.h"

#include "PictureSlot.h"

#include <vector>

namespace {

// The values index both kNames and the slot vector, so they must run from 0 without gaps;
// PictureCount stays last because it sizes the array.
enum Picture {
    Idea,
    Foolscap,
    Genre,
    POP,
    NarrativeDevice,
    PointOfView,
    EventSynthesis,
    FiveCommandments,
    LogoLarge,
    AvatarDevelopment,
    LogoSmall,
    Tropes,
    PictureCount
};

const char* const kNames[PictureCount] = {
    "Kachel_Idea_200x200",
    "Kachel_Foolscap_200x200",
    "Kachel_Genre_200x200",
    "Kachel_POP_200x200",
    "Kachel_NarrativeDevice_200x200",
    "Kachel_PointOfView_200x200",
    "Kachel_EventSynthesis_200x200",
    "Kachel_FiveCommandments_200x200",
    "LogoQuillnest_200x200",
    "Kachel_AvatarDevelopment_200x200",
    "LogoQuillnest_50x50",
    "Kachel_Tropes_200x200",
};

// One slot per picture, all empty when the program starts.
std::vector<PictureSlot>& pictureSlots()
{
    // Created on the first call and not resized afterwards, so references to the icons inside the
    // slots stay valid.
    static std::vector<PictureSlot> all = [] {
        std::vector<PictureSlot> v;
        v.reserve(PictureCount);
        for (const char* name : kNames)
            v.emplace_back(QString::fromLatin1(name));
        return v;
    }();
    return all;
}

const QIcon& picture(Picture p) { return pictureSlots()[p].picture(); }

} // namespace

const QIcon& Kachel_Idea_200x200() { return picture(Idea); }
const QIcon& Kachel_Foolscap_200x200() { return picture(Foolscap); }
const QIcon& Kachel_Genre_200x200() { return picture(Genre); }
const QIcon& Kachel_POP_200x200() { return picture(POP); }
const QIcon& Kachel_NarrativeDevice_200x200() { return picture(NarrativeDevice); }
const QIcon& Kachel_PointOfView_200x200() { return picture(PointOfView); }
const QIcon& Kachel_EventSynthesis_200x200() { return picture(EventSynthesis); }
const QIcon& Kachel_FiveCommandments_200x200() { return picture(FiveCommandments); }
const QIcon& LogoQuillnest_200x200() { return picture(LogoLarge); }
const QIcon& Kachel_AvatarDevelopment_200x200() { return picture(AvatarDevelopment); }
const QIcon& LogoQuillnest_50x50() { return picture(LogoSmall); }
const QIcon& Kachel_Tropes_200x200() { return picture(Tropes); }

const QList<ProgramPicture>& ProgramPictureCatalog()
{
    // Holds the accessor functions themselves, not their results, so making the catalog opens no
    // picture file. The sizes are written out here rather than read from the files, and have to be
    // kept in step with them.
    static const QList<ProgramPicture> catalog = {
        {QString::fromLatin1(kNames[Idea]), QSize(200, 200), Kachel_Idea_200x200},
        {QString::fromLatin1(kNames[Foolscap]), QSize(200, 200), Kachel_Foolscap_200x200},
        {QString::fromLatin1(kNames[Genre]), QSize(200, 200), Kachel_Genre_200x200},
        {QString::fromLatin1(kNames[POP]), QSize(200, 200), Kachel_POP_200x200},
        {QString::fromLatin1(kNames[NarrativeDevice]), QSize(200, 200), Kachel_NarrativeDevice_200x200},
        {QString::fromLatin1(kNames[PointOfView]), QSize(200, 200), Kachel_PointOfView_200x200},
        {QString::fromLatin1(kNames[EventSynthesis]), QSize(200, 200), Kachel_EventSynthesis_200x200},
        {QString::fromLatin1(kNames[FiveCommandments]), QSize(200, 200), Kachel_FiveCommandments_200x200},
        {QString::fromLatin1(kNames[LogoLarge]), QSize(200, 200), LogoQuillnest_200x200},
        {QString::fromLatin1(kNames[AvatarDevelopment]), QSize(200, 200), Kachel_AvatarDevelopment_200x200},
        {QString::fromLatin1(kNames[LogoSmall]), QSize(50, 50), LogoQuillnest_50x50},
        {QString::fromLatin1(kNames[Tropes]), QSize(200, 200), Kachel_Tropes_200x200},
    };
    return catalog;
}

bool ProgramPictureBuilt(const QString& name)
{
    // Looks without building: asking about a picture does not load it. An unknown name gives
    // false, just as a picture not yet built does.
    for (const PictureSlot& slot : pictureSlots())
        if (slot.name() == name)
            return slot.isBuilt();
    return false;
}
