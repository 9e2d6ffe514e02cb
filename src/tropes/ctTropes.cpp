#include "ctTropes.h"

#include "ChangeWriteReporter.h"
#include "Clock.h"
#include "ControlStyle.h"
#include "DragReorderList.h"
#include "ExportFile.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "LinkLabel.h"
#include "ListBoxStyle.h"
#include "MessageService.h"
#include "ProgramPictures.h"
#include "RadioGroup.h"
#include "RecordGone.h"
#include "ShowPrintPreview.h"
#include "TropesExport.h"
#include "TropesImport.h"
#include "TropesReport.h"
#include "ctTextareaEnlarge.h"
#include "dlgGenTxtFld.h"

#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kAdd = QStringLiteral("Add!");
const QString kUpdate = QStringLiteral("Update!");
const QString kImport = QStringLiteral("Import");
const QString kExport = QStringLiteral("Export");
const QString kNewScene = QStringLiteral("New scene");
const QString kNewTrope = QStringLiteral("New trope");

// --- Looks of the controls ---------------------------------------------------------

void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_Tropes_200x200()); }

void setUpSceneList(QWidget* w)
{
    auto* list = static_cast<QTreeWidget*>(w);
    StyleListBox(list, {QStringLiteral("Scene"), QStringLiteral("Source"), QStringLiteral("Tropes")}, {0, 0, 50});
    list->setDragEnabled(false);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void setUpTropeList(QWidget* w)
{
    StyleListBox(static_cast<QTreeWidget*>(w),
                 {QStringLiteral("No."), QStringLiteral("Trope"), QStringLiteral("Outcome")}, {30, 0, 0});
}

void setUpSearch(QWidget* w)
{
    auto* field = static_cast<QLineEdit*>(w);
    field->setClearButtonEnabled(true);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void setUpCentredLabel(QWidget* w)
{
    StyleFormLabel(w);
    static_cast<QLabel*>(w)->setAlignment(Qt::AlignCenter);
}

void setUpSources(QWidget* w)
{
    auto* group = static_cast<RadioGroup*>(w);
    group->setOrientation(Qt::Horizontal);
    // Before any handler is connected: the first "Book" changes no label.
    group->setSelectedIndex(0);
}

void setUpOutcomeChoice(QWidget* w) { static_cast<RadioGroup*>(w)->setOrientation(Qt::Horizontal); }

void setUpLink(QWidget* w)
{
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
    SetPaletteColor(w, QPalette::WindowText, QColor(0x04, 0x33, 0xFF));
}

void setUpDisabled(QWidget* w) { w->setEnabled(false); }

// Disabled while no scene is chosen: a trope belongs to a scene.
void setUpTropeEditor(QWidget* w)
{
    StyleBoldCaption(w);
    setUpDisabled(w);
}

void setUpPrint(QWidget* w)
{
    StyleDefaultButton(w);
    setUpDisabled(w);
}

constexpr unsigned kLT = AnchorLeft | AnchorTop;
constexpr unsigned kLTB = AnchorLeft | AnchorTop | AnchorBottom;
constexpr unsigned kLB = AnchorLeft | AnchorBottom;

// Form coordinates, whatever the parent; in the order the controls are
// made, every parent before its children.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .anchors = kLT, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 215, 30}, .anchors = kLT, .text = "Tropes",
     .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 624, 41}, .anchors = kLT,
     .text = "Reusable scene structures and interactions: Graspable and portable building blocks that form the arc of "
             "your scene.",
     .init = StyleFormIntroduction},
    {.name = "lbScenes", .make = Make<QTreeWidget>, .rect = {0, 112, 764, 152}, .anchors = kLT, .tabIndex = 3,
     .init = setUpSceneList},
    {.name = "sfSearch", .make = Make<QLineEdit>, .rect = {564, 0, 200, 22}, .anchors = kLT, .tabIndex = 4,
     .hint = "Search tropes", .init = setUpSearch},
    {.name = "gbScene", .make = Make<QGroupBox>, .rect = {0, 276, 764, 390}, .anchors = kLTB, .tabIndex = 5,
     .text = "New scene", .init = StyleBoldCaption},
    {.name = "tpSceneTropes", .make = Make<QTabWidget>, .parent = "gbScene", .rect = {20, 312, 724, 344},
     .anchors = kLTB, .tabIndex = 0},
    {.name = "tabSceneData", .make = Make<QWidget>, .parent = "tpSceneTropes", .text = "Scene data"},
    {.name = "tabTropes", .make = Make<QWidget>, .parent = "tpSceneTropes", .text = "Tropes"},
    {.name = "lbTropes", .make = Make<DragReorderList>, .parent = "tabTropes", .rect = {40, 350, 684, 72},
     .anchors = kLTB, .tabIndex = 0, .init = setUpTropeList},
    {.name = "gbTrope", .make = Make<QGroupBox>, .parent = "tabTropes", .rect = {40, 434, 684, 213}, .anchors = kLB,
     .tabIndex = 1, .text = "New trope", .init = setUpTropeEditor},
    {.name = "tpTrope", .make = Make<QTabWidget>, .parent = "gbTrope", .rect = {60, 457, 644, 148}, .anchors = kLT,
     .tabIndex = 0},
    {.name = "tabBasicData", .make = Make<QWidget>, .parent = "tpTrope", .text = "Basic data"},
    {.name = "tabEssentialFeatures", .make = Make<QWidget>, .parent = "tpTrope", .text = "Essential features"},
    {.name = "Label8", .make = Make<QLabel>, .parent = "tabBasicData", .rect = {80, 501, 93, 20}, .anchors = kLT,
     .text = "Micro strategy", .init = StyleFormLabel},
    {.name = "Label9", .make = Make<QLabel>, .parent = "tabBasicData", .rect = {80, 535, 93, 20}, .anchors = kLT,
     .text = "Outcome", .init = StyleFormLabel},
    {.name = "Label10", .make = Make<QLabel>, .parent = "tabBasicData", .rect = {185, 569, 35, 20}, .anchors = kLT,
     .text = "from", .init = StyleFormLabel},
    {.name = "trope", .make = Make<QLineEdit>, .parent = "tabBasicData", .rect = {185, 501, 499, 22},
     .anchors = kLT, .tabIndex = 1, .init = StyleFormTextField},
    {.name = "devfrom", .make = Make<QLineEdit>, .parent = "tabBasicData", .rect = {223, 569, 215, 22},
     .anchors = kLT, .tabIndex = 4, .init = StyleFormTextField},
    {.name = "Label11", .make = Make<QLabel>, .parent = "tabBasicData", .rect = {437, 569, 29, 20}, .anchors = kLT,
     .text = "to", .init = setUpCentredLabel},
    {.name = "devto", .make = Make<QLineEdit>, .parent = "tabBasicData", .rect = {469, 569, 215, 22},
     .anchors = kLT, .tabIndex = 5, .init = StyleFormTextField},
    {.name = "Label12", .make = Make<QLabel>, .parent = "tabBasicData", .rect = {80, 569, 93, 20}, .anchors = kLT,
     .text = "Value shift", .init = StyleFormLabel},
    {.name = "outcomeybna", .make = Make<RadioGroup>, .parent = "tabBasicData", .rect = {478, 533, 213, 22},
     .anchors = kLT, .tabIndex = 3, .text = "Yes, but\nNo, and\nN/A", .init = setUpOutcomeChoice},
    {.name = "ctFeatures", .make = Make<ctTextareaEnlarge>, .parent = "tabEssentialFeatures",
     .rect = {80, 495, 604, 100}, .anchors = kLT, .tabIndex = 0},
    {.name = "ctOutcome", .make = Make<ctTextareaEnlarge>, .parent = "tabBasicData", .rect = {185, 533, 281, 22},
     .anchors = kLT, .tabIndex = 2},
    {.name = "btnDeleteTrope", .make = Make<QPushButton>, .parent = "gbTrope", .rect = {512, 615, 80, 20},
     .anchors = kLT, .tabIndex = 2, .text = "Delete ...", .init = setUpDisabled},
    {.name = "btnActionTrope", .make = Make<QPushButton>, .parent = "gbTrope", .rect = {604, 615, 100, 20},
     .anchors = kLT, .tabIndex = 1, .text = "Add!", .init = StyleDefaultButton},
    {.name = "GroupBox3", .make = Make<QGroupBox>, .parent = "tabSceneData", .rect = {40, 350, 686, 297},
     .anchors = kLTB, .tabIndex = 14},
    {.name = "Label3", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 365, 115, 20}, .anchors = kLT,
     .text = "Scene caption", .init = StyleFormLabel},
    {.name = "scene", .make = Make<QLineEdit>, .parent = "GroupBox3", .rect = {187, 365, 524, 22}, .anchors = kLT,
     .tabIndex = 1, .init = StyleFormTextField},
    {.name = "source", .make = Make<QLineEdit>, .parent = "GroupBox3", .rect = {328, 399, 383, 22}, .anchors = kLT,
     .tabIndex = 2, .hint = "Title of the work", .init = StyleFormTextField},
    {.name = "lblPlaceSource", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 429, 89, 20},
     .anchors = kLT, .text = "Place in book", .init = StyleFormLabel},
    {.name = "place", .make = Make<QLineEdit>, .parent = "GroupBox3", .rect = {187, 429, 435, 22}, .anchors = kLT,
     .tabIndex = 4, .hint = "Chapter, page", .init = StyleFormTextField},
    {.name = "btnLink", .make = Make<QPushButton>, .parent = "GroupBox3", .rect = {671, 429, 40, 20},
     .anchors = kLT, .tabIndex = 6, .text = "..."},
    {.name = "Label5", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 461, 115, 20}, .anchors = kLT,
     .text = "Goal of the avatar", .init = StyleFormLabel},
    {.name = "goal", .make = Make<QLineEdit>, .parent = "GroupBox3", .rect = {187, 461, 524, 22}, .anchors = kLT,
     .tabIndex = 8, .init = StyleFormTextField},
    {.name = "Label6", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 493, 115, 20}, .anchors = kLT,
     .text = "Essential Tactic", .init = StyleFormLabel},
    {.name = "tactic", .make = Make<QLineEdit>, .parent = "GroupBox3", .rect = {187, 493, 524, 22}, .anchors = kLT,
     .tabIndex = 10, .init = StyleFormTextField},
    {.name = "Sources_id", .make = Make<RadioGroup>, .parent = "GroupBox3", .rect = {187, 399, 129, 22},
     .anchors = kLT, .tabIndex = 11, .text = "Book\nMovie", .init = setUpSources},
    {.name = "Label4", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 397, 115, 20}, .anchors = kLT,
     .text = "Source", .init = StyleFormLabel},
    {.name = "annotations", .make = Make<QPlainTextEdit>, .parent = "GroupBox3", .rect = {60, 557, 651, 47},
     .anchors = kLTB, .tabIndex = 13, .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label7", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 525, 115, 20}, .anchors = kLT,
     .text = "Your annotations", .init = StyleFormLabel},
    {.name = "btnAction", .make = Make<QPushButton>, .parent = "GroupBox3", .rect = {611, 616, 100, 20},
     .anchors = kLB, .tabIndex = 15, .text = "Add!", .init = StyleDefaultButton},
    {.name = "btnDelete", .make = Make<QPushButton>, .parent = "GroupBox3", .rect = {519, 616, 80, 20},
     .anchors = kLB, .tabIndex = 16, .text = "Delete ...", .init = setUpDisabled},
    {.name = "lblLink", .make = Make<LinkLabel>, .parent = "GroupBox3", .rect = {634, 429, 31, 20}, .anchors = kLT,
     .text = "Link", .init = setUpLink},
    {.name = "btnImport", .make = Make<QPushButton>, .parent = "GroupBox3", .rect = {427, 616, 80, 20},
     .anchors = kLB, .tabIndex = 17, .text = "Import"},
    {.name = "btnPrint", .make = Make<QPushButton>, .rect = {644, 678, 120, 20}, .anchors = kLB, .tabIndex = 6,
     .text = "Print Tropes", .init = setUpPrint},
};

