/*
 * Builds the entry editor from a table of controls, fills it by key and writes the result back.
 * setFld must run before the editor is shown: it queries db, dbs and, if still needed, dbu, and
 * leaves the chosen dictionary in m_usrDB and its row id in m_id. On saving, the key selects
 * dbInsert or dbUpdate, and dbUpdate relies on m_usrDB and m_id, so these two must describe the
 * same row. A reset uses the default texts gathered by the same load.
 */
#include "dlgDictEdit.h"

#include "ControlStyle.h"
#include "Database.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kNewEntry = QStringLiteral("CreateNewEntry");
const QString kSelect = QStringLiteral("SELECT * FROM Dictionary WHERE fldName=?");

// Font sizes in pixels: the layout is measured in them.
void BoldFont(QWidget* w, int pixelSize)
{
    QFont f = w->font();
    f.setBold(true);
    // A size of 0 keeps the control's own size, as QFont accepts only pixel sizes above zero.
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    w->setFont(f);
}

// The heading stands left of the field name: a wide system font gets a
// smaller size rather than a cut-off word.
void Heading(QWidget* w)
{
    BoldFont(w, 20);
    auto* label = static_cast<QLabel*>(w);
    QFont f = label->font();
    // 148 is the width of Label1 in kControls. BoldFont has set the size in pixels; without that
    // pixelSize() would return -1 and the loop would not run. The size drops from 20 by one pixel
    // at a time and stops at 12, even if the text is still too wide.
    while (f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(label->text()) > 148) {
        f.setPixelSize(f.pixelSize() - 1);
        label->setFont(f);
    }
}
void BoldLabel(QWidget* w) { BoldFont(w, 0); }

void Note(QWidget* w)
{
    auto* label = static_cast<QLabel*>(w);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(10);
    label->setFont(f);
}

void HiddenField(QWidget* w) { w->setVisible(false); }

void ContentArea(QWidget* w)
{
    auto* area = static_cast<QPlainTextEdit*>(w);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of typing a tab character into the content.
    area->setTabChangesFocus(true);
}

// Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
// then answer the Enter key itself.
void OtherButton(QWidget* w) { static_cast<QPushButton*>(w)->setAutoDefault(false); }

void HiddenBox(QWidget* w)
{
    static_cast<QCheckBox*>(w)->setChecked(false);
    w->setVisible(false);
}

// The names are the lookup keys of the Control calls in the constructor, so renaming a row needs
// the same change there. The rectangles are measured within the 700 by 500 size passed to Build.
const ControlSpec kControls[] = {
    {.name = "Label1", .make = Make<QLabel>, .rect = {20, 20, 148, 24}, .text = "Edit dictionary", .init = Heading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {20, 56, 60, 20}, .text = "Caption", .init = BoldLabel},
    {.name = "txtCaption", .make = Make<QLineEdit>, .rect = {20, 88, 660, 22},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 1},
    {.name = "Label3", .make = Make<QLabel>, .rect = {20, 122, 100, 20}, .text = "Content", .init = BoldLabel},
    {.name = "Label4", .make = Make<QLabel>, .rect = {20, 144, 560, 27},
     .text = "Please enter the content in html-format. If you are not familiar with this, you can use a "
             "markdown-editor and paste the code here.",
     .init = Note},
    {.name = "taContent", .make = Make<QPlainTextEdit>, .rect = {20, 183, 660, 265}, .anchors = AnchorAll,
     .tabIndex = 2, .init = ContentArea, .spellCheck = true},
    {.name = "btnDBAction", .make = Make<QPushButton>, .rect = {600, 460, 80, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 3, .text = "Save!", .init = StyleDefaultButton},
    {.name = "Button2", .make = Make<QPushButton>, .rect = {508, 460, 80, 20}, .anchors = AnchorRight | AnchorBottom,
     .tabIndex = 4, .text = "Cancel", .init = OtherButton},
    {.name = "Button3", .make = Make<QPushButton>, .rect = {20, 460, 128, 20}, .anchors = AnchorLeft | AnchorBottom,
     .tabIndex = 5, .text = "Reset to default", .init = OtherButton},
    {.name = "cbSaveDefault", .make = Make<QCheckBox>, .rect = {160, 460, 199, 20},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 6, .text = "Also save as default values", .init = HiddenBox},
    {.name = "txtFldName", .make = Make<QLineEdit>, .rect = {180, 22, 500, 22},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 0, .hint = "Fieldname", .init = HiddenField},
};

} // namespace

