/*
 * Hides a text area's selection by swapping two brushes in the inactive group of its palette.
 * HideSelectionWithoutFocus marks the area with a property and gives it one filter object; focus
 * events then drive setHidden. The area is the filter's parent and deletes it.
 */
#include "SelectionHiding.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>

namespace {

const char* const kHides = "qlnHidesSelection";

// The area draws its selection in the palette's colours for the inactive
// state while it has no focus: while hidden, those are see-through over the
// text's own colour.
class SelectionHiding : public QObject {
public:
    // The two brushes are saved before setHidden first replaces them, as they are what it later
    // restores.
    explicit SelectionHiding(QPlainTextEdit* area)
        : QObject(area)
        , m_area(area)
        , m_highlight(area->palette().brush(QPalette::Inactive, QPalette::Highlight))
        , m_highlightedText(area->palette().brush(QPalette::Inactive, QPalette::HighlightedText))
    {
        area->installEventFilter(this);
        setHidden(!area->hasFocus());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            setHidden(false);
        else if (event->type() == QEvent::FocusOut
                 && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            setHidden(true);
        return false;
    }

private:
    void setHidden(bool hidden)
    {
        QPalette p = m_area->palette();
        p.setBrush(QPalette::Inactive, QPalette::Highlight, hidden ? QBrush(Qt::transparent) : m_highlight);
        // Over a see-through highlight the selected text has to look like the unselected text
        // around it.
        p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   hidden ? p.brush(QPalette::Inactive, QPalette::Text) : m_highlightedText);
        if (p != m_area->palette())
            m_area->setPalette(p);
    }

    QPlainTextEdit* m_area;
    QBrush m_highlight;
    QBrush m_highlightedText;
};

} // namespace

void HideSelectionWithoutFocus(QPlainTextEdit* area)
{
    // A second filter would save the see-through brushes as the usual ones and could never bring
    // the highlight back.
    if (HidesSelectionWithoutFocus(area))
        return;
    area->setProperty(kHides, true);
    new SelectionHiding(area);
}

bool HidesSelectionWithoutFocus(const QPlainTextEdit* area) { return area->property(kHides).toBool(); }
