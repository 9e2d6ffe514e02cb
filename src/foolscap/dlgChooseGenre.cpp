/*
 * Builds the dialog from a table of controls, fills its list from the database for the mode and
 * hands the choice back through Closing. Each list row carries its genre's id as a tag, so the id
 * is never parsed from the shown text. The list stays empty until setWhat is called, so that call
 * belongs between connecting Closing and showing the dialog. The action button stores the choice
 * before it calls done, which lets a Closing handler read finished values.
 */
#include "dlgChooseGenre.h"

#include "CloseMark.h"
#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MainScreen.h"
#include "PopupRows.h"
#include "qlnMouseLabel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Bold, 20 pixels, or smaller where the mode's text would not fit.
void caption(QWidget* w)
{
    StyleLabel(w, 20, true, Qt::black);
    StyleHeading(w, 20);
}

void closeMark(QWidget* w)
{
    StyleFormLabel(w);
    // The cast is unchecked, so only a row that makes a QLabel or a class derived from it may use
    // this init.
    static_cast<QLabel*>(w)->setAlignment(Qt::AlignCenter);
}

// Rects count from the dialog's corner, even for a control with a parent: popGenre's y of 103 lies
// inside GroupBox1, which spans 67 to 148.
const ControlSpec kControls[] = {
    {.name = "lblCaption", .make = Make<QLabel>, .rect = {20, 20, 322, 25}, .tabIndex = 0,
     .text = "Save skeleton scenes for genre", .init = caption},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {20, 67, 350, 81},
     .anchors = AnchorLeft | AnchorRight | AnchorTop, .tabIndex = 1, .text = "Choose content genre",
     .init = StyleBoldCaption},
    {.name = "popGenre", .make = Make<QComboBox>, .parent = "GroupBox1", .rect = {40, 103, 312, 20},
     .anchors = AnchorLeft | AnchorRight | AnchorTop, .tabIndex = 0, .init = StyleNotBold},
    {.name = "btnAction", .make = Make<QPushButton>, .rect = {270, 160, 100, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 2, .text = "Save", .init = StyleDefaultButton},
    {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {360, 0, 30, 30}, .anchors = AnchorTop | AnchorRight,
     .tabIndex = 3, .text = "\u2715", .init = closeMark},
};

} // namespace

dlgChooseGenre::dlgChooseGenre(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgChooseGenre"));
    // A modal dialog without title-bar buttons, of a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Choose Genre"));
    setModal(true);
    FormBuilder::Build(this, {390, 200}, kControls);
    setFixedSize(390, 200);

    m_lblCaption = Control<QLabel>(this, QStringLiteral("lblCaption"));
    m_GroupBox1 = Control<QGroupBox>(this, QStringLiteral("GroupBox1"));
    m_popGenre = Control<QComboBox>(this, QStringLiteral("popGenre"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));

    connect(m_btnAction, &QPushButton::clicked, this, &dlgChooseGenre::btnAction_Pressed);
    // Closes the dialog and leaves Action at 0: a choice made in the list is
    // dropped.
    AttachCloseMark(m_lblClose);

    CentreOnMainScreen(this);
}

// Meant for one call per dialog, since the rows are added without clearing the list first.
void dlgChooseGenre::setWhat(qint64 mode)
{
    mwhat = mode;
    ShowGenres();
}

void dlgChooseGenre::ShowGenres()
{
    QString sql;
    if (mwhat == 1) {
        m_lblCaption->setText(QStringLiteral("Save skeleton scenes for genre"));
        m_btnAction->setText(QStringLiteral("Save!"));
        sql = QStringLiteral("SELECT * FROM ContentGenre ORDER BY id");
    } else if (mwhat == 2) {
        m_lblCaption->setText(QStringLiteral("Load skeleton scenes for genre"));
        m_btnAction->setText(QStringLiteral("Load!"));
        // The inner join drops genres without skeleton scenes, and the grouping turns a genre's
        // many scenes, say twenty, into one row.
        sql = QStringLiteral("SELECT ContentGenre.id, ContentGenre.caption, ContentGenre.category FROM ContentGenre "
                             "INNER JOIN FCSkeletons ON ContentGenre.id = FCSkeletons.ContentGenre_id GROUP BY "
                             "ContentGenre.id ORDER BY ContentGenre.id");
    } else {
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + QString::number(mwhat));
        return;
    }
    try {
        for (const DbRow& r : db.SelectSQL(sql))
            AddPopupRow(m_popGenre, r.text("caption") + QStringLiteral(" (") + r.text("category") + QStringLiteral(")"),
                        r.int64("id"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

void dlgChooseGenre::btnAction_Pressed()
{
    const int row = m_popGenre->currentIndex();
    // The index is -1 when no row is current, as in an empty list. The dialog is still accepted
    // then, so callers must test Action, not the result code.
    if (row < 0) {
        m_action = 0;
    } else {
        m_action = PopupRowTag(m_popGenre, row);
        m_genreItem = m_popGenre->itemText(row);
    }
    done(QDialog::Accepted);
}

void dlgChooseGenre::done(int result)
{
    if (!m_closingRaised) {
        // Set before the signal, so a handler that closes the dialog again cannot raise Closing
        // twice. It is never reset: each choice needs a new dialog.
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}
