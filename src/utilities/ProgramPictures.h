#pragma once

// The program's pictures: a square tile for each of the ten tools and the
// product logo in two sizes. Each accessor returns one QIcon holding the
// representations for the scale factors 1, 2 and 3 (the files
// ":/pictures/<accessor>.png", "<accessor>@2x.png", "<accessor>@3x.png"),
// built on its first successful call and shared by every caller for the
// rest of the run; building one never builds another. A picture whose
// files cannot be read is a null QIcon, and the next call tries again.
//
// Drawing one: QIcon::paint(&painter, rect) picks the representation for
// the painter's device; a label takes
// icon.pixmap(QSize(200, 200), label->devicePixelRatioF());
// Funcs->ImgScale(icon, w, h) fits its base (1x) representation into a box.
// User-interface thread only.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

const QIcon& Kachel_Idea_200x200();
const QIcon& Kachel_Foolscap_200x200();
const QIcon& Kachel_Genre_200x200();
const QIcon& Kachel_POP_200x200();
const QIcon& Kachel_NarrativeDevice_200x200();
const QIcon& Kachel_PointOfView_200x200();
const QIcon& Kachel_EventSynthesis_200x200();
const QIcon& Kachel_FiveCommandments_200x200();
const QIcon& LogoQuillnest_200x200();
const QIcon& Kachel_AvatarDevelopment_200x200();
const QIcon& LogoQuillnest_50x50();
const QIcon& Kachel_Tropes_200x200();

struct ProgramPicture {
    QString name;  // the accessor's name, also the files' base name
    QSize size;    // in points, at scale factor 1
    const QIcon& (*accessor)();
};

// The twelve pictures in the order above.
const QList<ProgramPicture>& ProgramPictureCatalog();
// Whether the named picture has been built in this run (false for an
// unknown name).
bool ProgramPictureBuilt(const QString& name);
