/*
 * Picks a sub-genre of one content genre in two steps, category first, and shows the explanation
 * of the current pick. The lists' change signals drive the work: setIdSubGenre fills the
 * categories, a new category refills the sub-genres, and a new sub-genre rewrites the explanation.
 * m_idGenre has to be set before setIdSubGenre is called, because the queries that fill both lists
 * filter by it. Nothing is written to the database here; the pick is read through chosenSubGenreId
 * and chosenSubGenreName.
 */
#include "dlgGenreSub.h"

#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "PopupRows.h"
#include "qlnMouseLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Row 0 of both lists. The tests for index > 0 rely on it being added first.
const QString kSelect = QStringLiteral("-- Select --");

void setUpClose(QWidget* w) { StyleFormLabel(w); }

void setUpCaption(QWidget* w)
{
    StyleFormLabel(w);
    QFont f = w->font();
    f.setBold(true);
    f.setPixelSize(20);
    w->setFont(f);
}

void setUpExplanation(QWidget* w)
{
    StyleFormWrappingLabel(w);
    // The reference texts are shown as they are written, never as markup.
    static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
}

// The cast holds because kControls gives this function only to btnAction, which is made as a
// QPushButton.
void setUpAction(QWidget* w)
{
    auto* b = static_cast<QPushButton*>(w);
    b->setDefault(true);
    b->setAutoDefault(true);
}

// Laid out for the 474 x 256 form with a margin of 20: the lists end at 97 + 357 = 454, as the
// button does at 374 + 80. The caption ends at 432, clear of the close mark at 444.
const ControlSpec kControls[] = {
    {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {444, 0, 30, 30}, .anchors = AnchorTop | AnchorRight,
     .tabIndex = 0, .text = "\u2715", .align = Qt::AlignCenter, .init = setUpClose},
    {.name = "lblCaption", .make = Make<QLabel>, .rect = {20, 20, 412, 25},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 1, .text = "Sub genre for ", .init = setUpCaption},
    {.name = "Label1", .make = Make<QLabel>, .rect = {20, 67, 65, 20}, .tabIndex = 2, .text = "Category",
     .init = StyleFormLabel},
    {.name = "popCategory", .make = Make<QComboBox>, .rect = {97, 67, 357, 20}, .tabIndex = 3},
    {.name = "Label2", .make = Make<QLabel>, .rect = {20, 99, 65, 20}, .tabIndex = 4, .text = "Sub genre",
     .init = StyleFormLabel},
    {.name = "popSubGenre", .make = Make<QComboBox>, .rect = {97, 99, 357, 20}, .tabIndex = 5},
    {.name = "lblExplanation", .make = Make<QLabel>, .rect = {20, 131, 434, 73}, .tabIndex = 6,
     .text = "Explanation / examples", .init = setUpExplanation},
    {.name = "btnAction", .make = Make<QPushButton>, .rect = {374, 216, 80, 20}, .tabIndex = 7, .text = "OK",
     .init = setUpAction},
};

} // namespace

dlgGenreSub::dlgGenreSub(QWidget* parent)
    : dlgResult(parent)
{
    setObjectName(QStringLiteral("dlgGenreSub"));
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    FormBuilder::Build(this, {474, 256}, kControls);
    // The names looked up here must match those in kControls.
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));
    m_lblCaption = Control<QLabel>(this, QStringLiteral("lblCaption"));
    m_popCategory = Control<QComboBox>(this, QStringLiteral("popCategory"));
    m_popSubGenre = Control<QComboBox>(this, QStringLiteral("popSubGenre"));
    m_lblExplanation = Control<QLabel>(this, QStringLiteral("lblExplanation"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));

    attachCloseMark(m_lblClose);
    connect(m_btnAction, &QPushButton::clicked, this, &dlgResult::btnAction_Pressed);
    // Connected only once the control pointers are set, since the slots use them. Both lists are
    // still empty until setIdSubGenre fills them.
    connect(m_popCategory, &QComboBox::currentIndexChanged, this, &dlgGenreSub::popCategory_SelectionChanged);
    connect(m_popSubGenre, &QComboBox::currentIndexChanged, this, &dlgGenreSub::popSubGenre_SelectionChanged);
}

QLabel* dlgGenreSub::Label1() const { return Control<QLabel>(this, QStringLiteral("Label1")); }
QLabel* dlgGenreSub::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }

qint64 dlgGenreSub::chosenSubGenreId() const { return PopupRowTag(m_popSubGenre, m_popSubGenre->currentIndex()); }

QString dlgGenreSub::chosenSubGenreName() const
{
    // The placeholder row names no sub-genre.
    return chosenSubGenreId() != 0 ? m_popSubGenre->currentText() : QString();
}