dlgDictEdit::dlgDictEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("dlgDictEdit"));
    setWindowTitle(QStringLiteral("Edit Dictionary"));
    setModal(true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(true);

    FormBuilder::Build(this, {700, 500}, kControls);
    m_txtFldName = Control<QLineEdit>(this, QStringLiteral("txtFldName"));
    m_txtCaption = Control<QLineEdit>(this, QStringLiteral("txtCaption"));
    m_taContent = Control<QPlainTextEdit>(this, QStringLiteral("taContent"));
    m_btnDBAction = Control<QPushButton>(this, QStringLiteral("btnDBAction"));
    m_button2 = Control<QPushButton>(this, QStringLiteral("Button2"));
    m_button3 = Control<QPushButton>(this, QStringLiteral("Button3"));
    m_cbSaveDefault = Control<QCheckBox>(this, QStringLiteral("cbSaveDefault"));

    connect(m_btnDBAction, &QPushButton::clicked, this, &dlgDictEdit::btnDBAction_Pressed);
    connect(m_button2, &QPushButton::clicked, this, &dlgDictEdit::Button2_Pressed);
    connect(m_button3, &QPushButton::clicked, this, &dlgDictEdit::Button3_Pressed);

    // These show the two controls that HiddenBox and HiddenField hid during Build, so they must
    // follow the pointer lookups above.
    cbSaveDefault_Opening();
    txtFldName_Opening();
}

void dlgDictEdit::txtFldName_Opening() { m_txtFldName->setVisible(true); }

void dlgDictEdit::cbSaveDefault_Opening()
{
    m_cbSaveDefault->setVisible(true);
    m_cbSaveDefault->setChecked(true);
}