// Only the captions of the two group boxes are bold, not what they hold.
void unboldContent(QGroupBox* box)
{
    for (QWidget* w : box->findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(w) && w->font().bold())
            continue;
        StyleNotBold(w);
    }
}

// --- Rows of the two lists ----------------------------------------------------------

// Removes every row. A selected row is deselected first, which raises the
// list's selection change as the removal of a selected row does.
void removeAllRows(QTreeWidget* list)
{
    if (!list->selectedItems().isEmpty())
        list->clearSelection();
    const QSignalBlocker blocker(list);
    list->clear();
}

QTreeWidgetItem* addRow(QTreeWidget* list, const QStringList& cells, qint64 tag)
{
    auto* item = new QTreeWidgetItem(cells);
    item->setData(0, RowTagRole, tag);
    item->setSizeHint(0, QSize(0, 20));
    list->addTopLevelItem(item);
    return item;
}

// Selects the row (raising the selection change when it changes), or no
// row for an index below 0.
void selectRow(QTreeWidget* list, int row)
{
    if (row < 0 || row >= list->topLevelItemCount()) {
        if (!list->selectedItems().isEmpty())
            list->clearSelection();
        return;
    }
    list->setCurrentItem(list->topLevelItem(row));
}

qint64 selectedTag(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, RowTagRole).toLongLong();
}