// Can be called again: the categories are rebuilt from nothing each time.
void dlgGenreSub::setIdSubGenre(qint64 id)
{
    // Set before the lists are filled, because popCategory_SelectionChanged compares each
    // sub-genre with it to reselect the stored one.
    m_midSubGenre = id;
    // Stays empty when the id has no row or the query fails; then no category is preselected by
    // name.
    QString storedCategory;
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenreSub WHERE id=?"), {id}))
            storedCategory = r.text("category");
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }

    RemoveAllPopupRows(m_popCategory);
    AddPopupRow(m_popCategory, kSelect, 0);
    try {
        // The categories in the order of their first sub-genre.
        for (const DbRow& r : db.SelectSQL(
                 QStringLiteral("SELECT ContentGenre.caption, ContentGenreSub.category, ContentGenre.id FROM "
                                "ContentGenre INNER JOIN ContentGenreSub ON ContentGenre.id = "
                                "ContentGenreSub.ContentGenre_id WHERE ( ContentGenre.id = ? ) GROUP BY "
                                "ContentGenreSub.category ORDER BY MIN(ContentGenreSub.id)"),
                 {m_idGenre})) {
            // The tag is 0 for each category, as the category has no id of its own; its caption is
            // the key the sub-genre query uses.
            AddPopupRow(m_popCategory, r.text("category"), 0);
            // Selecting it fills the sub-genres.
            if (r.text("category") == storedCategory && !storedCategory.isEmpty())
                m_popCategory->setCurrentIndex(m_popCategory->count() - 1);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (m_popCategory->currentIndex() < 0)
        m_popCategory->setCurrentIndex(0);
    // Two rows are the placeholder and a single category, so that one is chosen even without a
    // stored sub-genre. With three categories the count is 4 and the choice stays with the user.
    if (m_popCategory->count() == 2)
        m_popCategory->setCurrentIndex(1);
}

void dlgGenreSub::popCategory_SelectionChanged(int index)
{
    // Emptying the list reports index -1, which needs no refill.
    if (index < 0)
        return;
    m_popSubGenre->setEnabled(index > 0);
    RemoveAllPopupRows(m_popSubGenre);
    AddPopupRow(m_popSubGenre, kSelect, 0);
    try {
        // "-- Select --" is no category: no sub-genre has it.
        if (index > 0) {
            // Filters by genre as well as category, so a category name shared by two genres brings
            // only this genre's sub-genres.
            for (const DbRow& r : db.SelectSQL(
                     QStringLiteral("SELECT ContentGenreSub.id, ContentGenreSub.subgenre FROM ContentGenreSub WHERE "
                                    "( ContentGenreSub.category = ?  AND ContentGenreSub.ContentGenre_id = ? ) ORDER "
                                    "BY ContentGenreSub.id"),
                     {m_popCategory->itemText(index), m_idGenre})) {
                AddPopupRow(m_popSubGenre, r.text("subgenre"), r.int64("id"));
                // m_midSubGenre does not follow the user's picks: leaving a category and coming
                // back selects the stored sub-genre again, not the last one picked.
                if (r.int64("id") == m_midSubGenre)
                    m_popSubGenre->setCurrentIndex(m_popSubGenre->count() - 1);
            }
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (m_popSubGenre->currentIndex() < 0)
        m_popSubGenre->setCurrentIndex(0);
}

void dlgGenreSub::popSubGenre_SelectionChanged(int index)
{
    if (index < 0)
        return;
    // Stays empty when no row is found, which clears the explanation of the previous pick.
    QString text;
    try {
        for (const DbRow& r :
             db.SelectSQL(QStringLiteral("SELECT ContentGenreSub.* FROM ContentGenreSub WHERE ( "
                                         "ContentGenreSub.id = ? )"),
                          {PopupRowTag(m_popSubGenre, index)})) {
            // Leading white space goes: an empty explanation starts with
            // "Examples: ".
            text = r.text("explanation") + QStringLiteral(" Examples: ");
            // Stops at the "E" of "Examples: " at the latest, and runs before the example is
            // added, so the example's own text is kept whole.
            while (!text.isEmpty() && text.at(0).isSpace())
                text.remove(0, 1);
            text += r.text("example");
            const QString head = r.text("category") + QStringLiteral(" - ") + r.text("subgenre");
            // Category "A", sub-genre "B" and alias "C" give "A - B (C): " before the text;
            // without an alias it is "A - B: ".
            text = r.text("alias").isEmpty()
                ? head + QStringLiteral(": ") + text
                : head + QStringLiteral(" (") + r.text("alias") + QStringLiteral("): ") + text;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    m_lblExplanation->setText(text);
}
