// Which text controls of the tool windows and dialogs check spelling and
// which hide their selection without focus: every text area of several
// lines checks spelling, no one-line field does, and the selection is
// hidden in the areas of the Foolscap, the enlargeable area and its dialog,
// the five-commandments, point-of-view and narrative-device forms and the
// avatar's notes and SAM line.

#include "RecordingMessageService.h"
#include "SelectionHiding.h"
#include "SpellHighlighter.h"
#include "TestEnvironment.h"
#include "dlgDictEdit.h"
#include "dlgGenTxtFld.h"
#include "dlgPC.h"
#include "dlgTP.h"
#include "dlgTextareaEnlarged.h"
#include "wAvatarDevelopment.h"
#include "wFiveCommandments.h"
#include "wFoolscap.h"
#include "wGenre.h"
#include "wIdea.h"
#include "wNarrativeDevice.h"
#include "wPOP.h"
#include "wPointOfView.h"
#include "wSceneEventSynthesis.h"
#include "wTropes.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

#include <memory>

namespace {

template <class W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

TEST(SpellCheckedAreas, EveryTextAreaChecksSpellingAndTheNamedOnesHideTheirSelection)
{
    TestDatabases databases{true, true};
    ScopedMessageRecorder messages;

    const QSet<QString> hiding = {
        // The Foolscap's text areas.
        "taGenreObligatoryScenes", "taGenreConventions", "oodNeed", "oodWant", "GenreTheme",
        // The enlargeable area and the enlarged-text dialog.
        "ta", "taEnlarged",
        // The bound areas of the five commandments.
        "fccrisistake1", "fccrisistake2", "fcclimaxcharacter", "fcresolution",
        // Point of view, narrative device, avatar.
        "taAuthorSam", "ndAuthorAsIf", "ndAuthorAvatar", "ndDFPGlobalGenre", "ndDFPSupportiveGenre", "AvatarNotes",
        "SAMExperience"};
    // One-line fields that the forms name without spell checking.
    const QSet<QString> oneLine = {"IdeaWorkingTitle", "caption", "tppcevent", "tpinitstrategy", "GenreGlobalSub",
                                   "popDFPQuestion", "txtInput", "FCFC"};

    std::unique_ptr<QWidget> (*const makers[])() = {
        make<wIdea>,         make<wGenre>,           make<wFoolscap>, make<wPOP>,
        make<wNarrativeDevice>, make<wPointOfView>, make<wSceneEventSynthesis>, make<wFiveCommandments>,
        make<wAvatarDevelopment>, make<wTropes>,    make<dlgDictEdit>,   make<dlgTextareaEnlarged>,
        make<dlgGenTxtFld>,
        [] { return std::unique_ptr<QWidget>(new dlgPC(0)); },
        [] { return std::unique_ptr<QWidget>(new dlgTP(0)); },
    };
    QSet<QString> areas, hidden, fields;
    for (auto maker : makers) {
        const std::unique_ptr<QWidget> window = maker();
        const QString where = QString::fromLatin1(window->metaObject()->className());
        for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>()) {
            const QString name = area->objectName();
            areas << name;
            EXPECT_NE(SpellHighlighter::Of(area), nullptr) << where.toStdString() << ": " << name.toStdString();
            EXPECT_EQ(HidesSelectionWithoutFocus(area), hiding.contains(name))
                << where.toStdString() << ": " << name.toStdString();
            if (HidesSelectionWithoutFocus(area))
                hidden << name;
        }
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            fields << field->objectName();
    }
    EXPECT_EQ(hidden, hiding);
    // The one-line fields are fields, not areas.
    for (const QString& name : oneLine) {
        EXPECT_TRUE(fields.contains(name)) << name.toStdString();
        EXPECT_FALSE(areas.contains(name)) << name.toStdString();
    }
    // The read-only areas that show what other tools hold check too.
    for (const char* name : {"taIdea", "taAuthorSam", "taGenreConventions", "taContent", "annotations", "taTimeAvatar",
                             "tppccontent", "IdeaWhatIf"})
        EXPECT_TRUE(areas.contains(QString::fromLatin1(name))) << name;
}

} // namespace