// The grouped queries of the scene list: each scene once, with the number
// of its tropes (joined rows that pass the search).
const QString kScenesSelect = QStringLiteral(
    "SELECT TropeScenes.*, COUNT( TropeTropes.id ) AS anz FROM TropeScenes LEFT OUTER JOIN TropeTropes ON "
    "TropeScenes.id = TropeTropes.TropeScenes_id ");
const QString kScenesAll = kScenesSelect + QStringLiteral("GROUP BY TropeScenes.id ORDER BY TropeScenes.scene");
const QString kScenesSearch = kScenesSelect
    + QStringLiteral("WHERE TropeScenes.scene LIKE ? OR TropeScenes.goal LIKE ? OR TropeScenes.tactic LIKE ? OR "
                     "TropeScenes.annotations LIKE ? OR TropeTropes.trope LIKE ? GROUP BY TropeScenes.id");

const QString kSceneGone = QStringLiteral("Ooops - this scene no longer exists!");
const QString kTropeGone = QStringLiteral("Ooops - this trope no longer exists!");

void sceneGone() { ShowCautionMessage(kSceneGone, RecordGone::Explanation()); }

void tropeGone() { ShowCautionMessage(kTropeGone, RecordGone::Explanation()); }

} // namespace

ctTropes::ctTropes(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctTropes"));
    SetWhiteBackground(this);
    setFocusPolicy(Qt::NoFocus);
    FormBuilder::Build(this, {764, 700}, kControls);

    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_Label2 = Control<QLabel>(this, QStringLiteral("Label2"));
    m_lbScenes = Control<QTreeWidget>(this, QStringLiteral("lbScenes"));
    m_sfSearch = Control<QLineEdit>(this, QStringLiteral("sfSearch"));
    m_gbScene = Control<QGroupBox>(this, QStringLiteral("gbScene"));
    m_tpSceneTropes = Control<QTabWidget>(this, QStringLiteral("tpSceneTropes"));
    m_lbTropes = Control<DragReorderList>(this, QStringLiteral("lbTropes"));
    m_gbTrope = Control<QGroupBox>(this, QStringLiteral("gbTrope"));
    m_tpTrope = Control<QTabWidget>(this, QStringLiteral("tpTrope"));
    m_trope = Control<QLineEdit>(this, QStringLiteral("trope"));
    m_devfrom = Control<QLineEdit>(this, QStringLiteral("devfrom"));
    m_devto = Control<QLineEdit>(this, QStringLiteral("devto"));
    m_outcomeybna = Control<RadioGroup>(this, QStringLiteral("outcomeybna"));
    m_ctFeatures = Control<ctTextareaEnlarge>(this, QStringLiteral("ctFeatures"));
    m_ctOutcome = Control<ctTextareaEnlarge>(this, QStringLiteral("ctOutcome"));
    m_btnDeleteTrope = Control<QPushButton>(this, QStringLiteral("btnDeleteTrope"));
    m_btnActionTrope = Control<QPushButton>(this, QStringLiteral("btnActionTrope"));
    m_GroupBox3 = Control<QGroupBox>(this, QStringLiteral("GroupBox3"));
    m_scene = Control<QLineEdit>(this, QStringLiteral("scene"));
    m_source = Control<QLineEdit>(this, QStringLiteral("source"));
    m_lblPlaceSource = Control<QLabel>(this, QStringLiteral("lblPlaceSource"));
    m_place = Control<QLineEdit>(this, QStringLiteral("place"));
    m_btnLink = Control<QPushButton>(this, QStringLiteral("btnLink"));
    m_goal = Control<QLineEdit>(this, QStringLiteral("goal"));
    m_tactic = Control<QLineEdit>(this, QStringLiteral("tactic"));
    m_Sources_id = Control<RadioGroup>(this, QStringLiteral("Sources_id"));
    m_annotations = Control<QPlainTextEdit>(this, QStringLiteral("annotations"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_btnDelete = Control<QPushButton>(this, QStringLiteral("btnDelete"));
    m_lblLink = Control<LinkLabel>(this, QStringLiteral("lblLink"));
    m_btnImport = Control<QPushButton>(this, QStringLiteral("btnImport"));
    m_btnPrint = Control<QPushButton>(this, QStringLiteral("btnPrint"));
    unboldContent(m_gbScene);

    // Only now the handlers: applying the layout's values ran none.
    connect(m_lbScenes, &QTreeWidget::itemSelectionChanged, this, &ctTropes::lbScenes_SelectionChanged);
    connect(m_sfSearch, &QLineEdit::returnPressed, this, &ctTropes::sfSearch_Pressed);
    connect(m_tpSceneTropes, &QTabWidget::currentChanged, this, &ctTropes::tpSceneTropes_PanelChanged);
    connect(m_lbTropes, &QTreeWidget::itemSelectionChanged, this, &ctTropes::lbTropes_SelectionChanged);
    m_lbTropes->setDragReorderRows(
        [this](qint64 position, qint64 parentRow) { return lbTropes_DragReorderRows(position, parentRow); });
    connect(m_ctFeatures, &ctTextareaEnlarge::TextChanged, this, &ctTropes::ctFeatures_TextChanged);
    connect(m_btnDeleteTrope, &QPushButton::clicked, this, &ctTropes::btnDeleteTrope_Pressed);
    connect(m_btnActionTrope, &QPushButton::clicked, this, &ctTropes::btnActionTrope_Pressed);
    m_scene->installEventFilter(this);
    connect(m_btnLink, &QPushButton::clicked, this, &ctTropes::btnLink_Pressed);
    connect(m_Sources_id, &RadioGroup::SelectionChanged, this, &ctTropes::Sources_id_SelectionChanged);
    connect(m_btnAction, &QPushButton::clicked, this, &ctTropes::btnAction_Pressed);
    connect(m_btnDelete, &QPushButton::clicked, this, &ctTropes::btnDelete_Pressed);
    connect(m_btnImport, &QPushButton::clicked, this, &ctTropes::btnImport_Pressed);
    connect(m_btnPrint, &QPushButton::clicked, this, &ctTropes::btnPrint_Pressed);

    // Return in a one-line field of an editor presses that editor's action
    // button, as in the other tool forms.
    for (QLineEdit* field : {m_scene, m_source, m_place, m_goal, m_tactic})
        connect(field, &QLineEdit::returnPressed, m_btnAction, &QPushButton::click);
    for (QLineEdit* field : {m_trope, m_devfrom, m_devto})
        connect(field, &QLineEdit::returnPressed, m_btnActionTrope, &QPushButton::click);
}

void ctTropes::Event_Opening() { lbScenes_Opening(); }

bool ctTropes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scene && event->type() == QEvent::Enter)
        scene_MouseEnter();
    return QWidget::eventFilter(watched, event);
}

