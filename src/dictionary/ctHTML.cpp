/*
 * Shows the explanation page that belongs to a key, with buttons to edit and print it. setFld is
 * the way in: it stores the key, sets which buttons show and picks the source of the page, which
 * is GetDictItem for a plain key, the key's own text after "html||", or GetTableItem for a
 * reference row. The page is kept in m_HTMLCode, which printing uses as well. An empty key leads
 * to LoadHTML instead, on Windows by way of a timer. When the edit dialog closes, setFld runs
 * again with the same key, so the page is read anew.
 */
#include "ctHTML.h"

#include "ControlStyle.h"
#include "Database.h"
#include "ExplanationPage.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HtmlViewer.h"
#include "OperatingSystem.h"
#include "Quillnest.h"
#include "ReportTemplate.h"
#include "ShowPrintPreview.h"
#include "dlgDictEdit.h"
#include "qlnMouseLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kSeparator = QStringLiteral("||");

// Without autoDefault and default, the Enter key in a surrounding dialog does not press the
// button. It starts hidden; setFld shows it once there is a key.
void PlainButton(QWidget* w)
{
    auto* b = static_cast<QPushButton*>(w);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setVisible(false);
}

void RoundedFrame(QWidget* w)
{
    // The selector names the object because QLabel is a QFrame too: a plain QFrame rule would also
    // put a border around the labels inside. The name must match the control's entry in kControls.
    w->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { border: 1px solid #000000; border-radius: 8px; "
                                    "background-color: #FFFFFF; }"));
}

void GreyCaption(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, QColor(0x92, 0x92, 0x92)); }

void BlackMark(QWidget* w)
{
    SetPaletteColor(w, QPalette::WindowText, Qt::black);
    w->setVisible(false);
}

// The constructor fetches the controls by these names, so a renamed entry needs the same change
// there.
const ControlSpec kControls[] = {
    {.name = "Rectangle1", .make = Make<QFrame>, .rect = {0, 0, 464, 656}, .anchors = AnchorAll, .tabIndex = 0,
     .init = RoundedFrame},
    {.name = "html", .make = Make<HtmlViewer>, .parent = "Rectangle1", .rect = {20, 52, 424, 562},
     .anchors = AnchorAll, .tabIndex = 0},
    {.name = "lblExplanation", .make = Make<QLabel>, .parent = "Rectangle1", .rect = {20, 20, 390, 20}, .tabIndex = 1,
     .text = "For explanations move your mouse over the areas.", .init = GreyCaption},
    {.name = "btnDictEdit", .make = Make<QPushButton>, .parent = "Rectangle1", .rect = {364, 626, 80, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 2, .text = "Edit ...", .init = PlainButton},
    {.name = "lblClose", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {411, 15, 30, 30},
     .anchors = AnchorRight | AnchorTop, .tabIndex = 3, .text = "\u2715", .align = Qt::AlignRight | Qt::AlignVCenter,
     .init = BlackMark},
    {.name = "btnPrint", .make = Make<QPushButton>, .parent = "Rectangle1", .rect = {20, 626, 80, 20},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 4, .text = "Print!", .init = PlainButton},
};

// The tables whose rows have pages, as the program names them.
const QStringList& ReferenceTables()
{
    // A key can only reach tables listed here. A table added here is queried by GetTableItem, and
    // its page has just heading and description unless GetTableItemHTML gets a branch for it.
    static const QStringList tables{QStringLiteral("CharacterGoal"), QStringLiteral("CharacterArchetype"),
                                    QStringLiteral("CharacterMethodology")};
    return tables;
}

// The program's own name of the table, or empty when it has no pages.
QString ReferenceTable(const QString& name)
{
    // Returns the list's spelling, so "characterarchetype" becomes "CharacterArchetype". The exact
    // comparisons in GetTableItemHTML depend on that.
    for (const QString& t : ReferenceTables())
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return QString();
}

} // namespace