// Later finds overwrite earlier ones, and dbu is queried only when dbs gave no row. For a key with
// id 12 in db and id 3 in dbs, the fields show the dbs texts, m_id ends as 3 and m_usrDB as &dbs,
// while the reset values still come from db.
void dlgDictEdit::setFld(const QString& key)
{
    m_mfld = key;
    // No database is read here, so in a fresh editor m_usrDB and m_id keep their initial nullptr
    // and 0. The ticked and locked box makes dbInsert fill the default columns too.
    if (key == kNewEntry) {
        m_txtFldName->setEnabled(true);
        m_cbSaveDefault->setChecked(true);
        m_cbSaveDefault->setEnabled(false);
        m_btnDBAction->setText(QStringLiteral("Insert!"));
        return;
    }
    m_txtFldName->setEnabled(false);
    m_btnDBAction->setText(QStringLiteral("Update"));

    // The shipped entry.
    m_usrDB = &db;
    try {
        for (const DbRow& r : db.SelectSQL(kSelect, {key})) {
            m_txtFldName->setText(r.text("fldName"));
            m_txtCaption->setText(r.text("caption"));
            m_defCaption = r.text("caption");
            m_taContent->setPlainText(r.text("content"));
            m_defContent = r.text("defContent");
            m_id = r.int64("id");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    m_cbSaveDefault->setChecked(false);
    m_cbSaveDefault->setEnabled(false);
    // Nothing further down enables the caption again, so it stays locked for an existing entry
    // whichever dictionary holds it.
    m_txtCaption->setEnabled(false);

    // The writer's version of a shipped entry. Its own row names it, also
    // when the shipped entry is gone.
    int systemRows = 0;
    try {
        const DbRowSet rows = dbs.SelectSQL(kSelect, {key});
        systemRows = rows.rowCount();
        for (const DbRow& r : rows) {
            m_txtFldName->setText(r.text("fldName"));
            m_txtCaption->setText(r.text("caption"));
            m_taContent->setPlainText(r.text("content"));
            // Replaces the id read from db, because dbUpdate uses it in a WHERE clause against
            // dbs. The default texts are left alone, so a reset brings back those of the shipped
            // entry.
            m_id = r.int64("id");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (systemRows > 0) {
        m_usrDB = &dbs;
        m_cbSaveDefault->setChecked(false);
        m_cbSaveDefault->setEnabled(false);
        return;
    }

    // An entry of the writer's own.
    int userRows = 0;
    try {
        const DbRowSet rows = dbu.SelectSQL(kSelect, {key});
        userRows = rows.rowCount();
        for (const DbRow& r : rows) {
            m_txtFldName->setText(r.text("fldName"));
            // dbUpdate compares the field with this name and looks for a clash only if they
            // differ.
            m_loadedUserName = r.text("fldName");
            m_txtCaption->setText(r.text("caption"));
            m_defCaption = r.text("caption");
            m_taContent->setPlainText(r.text("content"));
            m_defContent = r.text("defContent");
            m_id = r.int64("id");
            m_txtFldName->setEnabled(true);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (userRows > 0) {
        m_usrDB = &dbu;
        m_cbSaveDefault->setChecked(true);
        m_cbSaveDefault->setEnabled(true);
    }
}

bool dlgDictEdit::CheckFields() const
{
    return !m_txtFldName->text().isEmpty() && !m_txtCaption->text().isEmpty()
        && !m_taContent->toPlainText().isEmpty();
}

void dlgDictEdit::btnDBAction_Pressed()
{
    if (!CheckFields()) {
        MsgBox(QStringLiteral("Please enter data for fieldname, caption and content"));
        return;
    }
    const bool saved = m_mfld == kNewEntry ? dbInsert() : dbUpdate();
    // A refused or failed save keeps the editor open with what was typed.
    if (saved)
        accept();
}

void dlgDictEdit::Button2_Pressed() { reject(); }

// Changes only the two fields on screen. The database is untouched until the save button is
// pressed, so Cancel still leaves the stored entry as it was.
void dlgDictEdit::Button3_Pressed()
{
    if (!AskConfirmation(QStringLiteral("Are you sure you want to reset your content to default content?"),
                         QStringLiteral("This can't be undone."), QStringLiteral("Reset")))
        return;
    m_txtCaption->setText(m_defCaption);
    m_taContent->setPlainText(m_defContent);
}

// Stops at the first dictionary that holds the name, so at most one caution appears. When the dbu
// row with id 7 is renamed, a match in db or dbs counts, but in dbu row 7 itself is left out.
// dbInsert passes 0 because it has no row yet.
bool dlgDictEdit::FieldNameTaken(const QString& name, qint64 ownDbuId)
{
    struct Check {
        Database* database;
        QString sql;
        QList<QVariant> values;
    };
    const Check checks[] = {
        {&db, kSelect, {name}},
        {&dbs, kSelect, {name}},
        {&dbu, QStringLiteral("SELECT * FROM Dictionary WHERE fldName=? AND id<>?"), {name, ownDbuId}},
    };
    for (const Check& c : checks) {
        int found = 0;
        try {
            found = c.database->SelectSQL(c.sql, c.values).rowCount();
        } catch (const DbError& e) {
            // A dictionary that cannot be read does not stop the save; the
            // write itself reports what fails.
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
        if (found > 0) {
            ShowCautionMessage(QStringLiteral("Error: The fieldname '") + name + QStringLiteral("' is already in use!"),
                               QStringLiteral("Please choose a different fieldname."));
            return true;
        }
    }
    return false;
}

bool dlgDictEdit::dbInsert()
{
    const QString name = m_txtFldName->text();
    if (FieldNameTaken(name, 0))
        return false;
    const QString caption = m_txtCaption->text();
    const QString content = m_taContent->toPlainText();
    try {
        // Caption and content are bound twice in the first form, so that they also fill defCaption
        // and defContent; setFld later loads defContent as the reset content.
        if (m_cbSaveDefault->isChecked())
            dbu.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content, defCaption, defContent) "
                                          "VALUES(?, ?, ?, ?, ?)"),
                           {name, caption, content, caption, content});
        else
            dbu.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content) VALUES(?, ?, ?)"),
                           {name, caption, content});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    return true;
}

bool dlgDictEdit::dbUpdate()
{
    const QString name = m_txtFldName->text();
    const QString caption = m_txtCaption->text();
    const QString content = m_taContent->toPlainText();
    try {
        // m_id belongs to a row of db here and is not used. Once the copy exists, the next setFld
        // for this key finds it in dbs, and further saves update it instead of inserting again.
        if (m_usrDB == &db) {
            // The shipped entry stays; its changed copy takes precedence.
            dbs.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content) VALUES(?, ?, ?)"),
                           {name, caption, content});
            return true;
        }
        if (m_usrDB == &dbs || m_usrDB == &dbu) {
            if (m_usrDB == &dbu && name != m_loadedUserName && FieldNameTaken(name, m_id))
                return false;
            m_usrDB->ExecuteSQL(QStringLiteral("UPDATE Dictionary SET fldName=?, caption=?, content=? WHERE id=?"),
                                {name, caption, content, m_id});
            return true;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
    // Reached after a database error or when no dictionary was set; false keeps the editor open.
    return false;
}

void dlgDictEdit::OpenNewEntry()
{
    dlgDictEdit dialog;
    dialog.setFld(kNewEntry);
    dialog.exec();
}

// accept() and reject() both end here, and the title bar's close button goes through reject().
// Closing is emitted before QDialog::done, so its receivers still find the dialog open. The flag
// is set before the signal, so a receiver that closes the dialog again does not raise it twice.
void dlgDictEdit::done(int result)
{
    if (!m_closingRaised) {
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}