// --- Properties ----------------------------------------------------------------------

void ctTropes::setFld(const QString& key)
{
    mfld = key;
    emit GetHelp(key);
}

void ctTropes::setId(qint64 value)
{
    // Stored first: whatever the loading or emptying raises sees the new
    // scene.
    mid = value;
    if (value > 0) {
        bool gone = false;
        if (!GetSceneSelected(&gone)) {
            // The editor still shows another scene's texts; under
            // "Update!" they would be written over this one.
            setId(0);
            // The list still offers the scene deleted elsewhere.
            if (gone)
                GetScenes(0);
            return;
        }
        m_btnAction->setText(kUpdate);
        m_btnDelete->setEnabled(true);
        m_btnPrint->setEnabled(true);
        m_btnImport->setText(kExport);
        m_gbTrope->setEnabled(true);
        return;
    }
    ClearFields();
    setFld(QStringLiteral("TropesDef"));
}

void ctTropes::setIdTrope(qint64 value)
{
    midTrope = value;
    if (value > 0) {
        if (!GetTropeSelected()) {
            setIdTrope(0);
            selectRow(m_lbTropes, -1);
            return;
        }
        m_btnActionTrope->setText(kUpdate);
        m_btnDeleteTrope->setEnabled(true);
        return;
    }
    ClearFieldsTrope();
}