ctHTML::ctHTML(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctHTML"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    FormBuilder::Build(this, {465, 656}, kControls);
    m_rectangle1 = Control<QFrame>(this, QStringLiteral("Rectangle1"));
    m_html = Control<HtmlViewer>(this, QStringLiteral("html"));
    m_lblExplanation = Control<QLabel>(this, QStringLiteral("lblExplanation"));
    m_btnDictEdit = Control<QPushButton>(this, QStringLiteral("btnDictEdit"));
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));
    m_btnPrint = Control<QPushButton>(this, QStringLiteral("btnPrint"));

    // Fires once, a second after it was started. Another empty key within that second starts the
    // wait again.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->setSingleShot(true);

    connect(m_btnDictEdit, &QPushButton::clicked, this, &ctHTML::btnDictEdit_Pressed);
    connect(m_lblClose, &qlnMouseLabel::MouseDown, this, &ctHTML::lblClose_MouseDown);
    connect(m_btnPrint, &QPushButton::clicked, this, &ctHTML::btnPrint_Pressed);
    connect(m_timer1, &QTimer::timeout, this, &ctHTML::Timer1_Action);

    // Takes the path for an empty key, so the widget begins without buttons and with the empty
    // page.
    setFld(QString());
}

ctHTML::VersionTextSource ctHTML::setVersionTextSource(VersionTextSource source)
{
    return SetVersionTextSource(std::move(source));
}

bool ctHTML::RunsOnWindows() { return ::RunsOnWindows(); }

