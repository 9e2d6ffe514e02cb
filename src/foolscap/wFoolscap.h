#pragma once

// The Foolscap window: the plan form on a scrolling canvas, with the
// explanation panel beside it. The form (764 x 1916) is far taller than the
// window; the scroll bar moves it up and down inside the canvas, whose only
// visible part of the scroll bar is the strip between canvas and panel.
//
// The form's help keys travel through the canvas (a qlnCanvas) to the panel
// (qlnHelpWindow); closing the explanation empties the form's key, which the
// canvas carries on to the panel. The form's print button reaches the
// window through the canvas's Print. A control of the form that takes the
// focus (Tab into a grid line far below) is scrolled into sight.
//
// The start window makes a new one at each press of the Foolscap tile and
// shows it: `(new wFoolscap())->show();`. It builds and fills its content
// when it is made, has no parent, and deletes itself when it is closed.

#include "qlnHelpWindow.h"

class QScrollBar;
class ctFoolscap;
class ctHTML;
class qlnCanvas;

class wFoolscap : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wFoolscap(QWidget* parent = nullptr);
    ~wFoolscap() override;

    // The embedded form.
    ctFoolscap* fc() const { return m_fc; }
    QScrollBar* Scrollbar1() const { return m_Scrollbar1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }
    qlnCanvas* cnvScroll() const { return m_cnvScroll; }
    // The scroll bar's value at the last move of the form.
    qint64 YScrollLast() const { return m_YScrollLast; }

    // The form's designed height, which the scroll bar ranges over.
    static constexpr int kFormHeight = 1916;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Opening();
    void Event_Resized();
    void Scrollbar1_Opening();
    void Scrollbar1_ValueChanged(int value);
    bool Scrollbar1_MouseWheel(int deltaX, int deltaY);
    void cnvScroll_Print();
    // The scroll range for the canvas's present height.
    void computeScrollRange();
    // The scroll bar paints only where the canvas leaves it in sight.
    void maskScrollBar();
    // A control of the form that takes the focus out of sight of the
    // canvas is brought into it by the scroll bar's value.
    void showFocused(QWidget* now);

    ctFoolscap* m_fc = nullptr;
    QScrollBar* m_Scrollbar1;
    ctHTML* m_ctHTML1;
    qlnCanvas* m_cnvScroll;
    qint64 m_YScrollLast = 0;
    QMetaObject::Connection m_focusWatch;
};