// --- Scene records ---------------------------------------------------------------------

bool ctTropes::GetSceneSelected(bool* gone)
{
    DbRowSet rows;
    try {
        rows = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes WHERE id=?"), {mid});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        return false;
    }
    if (rows.isEmpty()) {
        sceneGone();
        if (gone)
            *gone = true;
        return false;
    }
    const DbRow& row = rows.first();
    m_annotations->setPlainText(row.text("annotations"));
    m_scene->setText(row.text("scene"));
    m_place->setText(row.text("place"));
    m_goal->setText(row.text("goal"));
    m_lblLink->setURL(row.text("link"));
    m_source->setText(row.text("source"));
    // 1 "Book", 2 "Movie"; any other kind selects neither.
    const qint64 kind = row.int64("Sources_id");
    m_Sources_id->setSelectedIndex(kind == 1 || kind == 2 ? int(kind - 1) : -1);
    m_tactic->setText(row.text("tactic"));
    m_gbScene->setTitle(row.text("scene"));
    GetTropes(0);
    return true;
}

void ctTropes::ClearFields()
{
    for (QLineEdit* field : {m_scene, m_source, m_place, m_goal, m_tactic, m_trope, m_devfrom, m_devto})
        field->setText(QString());
    m_annotations->setPlainText(QString());
    m_Sources_id->setSelectedIndex(0);
    m_gbScene->setTitle(kNewScene);
    m_lblLink->setURL(QString());
    m_btnAction->setText(kAdd);
    m_btnDelete->setEnabled(false);
    // Takes a shown trope away, whose own clearing then empties the trope
    // editor (its enlargeable boxes too) with no trope to write into.
    removeAllRows(m_lbTropes);
    m_btnActionTrope->setText(kAdd);
    selectRow(m_lbScenes, -1);
    m_btnPrint->setEnabled(false);
    m_btnImport->setText(kImport);
    m_btnDeleteTrope->setEnabled(false);
    m_gbTrope->setEnabled(false);
}

bool ctTropes::MandantoryScene() const
{
    if (m_scene->text().isEmpty())
        return false;
    if (m_source->text().isEmpty())
        return false;
    return !m_place->text().isEmpty();
}