void ctHTML::setFld(const QString& key)
{
    m_mfld = key;
    const bool any = !key.isEmpty();
    m_btnDictEdit->setVisible(any);
    m_btnPrint->setVisible(any);
    // When the flag is off, the close mark is left alone and stays hidden as BlackMark made it.
    if (m_bShowCloseButton)
        m_lblClose->setVisible(any);

    if (!any) {
        // The page clears later on Windows; whatever key is current then is
        // shown.
        if (RunsOnWindows())
            m_timer1->start();
        else
            LoadHTML();
        return;
    }

    // A key such as "3||CharacterGoal" has the separator at 1 and names row 3 of that table; a key
    // without a separator gives -1 and is looked up as a dictionary entry.
    const qsizetype at = key.indexOf(kSeparator);
    if (at < 0) {
        m_HTMLCode = GetDictItem(key);
    } else {
        // The edit button is for dictionary entries only, so it is hidden again for whole pages
        // and reference rows.
        m_btnDictEdit->setVisible(false);
        // A page handed over whole may hold "||" itself: only the first
        // one ends the key's first part.
        if (key.left(at).compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
            m_HTMLCode = key.mid(at + kSeparator.size());
        else
            m_HTMLCode = GetTableItem(key);
    }
    m_html->LoadPage(m_HTMLCode);
}

void ctHTML::LoadHTML()
{
    // setFld calls LoadHTML only for an empty key, and LoadHTML calls setFld only for a non-empty
    // one, so the two cannot call each other without end.
    if (!m_mfld.isEmpty())
        setFld(m_mfld);
    else
        m_html->LoadPage(EmptyPage());
}

void ctHTML::Timer1_Action() { LoadHTML(); }

// Asks the databases in a fixed order. A row in dbs replaces caption and content from db, and dbu
// is asked only when the content is still empty after both. The source text is taken from db alone
// and is kept even when dbs supplies the content. A database that fails is reported, and the
// search goes on with the next.
QString ctHTML::GetDictItem(const QString& key)
{
    const QString sql = QStringLiteral("SELECT * FROM dictionary WHERE fldName=?");
    QString caption;
    QString content;
    QString source;

    try {
        for (const DbRow& r : db.SelectSQL(sql, {key})) {
            source = r.text("source");
            caption = r.text("caption");
            content = r.text("content");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    try {
        for (const DbRow& r : dbs.SelectSQL(sql, {key})) {
            caption = r.text("caption");
            content = r.text("content");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (content.isEmpty()) {
        try {
            for (const DbRow& r : dbu.SelectSQL(sql, {key})) {
                caption = r.text("caption");
                content = r.text("content");
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    }

    if (content.isEmpty()) {
        // setFld has already shown the buttons for the non-empty key. Hiding them here works
        // because setFld sets their visibility before it calls this method.
        m_btnDictEdit->setVisible(false);
        m_btnPrint->setVisible(false);
        m_lblClose->setVisible(false);
        return EmptyPage();
    }
    if (!source.isEmpty())
        content += QStringLiteral("<hr>") + source;
    return ExplanationPage(caption, content);
}

// Expects the row's id before the separator and the table's name after it. An unknown table or a
// missing part is reported and gives an empty page text.
QString ctHTML::GetTableItem(const QString& key)
{
    const QStringList parts = key.split(kSeparator);
    if (parts.size() < 2) {
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + key);
        return QString();
    }
    const QString table = ReferenceTable(parts.at(1));
    if (table.isEmpty()) {
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + parts.at(1));
        return QString();
    }

    // Stays empty when no row has the id. An id part that is not a number is read as 0.
    QString page;
    try {
        // The table's name is one of the program's own, never the key's.
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(table), {parts.at(0).toLongLong()});
        for (const DbRow& r : rows)
            page = GetTableItemHTML(parts, r);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return page;
}

// Every table gets a heading and a description; CharacterArchetype adds its levels and examples,
// and CharacterMethodology its source. With the caption "Hero" and the alternate caption
// "Warrior", an archetype's heading reads "Hero archetype (Warrior)".
QString ctHTML::GetTableItemHTML(const QStringList& parts, const DbRow& row)
{
    const QString table = parts.size() > 1 ? ReferenceTable(parts.at(1)) : QString();
    if (table.isEmpty()) {
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + (parts.size() > 1 ? parts.at(1) : QString()));
        return QString();
    }

    QString heading = row.text("caption") + QStringLiteral(" archetype");
    // Only the description has its line ends turned into breaks; the other columns go into the
    // page as they are.
    QString body = QStringLiteral("<p>") + LineEndsAsBreaks(row.text("description")) + QStringLiteral("</p>");
    if (table == QLatin1String("CharacterArchetype")) {
        if (!row.text("captionalternate").isEmpty())
            heading += QStringLiteral(" (") + row.text("captionalternate") + QStringLiteral(")");
        body += QStringLiteral("<p>Inciting Incident: ") + row.text("incitingincident") + QStringLiteral("<br>Level 1: ")
            + row.text("level1") + QStringLiteral("<br>Level 2: ") + row.text("level2")
            + QStringLiteral("<br>Level 3: ") + row.text("level3") + QStringLiteral("<br>Shadow: ")
            + row.text("shadow") + QStringLiteral("</p><p>Examples: ") + row.text("examples")
            + QStringLiteral("</p>");
    } else if (table == QLatin1String("CharacterMethodology")) {
        body += row.text("source");
    }
    return ExplanationPage(heading, body);
}

void ctHTML::btnDictEdit_Pressed()
{
    dlgDictEdit dialog;
    dialog.setFld(fld());
    // Connected before exec, because exec returns only after the dialog has closed. The dialog is
    // a local object, and its connection ends with it.
    connect(&dialog, &dlgDictEdit::Closing, this, &ctHTML::dlgDictClose);
    dialog.exec();
}

void ctHTML::dlgDictClose() { setFld(fld()); }

// Prints the page text last stored by setFld, not what the viewer holds.
void ctHTML::btnPrint_Pressed() { ShowPrintPreview(QStringLiteral("Print preview"), m_HTMLCode); }

// Hides nothing itself; whoever is connected to the signal decides what closing means.
void ctHTML::lblClose_MouseDown() { emit CloseExplanation(); }

void ctHTML::Event_Opening() { emit Opening(); }

void ctHTML::showEvent(QShowEvent* event)
{
    // A host that did not run the Opening pass gets it here.
    FormBuilder::RunOpening(window());
    QWidget::showEvent(event);
}
