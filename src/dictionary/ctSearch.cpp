#include "ctSearch.h"

#include "ControlStyle.h"
#include "EntryTag.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "HitList.h"
#include "SearchDictionary.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr int kRowHeight = 22;
constexpr int kClosedHeight = 22;

// The list's border, drawn over the edges of the rows instead of taking
// two pixels from their height: a list as high as its rows shows every row
// whole and no scroll bar; the scroll bar shows only when rows are hidden.
class ListBorder : public QWidget {
public:
    explicit ListBorder(QListWidget* list)
        : QWidget(list)
    {
        list->setFrameShape(QFrame::NoFrame);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        list->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void follow()
    {
        setGeometry(parentWidget()->rect());
        raise();
    }
};

void ResultList(QWidget* w)
{
    StyleHitList(w);
    new ListBorder(static_cast<QListWidget*>(w));
    w->setVisible(false);
}

const ControlSpec kControls[] = {
    {.name = "sfDictionary", .make = Make<QLineEdit>, .rect = {0, 0, 321, 22},
     .anchors = AnchorTop | AnchorLeft | AnchorRight, .tabIndex = 0, .hint = "Search Dictionary"},
    {.name = "lbSearchResult", .make = Make<QListWidget>, .rect = {0, 21, 320, 150}, .anchors = AnchorAll,
     .tabIndex = 1, .init = ResultList},
};

} // namespace

ctSearch::ctSearch(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctSearch"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    FormBuilder::Build(this, {322, 172}, kControls);
    m_sfDictionary = Control<QLineEdit>(this, QStringLiteral("sfDictionary"));
    m_lbSearchResult = Control<QListWidget>(this, QStringLiteral("lbSearchResult"));
    resize(322, kClosedHeight);

    connect(m_sfDictionary, &QLineEdit::textChanged, this, &ctSearch::sfDictionary_TextChanged);
    connect(m_sfDictionary, &QLineEdit::returnPressed, this, &ctSearch::sfDictionary_Pressed);
    connect(m_lbSearchResult, &QListWidget::itemSelectionChanged, this, &ctSearch::lbSearchResult_SelectionChanged);
}

void ctSearch::sfDictionary_TextChanged()
{
    if (m_displayData)
        return;
    const QString term = m_sfDictionary->text();
    if (term.isEmpty()) {
        HideResults();
        return;
    }
    const QList<ItemID> hits = SearchDictionary(term);
    // The field and a row per hit, the rows left out included, and the row
    // for a new entry; from five hits on the box takes its design height.
    int height = kRowHeight * int(hits.size() + 1) + kRowHeight;
    if (height > 150)
        height = 172;
    {
        const QSignalBlocker quiet(m_lbSearchResult);
        m_lbSearchResult->clear();
        for (const ItemID& hit : ListedHits(hits))
            AddHitRow(m_lbSearchResult, hit.item.toString(), hit.id.toString(), kRowHeight);
        AddHitRow(m_lbSearchResult, QStringLiteral("Create new ..."), NewEntryTag(), kRowHeight);
        m_lbSearchResult->clearSelection();
    }
    m_lbSearchResult->setVisible(true);
    m_openHeight = height;
    resize(width(), height);
    raise();
}

void ctSearch::sfDictionary_Pressed()
{
    const QString term = m_sfDictionary->text();
    if (!term.isEmpty())
        emit Pressed(term);
}

void ctSearch::lbSearchResult_SelectionChanged()
{
    if (!m_lbSearchResult->selectedItems().isEmpty())
        emit PerformSearch();
}

QString ctSearch::SelectedTag() const
{
    const QList<QListWidgetItem*> selected = m_lbSearchResult->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(RowTagRole).toString();
}

void ctSearch::HideResults()
{
    m_lbSearchResult->setVisible(false);
    m_openHeight = kClosedHeight;
    resize(width(), kClosedHeight);
    repaint();
    emit HideSearchResults();
}

void ctSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The host's placement knows the box at its closed height only: while
    // the list is open the box keeps its own.
    if (!m_lbSearchResult->isHidden() && height() != m_openHeight)
        resize(width(), m_openHeight);
}