qint64 ctTropes::dbScene(const QString& mode, bool* gone)
{
    QList<QVariant> values{m_annotations->toPlainText(),
                           m_scene->text(),
                           m_place->text(),
                           m_goal->text(),
                           m_lblLink->URL(),
                           m_source->text(),
                           qint64(m_Sources_id->SelectedIndex() + 1),
                           m_tactic->text()};
    try {
        if (mode == QLatin1String("Add")) {
            db.ExecuteSQL(QStringLiteral("INSERT INTO TropeScenes (annotations, scene, place, goal, link, source, "
                                         "Sources_id, tactic) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          values);
            return db.LastRowID();
        }
        if (mode == QLatin1String("Update")) {
            values << mid;
            const int changed = db.ExecuteSQL(
                QStringLiteral("UPDATE TropeScenes SET annotations=?, scene=?, place=?, goal=?, link=?, "
                               "source=?, Sources_id=?, tactic=? WHERE id=?"),
                values);
            if (gone)
                *gone = changed == 0;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
    return 0;
}

void ctTropes::dbDelete()
{
    try {
        // The cascade takes the scene's tropes with it; the guard switches
        // foreign keys off again whether the delete succeeds or not.
        ForeignKeysOn foreignKeys(db);
        db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes WHERE id=?"), {mid});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    setId(0);
    GetScenes(0);
}

// --- Scene list --------------------------------------------------------------------------

void ctTropes::GetScenes(qint64 selectID)
{
    const QString text = m_sfSearch->text();
    DbRowSet rows;
    bool read = true;
    try {
        if (text.isEmpty()) {
            rows = db.SelectSQL(kScenesAll);
        } else {
            // Bound values, never part of the query.
            const QString pattern = QStringLiteral("%") + text + QStringLiteral("%");
            rows = db.SelectSQL(kScenesSearch, {pattern, pattern, pattern, pattern, pattern});
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        read = false;
    }
    removeAllRows(m_lbScenes);
    if (!read)
        return;
    int remembered = -1;
    for (const DbRow& row : rows) {
        const qint64 sceneId = row.int64("id");
        addRow(m_lbScenes, {row.text("scene"), row.text("source"), row.text("anz")}, sceneId);
        if (selectID > 0 && sceneId == selectID)
            remembered = m_lbScenes->topLevelItemCount() - 1;
    }
    selectRow(m_lbScenes, remembered);
}

void ctTropes::lbScenes_Opening() { GetScenes(0); }

void ctTropes::sfSearch_Pressed() { GetScenes(0); }

void ctTropes::lbScenes_SelectionChanged()
{
    const qint64 tag = selectedTag(m_lbScenes);
    setId(tag < 0 ? 0 : tag);
}

// --- Trope list ------------------------------------------------------------------------------

void ctTropes::GetTropes(qint64 select)
{
    removeAllRows(m_lbTropes);
    if (mid > 0) {
        try {
            // Tropes of equal number stand in the order they were added.
            const DbRowSet rows = db.SelectSQL(
                QStringLiteral("SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr ASC, id ASC"), {mid});
            for (const DbRow& row : rows) {
                QTreeWidgetItem* item =
                    addRow(m_lbTropes, {row.text("nr"), row.text("trope"), row.text("outcome")}, row.int64("id"));
                // Rows go between rows, never into one.
                item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
                if (select > 0 && row.int64("id") == select)
                    m_lbTropes->setCurrentItem(item);
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    }
    setIdTrope(0);
}

bool ctTropes::GetTropeSelected()
{
    DbRowSet rows;
    try {
        rows = db.SelectSQL(QStringLiteral("SELECT * FROM TropeTropes WHERE id=?"), {midTrope});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        return false;
    }
    if (rows.isEmpty()) {
        tropeGone();
        return false;
    }
    const DbRow& row = rows.first();
    m_trope->setText(row.text("trope"));
    m_ctOutcome->ta()->setPlainText(row.text("outcome"));
    m_outcomeybna->setSelectedIndex(row.int64("outcomeybna"));
    m_devfrom->setText(row.text("devfrom"));
    m_devto->setText(row.text("devto"));
    {
        // Loading is no change of the writer's: nothing to store.
        const QScopedValueRollback<bool> loading(m_loadingTrope, true);
        m_ctFeatures->ta()->setPlainText(row.text("features"));
    }
    m_gbTrope->setTitle(row.text("trope"));
    return true;
}

void ctTropes::ClearFieldsTrope()
{
    m_trope->setText(QString());
    m_ctOutcome->ta()->setPlainText(QString());
    m_outcomeybna->setSelectedIndex(-1);
    m_devfrom->setText(QString());
    m_devto->setText(QString());
    m_ctFeatures->ta()->setPlainText(QString());
    m_gbTrope->setTitle(kNewTrope);
    m_btnDeleteTrope->setEnabled(false);
    m_btnActionTrope->setText(kAdd);
    m_tpTrope->setCurrentIndex(0);
    // Only where the writer sees it: a hidden page must not take the focus
    // from the field being typed in.
    if (m_trope->isVisible())
        m_trope->setFocus();
}

void ctTropes::lbTropes_SelectionChanged()
{
    const qint64 tag = selectedTag(m_lbTropes);
    if (tag < 0) {
        setIdTrope(0);
        return;
    }
    // The selection change that ends a move renumbers instead of loading,
    // once the list's call that raised it has returned: the reload takes
    // every row away, and the list still holds the selected one until then.
    if (m_DragPosition >= 0) {
        if (!m_renumberQueued) {
            m_renumberQueued = true;
            QMetaObject::invokeMethod(this, [this] { renumberAfterMove(); }, Qt::QueuedConnection);
        }
        return;
    }
    setIdTrope(tag);
}

void ctTropes::renumberAfterMove()
{
    m_renumberQueued = false;
    if (m_DragPosition >= 0)
        OrderPositionAfterDrag();
}

bool ctTropes::lbTropes_DragReorderRows(qint64 position, qint64)
{
    m_DragPosition = position;
    return false; // the list moves the row itself
}

void ctTropes::OrderPositionAfterDrag()
{
    // The moved row stands where the last move put it; it is highlighted
    // again after the reload, whichever trope the editor showed.
    qint64 moved = midTrope;
    if (m_DragPosition >= 0 && m_DragPosition < m_lbTropes->topLevelItemCount())
        moved = m_lbTropes->topLevelItem(int(m_DragPosition))->data(0, RowTagRole).toLongLong();
    try {
        Transaction tx(db);
        for (int i = 0; i < m_lbTropes->topLevelItemCount(); ++i)
            db.ExecuteSQL(QStringLiteral("UPDATE TropeTropes SET nr=? WHERE id=?"),
                          {qint64(i + 1), m_lbTropes->topLevelItem(i)->data(0, RowTagRole).toLongLong()});
        tx.commit();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
    // Ended before the reload, whose selection change must load, not
    // renumber; after a failure the list shows the stored order again.
    m_DragPosition = -1;
    GetTropes(moved);
}

bool ctTropes::MandantoryTrope() const
{
    if (m_trope->text().isEmpty())
        return false;
    if (m_ctOutcome->ta()->toPlainText().isEmpty())
        return false;
    return m_outcomeybna->SelectedIndex() >= 0;
}

qint64 ctTropes::writeTrope(const QString& mode, int* changed)
{
    QList<QVariant> values{m_devfrom->text(),
                           m_devto->text(),
                           m_ctFeatures->ta()->toPlainText(),
                           m_ctOutcome->ta()->toPlainText(),
                           qint64(m_outcomeybna->SelectedIndex()),
                           m_trope->text(),
                           mid};
    if (mode == QLatin1String("Add")) {
        // One past the highest number of the scene, in the same statement:
        // a count would repeat a number left by a delete.
        values << mid;
        const int inserted = db.ExecuteSQL(
            QStringLiteral("INSERT INTO TropeTropes (devfrom, devto, features, outcome, outcomeybna, trope, "
                           "TropeScenes_id, nr) SELECT ?, ?, ?, ?, ?, ?, ?, COALESCE(MAX(nr), 0) + 1 FROM "
                           "TropeTropes WHERE TropeScenes_id=?"),
            values);
        if (changed)
            *changed = inserted;
        return db.LastRowID();
    }
    if (mode == QLatin1String("Update")) {
        // The number the list shows; a row without one keeps its own.
        QVariant nr;
        if (const QList<QTreeWidgetItem*> selected = m_lbTropes->selectedItems(); !selected.isEmpty()) {
            bool ok = false;
            const qint64 shown = selected.first()->text(0).toLongLong(&ok);
            if (ok)
                nr = shown;
        }
        values << nr << midTrope;
        const int updated = db.ExecuteSQL(
            QStringLiteral("UPDATE TropeTropes SET devfrom=?, devto=?, features=?, outcome=?, outcomeybna=?, "
                           "trope=?, TropeScenes_id=?, nr=COALESCE(?, nr) WHERE id=?"),
            values);
        if (changed)
            *changed = updated;
    }
    return 0;
}

qint64 ctTropes::dbTrope(const QString& mode, bool* gone)
{
    try {
        int changed = 0;
        const qint64 id = writeTrope(mode, &changed);
        if (gone && mode == QLatin1String("Update"))
            *gone = changed == 0;
        return id;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
    return 0;
}

void ctTropes::dbDeleteTrope()
{
    try {
        db.ExecuteSQL(QStringLiteral("DELETE FROM TropeTropes WHERE id=?"), {midTrope});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    setIdTrope(0);
    // The scene's number of tropes in the list is current again.
    GetScenes(mid);
    GetTropes(0);
}

void ctTropes::ctFeatures_TextChanged()
{
    // Stored at every change while a trope is shown, with the rest of the
    // editor; a failure is told once for a run of keystrokes.
    if (midTrope > 0 && !m_loadingTrope)
        ChangeWriteReporter::RunOnRecord(
            this,
            [this] {
                int changed = 0;
                writeTrope(QStringLiteral("Update"), &changed);
                return changed;
            },
            kTropeGone, RecordGone::Explanation(QStringLiteral("What you typed was not stored.")));
}

void ctTropes::btnActionTrope_Pressed()
{
    if (!MandantoryTrope()) {
        ShowCautionMessage(QStringLiteral("Please enter necessary fields!"),
                           QStringLiteral("Micro strategy, Outcome and Yes-No-N/A is obligatory."));
        return;
    }
    const QString caption = m_btnActionTrope->text();
    if (caption == kAdd) {
        dbTrope(QStringLiteral("Add"));
        GetScenes(mid);
    } else if (caption == kUpdate) {
        bool gone = false;
        dbTrope(QStringLiteral("Update"), &gone);
        if (gone) {
            tropeGoneOnUpdate();
            return;
        }
    }
    GetTropes(0);
}

void ctTropes::tropeGoneOnUpdate()
{
    tropeGone();
    const QString trope = m_trope->text();
    const QString outcome = m_ctOutcome->ta()->toPlainText();
    const int choice = m_outcomeybna->SelectedIndex();
    const QString from = m_devfrom->text();
    const QString to = m_devto->text();
    const QString features = m_ctFeatures->ta()->toPlainText();
    // The list shows what is stored; its refill empties the editor, with
    // no trope to write into, and the entries come back for "Add!".
    GetTropes(0);
    m_trope->setText(trope);
    m_ctOutcome->ta()->setPlainText(outcome);
    m_outcomeybna->setSelectedIndex(choice);
    m_devfrom->setText(from);
    m_devto->setText(to);
    m_ctFeatures->ta()->setPlainText(features);
}

void ctTropes::btnDeleteTrope_Pressed()
{
    if (AskConfirmation(QStringLiteral("Do you really want to delete this trope with its essential features?"),
                        QStringLiteral("Deletion cannot be undone"), QStringLiteral("Delete")))
        dbDeleteTrope();
}

// --- Help keys and the scene editor's handlers ---------------------------------------------

void ctTropes::GetHelptext()
{
    switch (m_tpSceneTropes->currentIndex()) {
    case 0:
        setFld(QStringLiteral("TropesSceneData"));
        break;
    case 1:
        if (mid == 0)
            ShowCautionMessage(QStringLiteral("Please add or select a scene first."),
                               QStringLiteral("Entered data for tropes will not be saved."));
        setFld(QStringLiteral("TropesData"));
        break;
    default:
        break;
    }
}

void ctTropes::tpSceneTropes_PanelChanged() { GetHelptext(); }

void ctTropes::scene_MouseEnter() { setFld(QStringLiteral("TropesSceneData")); }

void ctTropes::Sources_id_SelectionChanged(QRadioButton* item)
{
    const int index = m_Sources_id->SelectedIndex();
    // A scene of neither kind names the source in general.
    m_lblPlaceSource->setText(QStringLiteral("Place in ")
                              + (item ? item->text().toLower() : QStringLiteral("source")));
    m_place->setPlaceholderText(index == 1 ? QStringLiteral("Time in movie from - to")
                                           : QStringLiteral("Chapter, page from - to"));
}

void ctTropes::btnAction_Pressed()
{
    if (!MandantoryScene()) {
        ShowCautionMessage(QStringLiteral("Please enter necessary fields!"),
                           QStringLiteral("Scene caption, Source and Place are obligatory."));
        return;
    }
    const QString caption = m_btnAction->text();
    if (caption == kAdd) {
        dbScene(QStringLiteral("Add"));
    } else if (caption == kUpdate) {
        bool gone = false;
        dbScene(QStringLiteral("Update"), &gone);
        if (gone) {
            sceneGoneOnUpdate();
            return;
        }
    }
    GetScenes(0);
}

void ctTropes::sceneGoneOnUpdate()
{
    sceneGone();
    const QString annotations = m_annotations->toPlainText();
    const QString scene = m_scene->text();
    const QString place = m_place->text();
    const QString goal = m_goal->text();
    const QString link = m_lblLink->URL();
    const QString source = m_source->text();
    const int kind = m_Sources_id->SelectedIndex();
    const QString tactic = m_tactic->text();
    // The refill takes the gone scene's row away, which empties the editor
    // into "Add!"; the entries come back, so that "Add!" keeps them.
    GetScenes(0);
    m_annotations->setPlainText(annotations);
    m_scene->setText(scene);
    m_place->setText(place);
    m_goal->setText(goal);
    m_lblLink->setURL(link);
    m_source->setText(source);
    m_Sources_id->setSelectedIndex(kind);
    m_tactic->setText(tactic);
}

void ctTropes::btnDelete_Pressed()
{
    if (AskConfirmation(QStringLiteral("Do you really want to delete this scene with tropes?"),
                        QStringLiteral("Deletion cannot be undone"), QStringLiteral("Delete")))
        dbDelete();
}

void ctTropes::btnLink_Pressed()
{
    dlgGenTxtFld dialog;
    connect(&dialog, &dlgResult::Closing, this, &ctTropes::ahGetSource);
    dialog.txtInput()->setText(m_lblLink->URL());
    dialog.exec();
}

void ctTropes::ahGetSource(dlgResult* dialog)
{
    // Taken however the dialog was closed; stored with the next "Add!" or
    // "Update!".
    if (auto* entry = qobject_cast<dlgGenTxtFld*>(dialog))
        m_lblLink->setURL(entry->txtInput()->text());
    disconnect(dialog, &dlgResult::Closing, this, &ctTropes::ahGetSource);
}

// --- Report, export and import --------------------------------------------------------------

QString ctTropes::ReportPage() const
{
    TropesReportScene scene;
    scene.caption = m_scene->text();
    scene.source = m_source->text();
    if (const QRadioButton* kind = m_Sources_id->button(m_Sources_id->SelectedIndex()))
        scene.kind = kind->text();
    scene.place = m_place->text();
    scene.goal = m_goal->text();
    scene.tactic = m_tactic->text();
    scene.annotations = m_annotations->toPlainText();
    scene.link = m_lblLink->URL();
    return TropesReport::Page(scene, mid);
}

void ctTropes::btnPrint_Pressed() { ShowPrintPreview(QStringLiteral("Print Tropes"), ReportPage()); }

void ctTropes::btnImport_Pressed()
{
    const QString caption = m_btnImport->text();
    if (caption == kImport)
        dbImportSceneTropes();
    else if (caption == kExport)
        dbExportSceneTrope();
    else
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + caption);
}

std::optional<JsonStringMembers> ctTropes::CreateExport() { return TropesExport::Create(mid); }

void ctTropes::dbExportSceneTrope()
{
    // Read before the dialog: a scene that cannot be read asks for no file.
    const std::optional<JsonStringMembers> content = CreateExport();
    if (!content)
        return;
    const QString caption = TropesExport::FileCaption(m_scene->text());
    FileDialogRequest request;
    request.suggestedName = TropesExport::ProposedFileName(m_scene->text(), Clock::now());
    const QString path = Messages().saveFile(request);
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteExportFile(path, *content, &error)) {
        ShowCautionMessage(QStringLiteral("Failure: Couldn't export scene!"),
                           QStringLiteral("The file '") + path + QStringLiteral("' could not be written: ") + error);
        return;
    }
    ShowCautionMessage(QStringLiteral("Success: Scene with tropes was exported"),
                       QStringLiteral("'") + caption + QStringLiteral("' has been exported."));
}

void ctTropes::dbImportSceneTropes()
{
    const QString path = Messages().openFile(FileDialogRequest{});
    if (path.isEmpty())
        return;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        MsgBox(QStringLiteral("The file '") + path + QStringLiteral("' could not be read: ") + file.errorString());
        return;
    }
    file.close();
    if (TropesImport::Run(bytes) != TropesImport::Result::Failed)
        GetScenes(0);
}

bool ctTropes::ImportIsCorrect(const QJsonObject& file) { return TropesImport::IsCorrect(file); }
